/*
 * Checks how earned rods, keys and drum heads are drawn, animated and announced. Widgets are built
 * under the fixture's window, time is moved on with advance(), and the result is read back as
 * frame values or as single pixels of a rendered picture. Pixel positions are given in the 375 by
 * 432 design frame, so the drum head is painted at exactly that size. The later tests cover the
 * announcement screen that holds these widgets: its texts, what it passes on to the drum head, and
 * its layout.
 */
#include "LayoutCheck.h"
#include "CoursesWidgetFixture.h"
#include "screens/courses/EarnedAchievementScreen.h"
#include "utils/clippers/DrumHeadClipper.h"
#include "utils/clippers/ProgressClipper.h"
#include "utils/images/ImageLoader.h"
#include "widgets/courses/ChapterDrumHeadWidget.h"
#include "widgets/courses/DrumHeadWidget.h"
#include "widgets/courses/DrumKeysWidget.h"

#include <QCoroTask>
#include <QPainter>

namespace {

// The middle of the 375 by 432 design frame, around which the unlock animation scales the drum.
const QPointF centre(187.5, 216);

// A point of the design frame where it lands once the frame swells by the scale around its centre.
QPoint swollen(QPointF frame, double scale)
{
    // Example: the lock point (200, 237) at 1.25 is 12.5 and 21 away from the centre, so it moves
    // to (203.125, 242.25) and rounds to pixel (203, 242).
    return (centre + (frame - centre) * scale).toPoint();
}

// A plain mean of the three channels with integer division; alpha is ignored, so it only makes
// sense for points inside the drum.
int brightness(QRgb pixel)
{
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
}

} // namespace

class RewardDisplaysTest : public CoursesWidgetFixture
{
protected:
    void SetUp() override
    {
        CoursesWidgetFixture::SetUp();
        // The mask is shared state that outlives a single test. Emptying it first makes the
        // assertion below prove that this load filled it.
        ImageLoader::drumHeadMask().reset();
        // The coroutine is not awaited, so the assertion on the next line also requires the load
        // to finish before the call returns. The widget is a parameter rather than a capture
        // because the temporary lambda is gone after this statement, while a parameter is kept in
        // the coroutine's own frame.
        [](QWidget* context) -> QCoro::Task<> { co_await ImageLoader::loadDrumHeadImage(context); }(&window);
        ASSERT_TRUE(ImageLoader::drumHeadMask());
    }

    DrumHeadWidget* drumHead(DrumHeadWidget::Inputs inputs)
    {
        // The window becomes the parent and deletes the head, so tests can hold plain pointers and
        // create several heads.
        auto* head = new DrumHeadWidget(inputs, &window);
        head->show();
        return head;
    }
    // The drum head painted at its design size, so frame points are pixels.
    static QImage paint(DrumHeadWidget& head)
    {
        QImage image(375, 432, QImage::Format_ARGB32);
        // A new QImage has undefined contents. Starting transparent also lets the unlock test tell
        // by alpha 0 that nothing was drawn at a point.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        head.painterState().paint(painter, QSizeF(375, 432));
        return image;
    }
};

// The same three points are read from both pictures, and the note and the lock exclude each other:
// where one state shows white, the other must show the bare skin colour.
TEST_F(RewardDisplaysTest, LockedAndOpenHeadsWithoutAlbumArt)
{
    const QPoint skin(187, 150);
    const QPoint noteStem(206, 212); // the note's second stem, clear of the lock
    const QPoint lockBody(200, 237);

    QImage locked = paint(*drumHead({ .width = 375, .height = 432, .locked = true }));
    saveArtefact(locked, "drum-head-locked.png");
    EXPECT_EQ(locked.pixel(skin), 0xFF757575u);
    EXPECT_EQ(locked.pixel(noteStem), 0xFF757575u) << "no music note while locked";
    EXPECT_EQ(locked.pixel(lockBody), 0xFFFFFFFFu) << "the lock";

    QImage open = paint(*drumHead({ .width = 375, .height = 432 }));
    saveArtefact(open, "drum-head-open.png");
    EXPECT_EQ(open.pixel(skin), 0xFFC9C9C9u);
    EXPECT_EQ(open.pixel(noteStem), 0xFFFFFFFFu) << "the music note";
    EXPECT_EQ(open.pixel(lockBody), 0xFFC9C9C9u) << "no lock";
}

