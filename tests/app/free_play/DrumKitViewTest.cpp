/*
 * Checks the drum kit view from placement and hit testing to darkening, hit animation, load ring
 * and hero flights. A press is resolved by itemAt() through the items' hit masks, and the chosen
 * item sends its note on, where the fixture collects it in played and notes. The view builds one
 * state object per item; the tests borrow pointers to them, which are good only as long as the
 * view keeps those items. Slides and delayed work move with the fixture's manual scheduler,
 * whereas hit animations are awaited in real time.
 */
#include "KitFixture.h"
#include "widgets/drum_kit/DrumKitItemWidgetState.h"
#include "widgets/drum_kit/DrumKitLoadingWidget.h"
#include "widgets/drum_kit/DrumKitProgressIndicator.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/drum_kit/DrumPadRow.h"
#include "widgets/drum_kit/FingerDrumPadDesktop.h"
#include "utils/navigation/HeroController.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/painters/DrumKitProgressPainter.h"

#include <QDir>
#include <QPointer>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>

namespace {

// With a velocity of nullopt and the source "manual" this stands for a tap, and the time then
// carries the id of the tapped pad instead of a moment.
Note hit(int note, std::optional<double> velocity, QString source = "stick-1", double time = 0)
{
    return Note { std::move(source), note, velocity, time };
}

} // namespace

using DrumKitViewTest = KitFixture;

TEST_F(DrumKitViewTest, ItemsArePlacedAndMirroredForALeftHandedKit)
{
    DrumKitItem item;
    item.screenX = 0.2;
    item.screenY = 0.4;
    // The two x values add up to 451, not to the kit's width of 455, so a left-handed origin is
    // not simply the width minus the right-handed one.
    EXPECT_DOUBLE_EQ(DrumKitWidget::itemOrigin(item, false).x(), 113);
    EXPECT_DOUBLE_EQ(DrumKitWidget::itemOrigin(item, true).x(), 338);
    EXPECT_DOUBLE_EQ(DrumKitWidget::itemOrigin(item, false).y(), 119.5);

    for (const qreal scale : { 1.0, 0.75 })
    {
        auto* view = new DrumKitWidget(DrumKitWidget::Inputs::atScale(scale), &window);
        window.resize(900, 400);
        window.show();
        QApplication::processEvents();
        // The size is rounded to whole pixels: at 0.75 it is 341.25 by 224.25, hence 341 by 224.
        EXPECT_EQ(view->size(), QSize(qRound(455 * scale), qRound(299 * scale)));
        EXPECT_FALSE(view->itemStates().empty());
        keepScreenshot(view->grab().toImage(), QString("kit-%1").arg(scale));
        // The items come in stacking order, and the model's own list with them.
        for (size_t i = 1; i < kit().items().size(); ++i)
            EXPECT_LE(kit().items()[i - 1].zIndex, kit().items()[i].zIndex);
        // Both views are children of the same window, so the first is removed before the next
        // scale is tried.
        delete view;
    }
}

TEST_F(DrumKitViewTest, AKitWiderThanThePaneIsCentredOnceAndStaysThere)
{
    struct Case
    {
        int windowWidth;
        qreal offset;
    };
    // The pane is 376 narrower than the window. At 831 it is exactly the kit's 455 and the offset
    // is 0; at 700 it is 324, which leaves (455 - 324) / 2 = 65.5 to scroll.
    for (const Case c : { Case { 831, 0 }, Case { 700, (455 - (700 - 376)) / 2.0 } })
    {
        // Every case needs a new window and view, because a view works out its offset once and
        // keeps it even when the pane grows to 1400.
        QWidget top;
        auto* view = new DrumKitWidget(DrumKitWidget::Inputs::atScale(1.0), &top);
        top.resize(c.windowWidth, 400);
        top.show();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(view->stripOffset(), c.offset) << c.windowWidth;
        top.resize(1400, 400);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(view->stripOffset(), c.offset) << "a later resize leaves it";
    }
}

