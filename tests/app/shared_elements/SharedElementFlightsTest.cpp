/*
 * Checks which elements fly between two pages of a navigator, along what path, and what their
 * places show meanwhile. Pages are either plain widgets with tagged boxes or a PaintedView that
 * lists its own elements. The fixture's open pushes a page and processes events so that flights
 * take off, and step then moves the shared manual scheduler. Flights are gone once landed, so the
 * tests fetch a new list after each navigation instead of keeping old pointers.
 */
#include "utils/Scheduler.h"
#include "utils/navigation/HeroController.h"
#include "utils/navigation/HeroSource.h"
#include "utils/navigation/HeroTransition.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/ScaleHero.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/animation/Tween.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(ScaleHeroTest, AFlyingItemIsScaledFromTheSmallerToTheLargerViewScaleAlongTheAnimation)
{
    // The direction of the navigation does not matter: the scale starts at the smaller value and
    // ends at the larger. From 0.7 to 1.0, halfway gives 0.7 + 0.3 × 0.5 = 0.85; from 1.2 to 1.0
    // it still starts at 1.0 and ends at 1.2.
    const struct
    {
        double from, to, t, scale;
    } cases[] = {
        { 0.7, 1.0, 0.0, 0.7 },
        { 0.7, 1.0, 0.5, 0.85 },
        { 0.7, 1.0, 1.0, 1.0 },
        { 1.2, 1.0, 0.0, 1.0 },
        { 1.2, 1.0, 1.0, 1.2 },
        { 1.0, 1.0, 0.3, 1.0 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ScaleHero::flightScale(c.from, c.to, c.t), c.scale) << c.from << " → " << c.to << " at " << c.t;
}

// A page with coloured boxes at fixed places, each optionally a shared element.
QWidget* pageWith(std::initializer_list<std::pair<QRect, QString>> boxes)
{
    // Created without a parent; the route it is pushed with takes it over.
    auto* page = new QWidget;
    for (const auto& [place, tag] : boxes)
    {
        auto* box = new QWidget(page);
        // The tag doubles as the object name, so tests can find a box with findChild. The solid
        // red fill lets a screenshot tell a drawn box from an empty place.
        box->setObjectName(tag);
        box->setGeometry(place);
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, Qt::red);
        box->setPalette(palette);
        if (!tag.isEmpty())
            HeroController::setTag(box, tag);
    }
    return page;
}

// True only for an opacity effect at exactly zero. A widget without an effect, or one that is
// merely half faded, does not count as emptied.
bool emptied(const QWidget* widget)
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect != nullptr && effect->opacity() == 0;
}

// A view that draws its own elements: two squares, each a scale hero of the view's scale.
class PaintedView : public QWidget, public HeroSource
{
public:
    PaintedView(double scale, QPoint at) : scale(scale), at(at) { resize(400, 300); }
    std::vector<HeroElement> heroElements() const override
    {
        std::vector<HeroElement> elements;
        for (const QString& name : { QStringLiteral("snare"), QStringLiteral("kick") })
        {
            // Only the size follows the scale, not the distance between the squares: at scale 0.7
            // and position (20, 20) the kick takes (120, 20) with a side of 28.
            const QRectF rect(QPointF(at) + QPointF(name == "kick" ? 100 : 0, 0), QSizeF(40, 40) * scale);
            // The tag ends in "true" from scale 1 upwards and in "false" below it, so views at 0.7
            // and 0.9 share tags while one at 1.0 would not pair with them. The callbacks keep a
            // pointer to the view, which has to outlive their use.
            elements.push_back(ScaleHero::element(
                QStringLiteral(" ") + name + (scale >= 1 ? "true" : "false"), scale, const_cast<PaintedView*>(this), rect,
                [] {
                    QPixmap picture(40, 40);
                    picture.fill(Qt::blue);
                    return picture;
                },
                [this, name](bool hide) {
                    if (hide)
                        hidden.insert(name);
                    else
                        hidden.remove(name);
                }));
        }
        return elements;
    }
    double scale;
    QPoint at;
    // Names of the squares whose places are empty at the moment. Mutable because the hide callback
    // is created in a const method.
    mutable QSet<QString> hidden;
};