TEST_F(RewardDisplaysTest, NewRodsPlayOneAfterTheOtherAndTheRimFills)
{
    // Three rods are already held and two are new, so the rim runs from 3/8 to 5/8. Rod indices
    // start at 0: rods 4 and 5 of the messages are indices 3 and 4.
    DrumHeadWidget* head = drumHead({ .width = 375, .height = 432, .newRods = 2, .rods = 3 });
    const QPoint sixOClock(188, 355); // on the rim, 4/8 of a turn from 12 o'clock
    const QImage before = paint(*head);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(head->rodValue(k), 34) << "earned rods stand in their last frame";
    EXPECT_DOUBLE_EQ(head->fillValue(), 3);
    const QRgb rimBefore = before.pixel(sixOClock);
    // Grey is recognised by red and blue being nearly equal, which allows for shading and smoothed
    // edges.
    EXPECT_LT(std::abs(qRed(rimBefore) - qBlue(rimBefore)), 8) << "the rim beyond 3/8 is grey";

    // Each start is checked 1 ms before and exactly on time: 389 + 1 = 390 for rod 4, then 89 + 1
    // more = 480 for rod 5.
    advance(389);
    EXPECT_FALSE(head->rodRunning(3));
    advance(1); // 390 ms
    EXPECT_TRUE(head->rodRunning(3)) << "rod 4 starts at 390 ms";
    EXPECT_FALSE(head->rodRunning(4));
    advance(89);
    EXPECT_FALSE(head->rodRunning(4));
    advance(1); // 480 ms
    EXPECT_TRUE(head->rodRunning(4)) << "rod 5 starts at 480 ms";
    // Rod 4 has now played 490 of its 500 ms, so it must be in a late frame but still running.
    advance(400); // 880 ms
    EXPECT_GT(head->rodValue(3), 25);
    EXPECT_TRUE(head->rodRunning(3)) << "it plays for 500 ms";
    advance(20); // 900 ms
    EXPECT_FALSE(head->rodRunning(3));
    // A rod that was played ends at frame 33, while one held from the start stands at 34; the
    // rebuild test relies on the same difference.
    EXPECT_EQ(head->rodValue(3), 33);
    advance(1200); // past 2 s
    EXPECT_EQ(head->rodValue(4), 33);
    for (int k = 5; k < 8; ++k)
        EXPECT_EQ(head->rodValue(k), 0) << "rods 6 to 8 show nothing";
    EXPECT_DOUBLE_EQ(head->fillValue(), 5);

    const QImage after = paint(*head);
    saveArtefact(after, "drum-head-rods.png");
    const QRgb rimAfter = after.pixel(sixOClock);
    EXPECT_GT(qRed(rimAfter) - qBlue(rimAfter), 80) << "the rim up to 5/8 is coloured";
    // The frame starts 6 points left of the picture, but its centre lies inside. An unchanged
    // pixel there shows that rod 6 was not drawn, where rod 4's centre must change.
    const QRectF rod6 = QRectF(-6, 237, 113, 84);
    EXPECT_EQ(after.pixel(rod6.center().toPoint()), before.pixel(rod6.center().toPoint()));
    const QPoint rod4 = QRectF(211, 298, 161, 113).center().toPoint();
    EXPECT_NE(after.pixel(rod4), before.pixel(rod4)) << "rod 4 is drawn";
}

TEST_F(RewardDisplaysTest, RebuildWithOtherRodsJumpsToTheEndAndRodsPlayOnce)
{
    DrumHeadWidget* head = drumHead({ .width = 375, .height = 432, .newRods = 1, .rods = 3 });
    advance(1000);
    EXPECT_EQ(head->rodValue(3), 33);
    // Equal inputs, as an ordinary rebuild passes them, must not restart the animation.
    head->setInputs({ .width = 375, .height = 432, .newRods = 1, .rods = 3 });
    advance(1000);
    EXPECT_EQ(head->rodValue(3), 33) << "not replayed";
    // The total stays at 4, as 3 + 1 becomes 4 + 0. Only the split changes, so index 3 now counts
    // as held and moves from frame 33 to 34.
    head->setInputs({ .width = 375, .height = 432, .newRods = 0, .rods = 4 });
    EXPECT_DOUBLE_EQ(head->fillValue(), 4) << "a new count jumps without animating";
    EXPECT_EQ(head->rodValue(3), 34);
}