class LeftHandedKitTest : public KitFixture
{
protected:
    // Changes the stored kit itself, so the model loads it as left-handed and no switch at run
    // time is involved.
    void prepareDatabase() override
    {
        DatabaseHandler::database().exec("UPDATE drum_kits SET left_handed = 1 WHERE name = 'Standard'");
    }
};

TEST_F(LeftHandedKitTest, TheMirroredKitPlaysTheItemDrawnUnderThePointer)
{
    ASSERT_TRUE(kit().leftHanded());
    auto* view = new DrumKitWidget(DrumKitWidget::Inputs::atScale(1.0), &window);
    window.resize(900, 400);
    window.show();
    QApplication::processEvents();
    keepScreenshot(view->grab().toImage(), "kit-left-handed");
    // Borrowed from the view, which owns the states; the pointer must not outlive it.
    const DrumKitItemWidgetState* snare = nullptr;
    for (const auto& state : view->itemStates())
        if (state->item().name == "Snare")
            snare = state.get();
    ASSERT_NE(snare, nullptr);
    ASSERT_TRUE(snare->hitMask());
    // Mirrored about its own left edge, the snare covers the box left of its origin.
    const QPointF origin = DrumKitWidget::itemOrigin(snare->item(), true);
    const QPointF inside = origin + QPointF(-snare->hitMask()->width() / 2.0, 40);
    const DrumKitItemWidgetState* pressed = view->itemAt(inside);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->item().midiNote, 38);
    // At scale 1.0 kit and widget coordinates agree, and by the centring rule above a 900 wide
    // window leaves 524 for the 455 wide kit, so no offset has to be added to the point.
    QTest::mousePress(view, Qt::LeftButton, {}, inside.toPoint());
    EXPECT_EQ(played, std::vector<int> { 38 });
}

TEST_F(DrumKitViewTest, APressPlaysTheTopmostOpaqueItemAndNothingBetweenItems)
{
    auto* view = new DrumKitWidget(DrumKitWidget::Inputs::atScale(1.0), &window);
    window.resize(900, 400);
    window.show();
    QApplication::processEvents();
    int tested = 0;
    for (const auto& state : view->itemStates())
    {
        // An item without a hit mask has no area to probe and is left out. The count after the
        // loop makes sure that enough items were really tested.
        if (!state->hitMask())
            continue;
        const QImage& mask = *state->hitMask();
        const QPointF origin = DrumKitWidget::itemOrigin(state->item(), false);
        // The centre of every drawn item plays the item on top there.
        const QPointF centre = origin + QPointF(mask.width() / 2.0, mask.height() / 2.0);
        const DrumKitItemWidgetState* top = view->itemAt(centre);
        ASSERT_NE(top, nullptr) << state->item().name.toStdString();
        // The item found may be a different one that covers this centre, so only its stacking
        // position is compared: it must not lie below the item being probed.
        EXPECT_GE(top->item().zIndex, state->item().zIndex);
        ++tested;
    }
    EXPECT_GT(tested, 5);
    EXPECT_EQ(view->itemAt(QPointF(2, 2)), nullptr) << "a transparent corner of the kit";

    const DrumKitItemWidgetState* snare = nullptr;
    for (const auto& state : view->itemStates())
        if (state->item().name == "Snare")
            snare = state.get();
    ASSERT_NE(snare, nullptr);
    const QPointF at = DrumKitWidget::itemOrigin(snare->item(), false) + QPointF(snare->hitMask()->width() / 2.0, 40);
    const DrumKitItemWidgetState* pressed = view->itemAt(at);
    ASSERT_NE(pressed, nullptr);
    QTest::mousePress(view, Qt::LeftButton, {}, at.toPoint());
    // Exactly one note is entered per press, as a pair of pad id and MIDI note, and the same note
    // must also reach the player.
    ASSERT_EQ(notes->entered.size(), 1u);
    EXPECT_EQ(notes->entered[0].first, pressed->padId()) << "the tap carries the pad id in its time";
    EXPECT_EQ(notes->entered[0].second, pressed->item().midiNote);
    EXPECT_EQ(played, std::vector<int> { pressed->item().midiNote });
}

