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
#include <QGraphicsOpacityEffect>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(ScaleHeroTest, AFlyingItemIsScaledFromTheSmallerToTheLargerViewScaleAlongTheAnimation)
{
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
    auto* page = new QWidget;
    for (const auto& [place, tag] : boxes)
    {
        auto* box = new QWidget(page);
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
            const QRectF rect(QPointF(at) + QPointF(name == "kick" ? 100 : 0, 0), QSizeF(40, 40) * scale);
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
    mutable QSet<QString> hidden;
};

class SharedElementFlights : public ::testing::Test
{
protected:
    SharedElementFlights()
    {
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
    step(PageRoute::slideMs / 2);
    const QRectF midway = flights[0]->currentRect();
    EXPECT_GT(midway.left(), 10);
    EXPECT_LT(midway.left(), 200);
    EXPECT_GT(midway.width(), 50);
    EXPECT_LT(midway.width(), 100);
    step(PageRoute::slideMs);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty()) << "landed";
    EXPECT_FALSE(emptied(to));
    EXPECT_FALSE(emptied(from));

    navigator->pop();
    QApplication::processEvents();
    flights = HeroController::flightsOf(*navigator);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->currentRect(), QRectF(200, 300, 100, 100)) << "back from the closing page";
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
    second->findChild<QWidget*>("c")->hide(); // not shown: no destination
    open(second);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty()) << "a: no partner, b: twice on the first page, c: hidden";
    step(PageRoute::slideMs + 50);
}

TEST_F(SharedElementFlights, ScaleHeroesFlyAtTheViewScalesAndEmptyTheirPlacesInThePaintedView)
{
    auto* small = new PaintedView(0.7, QPoint(20, 20));
    open(small, { .animated = false });
    step(10);
    auto* large = new PaintedView(0.9, QPoint(100, 200));
    open(large);
    std::vector<HeroTransition*> flights = HeroController::flightsOf(*navigator);
    ASSERT_EQ(flights.size(), 2u) << "both items share their tags (\" snarefalse\", \" kickfalse\")";
    EXPECT_EQ(small->hidden, (QSet<QString> { "snare", "kick" }));
    EXPECT_EQ(large->hidden, (QSet<QString> { "snare", "kick" }));
    HeroTransition* snare = flights[0]->destination().tag.contains("snare") ? flights[0] : flights[1];
    // The destination's 40-point picture, at the source scale when the flight starts.
    EXPECT_EQ(snare->currentRect(), QRectF(20, 20, 28, 28));
    step(PageRoute::slideMs + 50);
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty());
    EXPECT_TRUE(small->hidden.isEmpty());
    EXPECT_TRUE(large->hidden.isEmpty());
}

} // namespace