TEST_F(RewardDisplaysTest, UnlockSwellsTheDrumAndFadesTheLock)
{
    const QPointF lockBody(200, 237);
    const QPointF skin(187, 150);
    // At scale 1 this is just the rounded point 175 above the centre. At 1.25 it shows what lies
    // 175 / 1.25 = 140 from the centre in the unscaled drum, which is inside the rim.
    const QPoint beyondRim = swollen(QPointF(187.5, 216 - 175), 1.0);

    QImage still = paint(*drumHead({ .width = 375, .height = 432, .locked = true, .unlockValue = 0.0 }));
    EXPECT_EQ(qAlpha(still.pixel(beyondRim)), 0) << "175 points above the centre lies outside the drum";

    QImage half = paint(*drumHead({ .width = 375, .height = 432, .locked = true, .unlockValue = 0.5 }));
    saveArtefact(half, "drum-head-unlock-half.png");
    EXPECT_EQ(qAlpha(half.pixel(beyondRim)), 255) << "1.25 times its size: the rim reaches there";
    // The whole drawing swells, so both probes have to move by the same factor to hit the same
    // spots of the lock and the skin.
    const int halfLock = brightness(half.pixel(swollen(lockBody, 1.25)));
    const int halfSkin = brightness(half.pixel(swollen(skin, 1.25)));
    // Together the two limits bracket a half-faded lock: clearly brighter than the skin, yet short
    // of the full white it has when locked.
    EXPECT_GT(halfLock - halfSkin, 40) << "the lock half transparent";
    EXPECT_LT(halfLock, 240);

    QImage done = paint(*drumHead({ .width = 375, .height = 432, .locked = true, .unlockValue = 1.0 }));
    saveArtefact(done, "drum-head-unlocked.png");
    EXPECT_LT(std::abs(brightness(done.pixel(lockBody.toPoint())) - brightness(done.pixel(skin.toPoint()))), 12)
        << "at u = 1 the lock is gone";
    EXPECT_EQ(qAlpha(done.pixel(beyondRim)), 0) << "back to its size";
}

TEST_F(RewardDisplaysTest, ColourRowsKeepTheirFactors)
{
    EXPECT_EQ(DrumHeadPainter::colourRow(false, 0), (std::array<double, 3> { 0.2126, 0.6152, 0.0722 }));
    // By these factors the row is about 0.145, 0.306 and 0.089. The third weight is negative until
    // the 0.1 is added.
    const auto half = DrumHeadPainter::colourRow(true, 0.5);
    EXPECT_DOUBLE_EQ(half[0], 0.1126 * 0.5 * 0.8 + 0.1);
    EXPECT_DOUBLE_EQ(half[1], 0.5152 * 0.5 * 0.8 + 0.1);
    EXPECT_DOUBLE_EQ(half[2], -0.0278 * 0.5 * 0.8 + 0.1);
    QImage red(1, 1, QImage::Format_ARGB32);
    // ARGB32 keeps colours unmultiplied by alpha, so the half-transparent pixel enters the sum
    // with its full 200, 100 and 50.
    red.setPixel(0, 0, qRgba(200, 100, 50, 128));
    const QRgb grey = DrumHeadPainter::applyColourRow(red, DrumHeadPainter::colourRow(false, 0)).pixel(0, 0);
    // 42.52 + 61.52 + 3.61 = 107.65, which rounds to 108.
    EXPECT_EQ(qRed(grey), qRound(0.2126 * 200 + 0.6152 * 100 + 0.0722 * 50));
    EXPECT_EQ(qAlpha(grey), 128) << "alpha passes unchanged";
}