TEST_F(DrumKitViewTest, HitsDarkenTheirItemByStrengthAndKicksTakeOnlyTheirOwnHits)
{
    const QMap<QString, int> none;
    const QList<int> noHovers;
    struct Case
    {
        const char* what;
        int padId;
        int itemNote;
        bool highlighted;
        std::optional<Note> latest;
        bool electronicKit;
        QMap<QString, int> memory;
        QList<int> committed;
        qreal darkening;
    };
    // Strength is velocity / 128 * 0.4, capped at 0.35: 64 gives 0.2, 100 gives 0.3125, and 127
    // would give 0.397 and is cut. A missing velocity counts as 90, or 0.28125, but the tap on the
    // kick expects 0.2. The two kicks share note 36, so a sensor hit needs the stick's remembered
    // pad and a tap the pad id in its time; an electronic kit skips that choice.
    const Case cases[] {
        { "velocity 127 is capped", 14, 38, true, hit(38, 127), false, none, noHovers, 0.35 },
        { "no velocity counts as 90", 14, 38, true, hit(38, std::nullopt), false, none, noHovers, 90.0 / 128 * 0.4 },
        { "open hi-hat lights the closed hi-hat", 10, 42, true, hit(46, 64), false, none, noHovers, 0.2 },
        { "semi-open is not a hi-hat note", 10, 42, true, hit(146, 64), false, none, noHovers, 0 },
        { "a sensor kick without a hover", 1, 36, true, hit(36, 100), false, none, noHovers, 0 },
        { "a sensor kick on the hovered kick", 2, 36, true, hit(36, 100), false, { { "stick-1", 2 } }, noHovers, 0.3125 },
        { "a tap on the second kick", 2, 36, true, hit(36, std::nullopt, "manual", 2), false, none, noHovers, 0.2 },
        { "the first kick ignores that tap", 1, 36, true, hit(36, std::nullopt, "manual", 2), false, none, noHovers, 0 },
        { "an e-kit lights both kicks", 1, 36, true, hit(36, 100), true, none, noHovers, 0.3125 },
        { "a hover shades its pad", 14, 38, false, std::nullopt, false, none, { 14 }, 0.2 },
        { "a foot over the pedal shades the hi-hat", 10, 42, false, std::nullopt, false, none, { 0 }, 0.2 },
        { "nothing", 14, 38, false, std::nullopt, false, none, { 3 }, 0 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DrumKitItemWidgetState::darkening(c.padId, c.itemNote, c.highlighted, c.latest,
                             c.electronicKit, c.memory, c.committed),
            c.darkening)
            << c.what;
}

TEST_F(DrumKitViewTest, AHitAnimatesItsItemUpAndBackAndClearsTheHighlight)
{
    DrumKitItem snare;
    snare.midiNote = 38;
    snare.imageFile = "SampleLibraries/Standard/Snare/image.png";
    DrumKitItemWidgetState state(snare, 14);
    state.notesChanged(hit(38, 64), false);
    EXPECT_TRUE(state.isHighlighted());
    // The small tolerance accepts a peak of 0.5 that is reached with a rounding error. The way up
    // is awaited first, since the highlight is cleared only when the value is back at 0.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return state.animationValue() >= 0.5 - 1e-9; }, 2000));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return !state.isHighlighted(); }, 2000));
    EXPECT_DOUBLE_EQ(state.animationValue(), 0);

    DrumKitItem kick;
    kick.midiNote = 36;
    DrumKitItemWidgetState firstKick(kick, 1);
    firstKick.notesChanged(hit(36, 100), false);
    EXPECT_TRUE(firstKick.isHighlighted()) << "highlighted even when the kick does not take the hit";
    // Gives an animation the chance to start before the value is read; highlighting and darkening
    // are separate, and this sensor kick has no hovered pad to match.
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(firstKick.animationValue(), 0);
}

TEST_F(DrumKitViewTest, TheLoadRingSweepsFromTheTopAndTheKitFadesWhileLoading)
{
    QImage ring(60, 60, QImage::Format_ARGB32_Premultiplied);
    // The opaque orange ground differs from the white stroke, so comparing a pixel with white
    // tells drawn from untouched.
    ring.fill(QColor(0xFF, 0x80, 0x00));
    QPainter painter(&ring);
    DrumKitProgressPainter quarter;
    quarter.progress = 0.25;
    quarter.paint(painter, QSizeF(60, 60));
    // Painting has to be finished before the image is saved and its pixels are read.
    painter.end();
    keepScreenshot(ring, "kit-load-ring");
    // The stroke lies on the square's edge, half of it outside: probe pixels wholly inside its inner half.
    EXPECT_EQ(QColor(ring.pixel(31, 1)), QColor(Qt::white)) << "the arc starts at the top";
    EXPECT_EQ(QColor(ring.pixel(59, 27)), QColor(Qt::white)) << "a quarter reaches three o'clock";
    EXPECT_NE(QColor(ring.pixel(59, 34)), QColor(Qt::white)) << "and stops there";
    EXPECT_NE(QColor(ring.pixel(30, 59)), QColor(Qt::white)) << "not yet at the bottom";
    EXPECT_NE(QColor(ring.pixel(0, 30)), QColor(Qt::white));

    DrumKitLoadingWidget loading(1.0, &window);
    // At scale 1.0 the widget adds 64 and 24 to the kit's height of 299, making 387. Below 1 these
    // additions are gone, and the kit keeps its full 455 by 299 instead of shrinking.
    EXPECT_EQ(loading.size(), QSize(455, 64 + 299 + 24));
    EXPECT_FALSE(loading.ring()->isVisibleTo(&loading));
    kit().drumKitLoaded(0.4);
    QApplication::processEvents();
    EXPECT_EQ(DrumKitLoadingWidget(0.75, &window).size(), QSize(455, 299)) << "below 1 the kit shows at 1.0 alone";
}

TEST_F(DrumKitViewTest, EveryItemIsAScaleHeroWhosePlaceStaysEmptyWhileItFlies)
{
    window.resize(900, 400);
    auto* first = new DrumKitWidget(DrumKitWidget::Inputs::atScale(0.75), &window);
    window.show();
    QApplication::processEvents();
    const std::vector<HeroElement> elements = first->heroElements();
    ASSERT_FALSE(elements.empty());
    size_t drawn = 0;
    // Only items whose picture loaded can fly, so the expected number is counted from the pictures
    // and not from the list of items. The same number is used for the flights further down.
    for (const auto& state : first->itemStates())
        if (!state->picture().isNull())
            ++drawn;
    EXPECT_EQ(elements.size(), drawn);
    for (const HeroElement& element : elements)
    {
        EXPECT_TRUE(element.tag.endsWith("false")) << element.tag.toStdString();
        ASSERT_TRUE(element.viewScale);
        EXPECT_DOUBLE_EQ(*element.viewScale, 0.75);
        // The picture is the item at the kit's base size; its place on screen is scaled.
        const QPixmap picture = element.picture();
        EXPECT_NEAR(element.rect.width(), picture.deviceIndependentSize().width() * 0.75, 0.01);
    }

    // An item in flight leaves its place empty.
    const HeroElement& item = elements.back();
    const QPoint centre = item.rect.center().toPoint();
    // Takes a new picture on each call. A grabbed image is in physical pixels, so the point is
    // multiplied by the pixel ratio: at a ratio of 2, (100, 50) is read at (200, 100).
    const auto alphaAtCentre = [&] { return first->grab().toImage().pixelColor(centre * first->devicePixelRatioF()).alpha(); };
    const int shown = alphaAtCentre();
    item.setHidden(true);
    // Less than before, not zero, because another item may lie underneath and still cover part of
    // the point.
    EXPECT_LT(alphaAtCentre(), shown);
    item.setHidden(false);
    EXPECT_EQ(alphaAtCentre(), shown);
    // The elements act on this view, so all work with item has to be done before it goes.
    delete first;

    // Between two kit views on a navigator every item flies.
    auto* navigator = new Navigator(&window);
    navigator->resize(window.size());
    navigator->show();
    // The first page comes in without animation and is at rest when the second is pushed; the
    // flights then belong to that second push alone, from scale 0.75 to 0.8.
    navigator->push(TambrixNavigator::makeRoute(new DrumKitWidget(DrumKitWidget::Inputs::atScale(0.75)), { .animated = false }));
    QApplication::processEvents();
    navigator->push(TambrixNavigator::makeRoute(new DrumKitWidget(DrumKitWidget::Inputs::atScale(0.8)), {}));
    QApplication::processEvents();
    EXPECT_EQ(HeroController::flightsOf(*navigator).size(), drawn);
    // Small steps of 16 ms bring the slide to about its middle for the picture. The later advance
    // by the other half and 20 ms more carries it past the end, when no flight may be left.
    for (int ms = 0; ms < PageRoute::slideMs / 2; ms += 16)
        scheduler.advance(std::chrono::milliseconds(16));
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral("artefacts"));
    window.grab().save(QStringLiteral("artefacts/kit-items-in-flight.png"));
    scheduler.advance(std::chrono::milliseconds(PageRoute::slideMs / 2 + 20));
    QApplication::processEvents();
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty());
    delete navigator;
}