class SharedElementFlights : public ::testing::Test
{
protected:
    SharedElementFlights()
    {
        // Installed before the navigator is created, and removed in the destructor only after the
        // navigator is deleted, so no animation is left without its scheduler.
        Scheduler::setShared(&scheduler);
        window.resize(800, 600);
        navigator = new Navigator(&window);
        navigator->resize(window.size());
        window.show();
    }
    ~SharedElementFlights() override
    {
        delete navigator;
        Scheduler::setShared(nullptr);
    }
    // Moves time in frames of 16 ms and shortens the last one, so the total is exact: 50 becomes
    // 16, 16, 16 and 2. Events are processed once, after the last frame.
    void step(int ms)
    {
        for (int i = 0; i < ms; i += 16)
            scheduler.advance(std::chrono::milliseconds(std::min(16, ms - i)));
        QApplication::processEvents();
    }
    void open(QWidget* page, PushOptions options = {})
    {
        navigator->push(TambrixNavigator::makeRoute(page, options));
        QApplication::processEvents(); // the first frame: the flights take off
    }

    ManualScheduler scheduler;
    QWidget window;
    Navigator* navigator = nullptr;
};

TEST_F(SharedElementFlights, ATaggedWidgetFliesToItsPlaceOnThePushedPageAndBackWhenItCloses)
{
    QWidget* first = pageWith({ { QRect(10, 20, 50, 50), "cover" }, { QRect(300, 20, 30, 30), "" } });
    // The first page is pushed without animation, so any flights seen later belong to the second
    // push.
    open(first, { .animated = false });
    step(10);
    QWidget* second = pageWith({ { QRect(200, 300, 100, 100), "cover" } });
    open(second);

    std::vector<HeroTransition*> flights = HeroController::flightsOf(*navigator);
    ASSERT_EQ(flights.size(), 1u);
    QWidget* from = first->findChild<QWidget*>("cover");
    QWidget* to = second->findChild<QWidget*>("cover");
    EXPECT_TRUE(emptied(from)) << "the source's place stays as an empty box";
    EXPECT_TRUE(emptied(to));
    EXPECT_EQ(from->geometry(), QRect(10, 20, 50, 50)) << "the layout keeps its place";
    // At the start it covers the source; it heads for the destination's place on the page at rest, not
    // where the sliding page is now.
    EXPECT_EQ(flights[0]->currentRect(), QRectF(10, 20, 50, 50));
    // Halfway through the slide, position and size must lie strictly between the two places; the
    // exact values are left open.
    step(PageRoute::slideMs / 2);
    const QRectF midway = flights[0]->currentRect();
    EXPECT_GT(midway.left(), 10);
    EXPECT_LT(midway.left(), 200);
    EXPECT_GT(midway.width(), 50);
    EXPECT_LT(midway.width(), 100);
    // Mid-flight the window shows the flying box above both pages and the source's empty place.
    const QImage shot = window.grab().toImage();
    QDir().mkpath(QStringLiteral("artefacts"));
    shot.save(QStringLiteral("artefacts/shared-element-mid-flight.png"));
    EXPECT_EQ(shot.pixelColor(midway.center().toPoint()), QColor(Qt::red)) << "the flight is drawn";
    // The point (35, 45) is the centre of the source box and (315, 35) that of the untagged one,
    // so the tagged box has vanished while its neighbour is still drawn.
    EXPECT_NE(shot.pixelColor(QPoint(35, 45)), QColor(Qt::red)) << "the source's place is empty";
    EXPECT_EQ(shot.pixelColor(QPoint(315, 35)), QColor(Qt::red)) << "an untagged box stays";
    step(PageRoute::slideMs);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty()) << "landed";
    EXPECT_FALSE(emptied(to));
    EXPECT_FALSE(emptied(from));

    navigator->pop();
    QApplication::processEvents();
    flights = HeroController::flightsOf(*navigator);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->currentRect(), QRectF(200, 300, 100, 100)) << "back from the closing page";
    // The return flight heads for the very widget the first one left from, not for a copy.
    EXPECT_EQ(flights[0]->destination().owner, from);
    step(PageRoute::slideMs + 50);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty());
    EXPECT_FALSE(emptied(from));
}

TEST_F(SharedElementFlights, OnlyATagShownOnceOnEachSideFlies)
{
    open(pageWith({ { QRect(0, 0, 10, 10), "a" }, { QRect(20, 0, 10, 10), "b" }, { QRect(40, 0, 10, 10), "b" },
                      { QRect(60, 0, 10, 10), "c" } }),
        { .animated = false });
    step(10);
    QWidget* second = pageWith({ { QRect(0, 100, 10, 10), "b" }, { QRect(20, 100, 10, 10), "c" } });
    // Without this, "c" would appear once on each page and fly.
    second->findChild<QWidget*>("c")->hide(); // not shown: no destination
    open(second);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty()) << "a: no partner, b: twice on the first page, c: hidden";
    // Lets the page slide finish before the fixture deletes the navigator.
    step(PageRoute::slideMs + 50);
}