TEST_F(RewardDisplaysTest, Clippers)
{
    // The argument counts eighths of a turn: 0 clips everything away, 2 leaves the upper right
    // quarter, and 8 must give the full disc rather than collapse to an empty wedge.
    const QPainterPath none = DrumHeadClipper(0).getClip(QSizeF(100, 100));
    EXPECT_FALSE(none.contains(QPointF(60, 20)));
    const QPainterPath quarter = DrumHeadClipper(2).getClip(QSizeF(100, 100));
    EXPECT_TRUE(quarter.contains(QPointF(60, 20))) << "clockwise from 12 o'clock";
    EXPECT_FALSE(quarter.contains(QPointF(40, 20)));
    EXPECT_FALSE(quarter.contains(QPointF(60, 80)));
    EXPECT_TRUE(DrumHeadClipper(8).getClip(QSizeF(100, 100)).contains(QPointF(40, 80)));
    // Half of 200 puts the edge at x = 100, filled from the left, so the probes sit 10 to either
    // side of it.
    const QPainterPath bar = ProgressClipper(0.5).getClip(QSizeF(200, 40));
    EXPECT_TRUE(bar.contains(QPointF(90, 20)));
    EXPECT_FALSE(bar.contains(QPointF(110, 20)));
}

TEST_F(RewardDisplaysTest, KeysOneHeldOneNew)
{
    auto* keys = new DrumKeysWidget({ .earned = 1, .newKeys = 1, .keyWidth = 96, .keyHeight = 152,
                                        .alignment = DrumKeysWidget::Alignment::start },
        &window);
    // Three keys of 96 fill the 288 exactly.
    keys->resize(288, 152);
    keys->show();
    const auto boxes = keys->keyBoxes();
    const QPoint shaft(48, 80);
    // Takes a new picture on each call, so it shows the current animation state, while the boxes
    // were read once at the start. Using widget points as pixel positions needs a device pixel
    // ratio of 1.
    const auto at = [&](int k) { return keys->grab().toImage().pixel((boxes[size_t(k)].topLeft() + shaft).toPoint()); };

    const QRgb bronze = at(0);
    EXPECT_GT(qRed(bronze) - qBlue(bronze), 40) << "bronze in its colours";
    EXPECT_EQ(at(1), 0xFFB8B8B8u) << "silver waits as a light silhouette";
    EXPECT_EQ(at(2), 0xFFB8B8B8u) << "gold is a light silhouette";
    advance(999);
    EXPECT_FALSE(keys->keyRunning(1));
    advance(1);
    EXPECT_TRUE(keys->keyRunning(1)) << "silver starts after 1 s";
    EXPECT_FALSE(keys->keyRunning(2));
    // 2020 ms in total, by which time silver must have reached its last frame, 28.
    advance(1020);
    EXPECT_EQ(keys->keyValue(1), 28);
    EXPECT_NE(at(1), 0xFFB8B8B8u);
    saveArtefact(keys->grab().toImage(), "drum-keys.png");

    // With no key held and none new, the silhouettes are dark instead of light. This widget is not
    // shown; grab() renders it all the same.
    auto* dark = new DrumKeysWidget({ .earned = 0, .newKeys = 0, .alignment = DrumKeysWidget::Alignment::start }, &window);
    dark->resize(288, 152);
    const QImage shot = dark->grab().toImage();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(shot.pixel((dark->keyBoxes()[size_t(k)].topLeft() + shaft).toPoint()), 0xFF464646u) << k;
}

TEST_F(RewardDisplaysTest, ChapterDrumHeadTile)
{
    ChapterDrumHeadWidget tile(QString(), false, &window);
    const QImage shot = tile.grab().toImage();
    // The grabbed picture includes a margin for the shadow, so positions on the tile are shifted
    // by it.
    const int m = ChapterDrumHeadWidget::shadowMargin;
    EXPECT_EQ(shot.pixel(m + 10, m + 10), 0xFFC9C9C9u);
    EXPECT_EQ(shot.pixel(m + 76, m + 43), 0xFFFFFFFFu) << "the music note's stem, 1.4 times its size, centred";
    saveArtefact(shot, "chapter-drum-head.png");
}