// A kit's load notifies after every sound it loads: the kit and its finger pads, which decode their pictures
// when they are built, stay as they are until what they show changes.
TEST_F(DrumKitViewTest, TheLoadProgressRebuildsNeitherTheKitNorItsPadsButANewKeyboardDoes)
{
    auto* view = new DrumKitWidget(DrumKitWidget::Inputs::atScale(1.0), &window);
    window.resize(900, 700);
    window.show();
    QApplication::processEvents();
    ASSERT_FALSE(view->itemStates().empty());
    // A QPointer turns null when its object is destroyed. That tells an item that was kept from
    // one that was built again in the same place, which comparing contents could not do.
    const QPointer<DrumKitItemWidgetState> firstItem = view->itemStates().front().get();
    for (const double progress : { 0.1, 0.5, 1.0 })
        kit().drumKitLoaded(progress);
    // Gives work that waits on the scheduler time to run, so a delayed rebuild would be caught
    // too.
    scheduler.advance(std::chrono::milliseconds(100));
    QApplication::processEvents();
    EXPECT_FALSE(firstItem.isNull()) << "the items were built again";

    kit().toggleFingerDrummingWithValue(true);
    QApplication::processEvents();
    // The pads can be looked up only after finger drumming is switched on and the events are
    // processed.
    auto* pads = view->findChild<FingerDrumPadDesktop*>();
    ASSERT_NE(pads, nullptr);
    const QPointer<DrumPadRow> firstRow = pads->row(0);
    ASSERT_FALSE(firstRow.isNull());
    for (const double progress : { 0.2, 0.7 })
        kit().drumKitLoaded(progress);
    QApplication::processEvents();
    EXPECT_FALSE(firstRow.isNull()) << "the pads were built again";

    kit().keyboardChanged(3); // German: the pads carry other keys
    QApplication::processEvents();
    // Here the row has to be gone, with a new one in its place. The pads widget itself must
    // outlive the keyboard change, since the next line reads the new row through the same pointer.
    EXPECT_TRUE(firstRow.isNull());
    EXPECT_NE(pads->row(0), nullptr);
}