TEST_F(SharedElementFlights, ScaleHeroesFlyAtTheViewScalesAndEmptyTheirPlacesInThePaintedView)
{
    // Both scales stay below 1, which gives the squares the same tags in both views.
    auto* small = new PaintedView(0.7, QPoint(20, 20));
    open(small, { .animated = false });
    step(10);
    auto* large = new PaintedView(0.9, QPoint(100, 200));
    open(large);
    std::vector<HeroTransition*> flights = HeroController::flightsOf(*navigator);
    ASSERT_EQ(flights.size(), 2u) << "both items share their tags (\" snarefalse\", \" kickfalse\")";
    EXPECT_EQ(small->hidden, (QSet<QString> { "snare", "kick" }));
    EXPECT_EQ(large->hidden, (QSet<QString> { "snare", "kick" }));
    // The two flights may come in either order, so the snare is picked by its tag.
    HeroTransition* snare = flights[0]->destination().tag.contains("snare") ? flights[0] : flights[1];
    // The destination's 40-point picture, at the source scale when the flight starts.
    EXPECT_EQ(snare->currentRect(), QRectF(20, 20, 28, 28));
    step(PageRoute::slideMs + 50);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty());
    EXPECT_TRUE(small->hidden.isEmpty());
    EXPECT_TRUE(large->hidden.isEmpty());
}

TEST_F(SharedElementFlights, AWidgetThatFadesOfItsOwnGetsItsOpacityBackWhenTheFlightLands)
{
    QWidget* first = pageWith({ { QRect(10, 10, 40, 40), "badge" } });
    QWidget* badge = first->findChild<QWidget*>("badge");
    // A widget can carry only one graphics effect, and setting another deletes the first. The
    // flight therefore has to borrow this one, lower it to zero and put 0.5 back on landing.
    auto* fade = new QGraphicsOpacityEffect(badge);
    fade->setOpacity(0.5);
    badge->setGraphicsEffect(fade);
    open(first, { .animated = false });
    step(10);
    open(pageWith({ { QRect(100, 100, 40, 40), "badge" } }));
    ASSERT_EQ(HeroController::flightsOf(*navigator).size(), 1u);
    EXPECT_EQ(badge->graphicsEffect(), fade);
    EXPECT_EQ(fade->opacity(), 0.0);
    step(PageRoute::slideMs + 50);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty());
    EXPECT_EQ(badge->graphicsEffect(), fade);
    EXPECT_DOUBLE_EQ(fade->opacity(), 0.5);
}

TEST_F(SharedElementFlights, AFlightFollowsItsDestinationWhenTheNavigatorNarrowsOnTheWay)
{
    open(pageWith({ { QRect(10, 10, 40, 40), "cover" } }), { .animated = false });
    step(10);
    // The destination is centred on its page, so it moves when the navigator narrows.
    auto* second = new QWidget;
    auto* column = new QVBoxLayout(second);
    auto* cover = new QWidget;
    // A fixed size centred across the page makes the target easy to work out: the cover's centre
    // is at x = 400 in the 800-wide navigator and at x = 100 once it is 200 wide.
    cover->setFixedSize(40, 40);
    HeroController::setTag(cover, QStringLiteral("cover"));
    column->addWidget(cover, 0, Qt::AlignHCenter | Qt::AlignTop);
    open(second);
    std::vector<HeroTransition*> flights = HeroController::flightsOf(*navigator);
    ASSERT_EQ(flights.size(), 1u);
    // The flight's widget spans the whole navigator and not just the cover, so it has to be
    // resized along with it.
    EXPECT_GT(flights[0]->geometry().width(), 700);
    navigator->resize(200, 600);
    QApplication::processEvents();
    EXPECT_EQ(flights[0]->geometry(), navigator->rect()) << "the flight covers the narrowed navigator";
    // Stops one frame before the end: the flight still exists but is almost at its target, which
    // is why 3 pixels of tolerance are enough.
    step(PageRoute::slideMs - 16);
    ASSERT_EQ(HeroController::flightsOf(*navigator).size(), 1u);
    EXPECT_NEAR(flights[0]->currentRect().center().x(), 100, 3) << "heading for the cover's new place";
    step(100);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty());
}

} // namespace