TEST_F(RewardDisplaysTest, DescriptionTexts)
{
    Chapter chapter;
    struct Case
    {
        // At most one of the two is set per row; with both empty and no tutorial level, the text
        // announces the drum head.
        std::optional<int> rods, keys;
        std::optional<ChapterLevel> tutorial;
        QString text;
    };
    // A tutorial level takes precedence over the rods or keys in the same row, and challenging,
    // unlike the other two, announces the whole course as completed. The counts 1 and 2 or 3 cover
    // singular and plural.
    const Case cases[] = {
        { 1, std::nullopt, std::nullopt, "You've earned 1 tension rod." },
        { 3, std::nullopt, std::nullopt, "You've earned 3 tension rods." },
        { std::nullopt, 1, std::nullopt, "You've earned 1 drum key." },
        { std::nullopt, 2, std::nullopt, "You've earned 2 drum keys." },
        { std::nullopt, std::nullopt, std::nullopt, "You've earned a custom drum head." },
        { 2, std::nullopt, ChapterLevel::basic, "Great job! You have completed the Basic Difficulty Level." },
        { std::nullopt, 1, ChapterLevel::moderate, "Great job! You have completed the Moderate Difficulty Level." },
        { std::nullopt, std::nullopt, ChapterLevel::challenging, "Great job! You have completed the Getting Started Course." },
    };
    for (const Case& row : cases)
    {
        // Built on the stack although it has a parent: it is destroyed at the end of each pass and
        // takes itself off the window first.
        EarnedAchievementScreen screen({ chapter, 1, 0, row.rods, row.keys, row.tutorial }, &window);
        EXPECT_EQ(screen.getDescriptionText(), row.text);
    }
}

TEST_F(RewardDisplaysTest, RewardDialogShowsTheRodForm)
{
    Chapter chapter;
    chapter.earnedBasicTensionRods = 4;
    chapter.earnedModerateTensionRods = 1;
    auto* screen = new EarnedAchievementScreen({ chapter, 1, 2, 2, std::nullopt, std::nullopt }, &window);
    screen->resize(375, 812);
    screen->show();
    ASSERT_TRUE(screen->drumHead());
    // The drum head gets the chapter's 4 basic and 1 moderate rods as held, 5 in all, with the 2
    // new ones passed separately.
    EXPECT_EQ(screen->drumHead()->inputs().rods, 5);
    EXPECT_EQ(screen->drumHead()->inputs().newRods, 2);
    EXPECT_FALSE(screen->drumHead()->inputs().showCoverArt) << "no drum head earned yet";
    EXPECT_EQ(screen->heroTag(), "drum-head-2");
    // Long enough for both reward animations: the rod test finds the rods at rest after 2100 ms
    // and the key test finds silver finished at 2020.
    advance(2100);
    saveArtefact(screen->grab().toImage(), "earned-rods.png");

    auto* keys = new EarnedAchievementScreen({ chapter, 1, 0, std::nullopt, 1, std::nullopt }, &window);
    keys->resize(375, 812);
    keys->show();
    ASSERT_TRUE(keys->drumKeys());
    EXPECT_FALSE(keys->drumHead());
    advance(2100);
    saveArtefact(keys->grab().toImage(), "earned-keys.png");
}

// The reward announcements over the whole window at both window sizes and in three languages: the rods with
// their count, drum keys, the custom drum head and a completed tutorial level.
TEST_F(RewardDisplaysTest, EveryRewardAnnouncementFitsTheWindow)
{
    Chapter chapter;
    chapter.earnedBasicTensionRods = 4;
    chapter.earnedModerateTensionRods = 1;
    using Inputs = EarnedAchievementScreen::Inputs;
    const std::pair<const char*, Inputs> rewards[] = {
        { "reward-rods", { chapter, 1, 2, 2, std::nullopt, std::nullopt } },
        { "reward-keys", { chapter, 1, 0, std::nullopt, 1, std::nullopt } },
        { "reward-drum-head", { chapter, 1, 0, std::nullopt, std::nullopt, std::nullopt } },
        { "reward-tutorial-level", { chapter, 1, 0, 2, std::nullopt, ChapterLevel::basic } },
    };
    // Each page carries a name, a factory that builds a new screen for whichever host it is given,
    // from its own copy of the inputs, and a step that moves time past the end of the animations.
    std::vector<tambrix::test::LayoutPage> pages;
    for (const auto& [name, inputs] : rewards)
        pages.push_back({ name, [inputs](QWidget* host) { return new EarnedAchievementScreen(inputs, host); }, [this] { advance(2100); } });
    tambrix::test::checkLayouts(pages);
}
