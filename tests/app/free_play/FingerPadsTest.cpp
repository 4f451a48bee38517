/*
 * Checks the row of finger-drumming pads at three levels: the size arithmetic of DrumPadRow, the
 * pad widgets of a left-handed kit, and the kit model's pad tables. The widget test shows real
 * pads in a window, then plays them by key lookup, by mouse and through the notes model, comparing
 * the notes played and the lighting of the pads.
 */
#include "KitFixture.h"
#include "services/FingerDrummingKey.h"
#include "widgets/drum_kit/DrumPadRow.h"
#include "widgets/drum_kit/DrumPadWidget.h"
#include "widgets/drum_kit/FingerDrumPadDesktop.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <QTest>

TEST(DrumPadRowTest, PadSizesFollowTheWidthAndTheWindowHeightAndNeverGoNegative)
{
    struct Case
    {
        qreal width;
        qreal height;
        int padSize;
    };
    for (const Case c : { Case { 455, 751, 71 }, Case { 900, 1200, 158 }, Case { 455, 400, 12 }, Case { 80, 300, 0 },
             Case { 455, 350, 0 } })
        EXPECT_EQ(DrumPadRow::padSize(c.width, c.height), c.padSize) << c.width << " x " << c.height;

    const DrumPadRow::Layout plain = DrumPadRow::layout(455, 751, false);
    const DrumPadRow::Layout shifted = DrumPadRow::layout(455, 751, true);
    // The gap scales with the pad, 8 at a pad size of 158: for 71 it is about 3.59, so a cell (pad
    // and two gaps) is about 78.19. 455 / 78.19 rounds up to 6 cells, which gives (6 - 4) / 2 + 1
    // = 2 blanks per side.
    EXPECT_DOUBLE_EQ(plain.gap, 71 / 158.0 * 8);
    EXPECT_DOUBLE_EQ(shifted.pads[0].left() - plain.pads[0].left(), 71 / 2.0 + plain.gap) << "half a pad and a gap";
    const qreal cell = 71 + 2 * plain.gap;
    EXPECT_EQ(plain.blanksPerSide, (static_cast<int>(std::ceil(455 / cell)) - 4) / 2 + 1);
    EXPECT_DOUBLE_EQ(plain.pads[3].right() - plain.pads[0].left(), 4 * cell);
    // A pad size of 0 makes the cell zero wide, so there is no blank count to divide out.
    EXPECT_TRUE(DrumPadRow::layout(80, 300, true).blanks.empty());
}

class LeftHandedPadsTest : public KitFixture
{
protected:
    void prepareDatabase() override
    {
        // An UPDATE that matches no row is not an error, hence the assertion on leftHanded() in
        // the test.
        DatabaseHandler::database().exec("UPDATE drum_kits SET left_handed = 1 WHERE name = 'Standard'");
    }
};

TEST_F(LeftHandedPadsTest, TheLeftHandedStandardKitMirrorsItsRowsButNotItsKeys)
{
    kit().toggleFingerDrummingWithValue(true);
    ASSERT_TRUE(kit().leftHanded());
    auto* pads = new FingerDrumPadDesktop(&window);
    window.resize(455, 751);
    pads->resize(455, 600);
    window.show();
    QApplication::processEvents();
    ASSERT_NE(pads->row(0), nullptr);
    std::vector<DrumPadWidget*> row0;
    // The indices below rely on findChildren following child order, not x position.
    for (DrumPadWidget* pad : pads->row(0)->findChildren<DrumPadWidget*>("drumPad"))
        row0.push_back(pad);
    ASSERT_EQ(row0.size(), 4u);
    using T = ColoredDrumKitItemType;
    EXPECT_EQ(row0[0]->type(), T::lowTom);
    EXPECT_EQ(row0[3]->type(), T::hiTom);
    EXPECT_EQ(row0[0]->label(), "5");
    EXPECT_EQ(row0[3]->label(), "8");
    keepScreenshot(window.grab().toImage(), "finger-pads-left-handed");

    // The keyboard's road reads the same pads: 5 plays the low tom.
    std::vector<int> sounded;
    EXPECT_EQ(FingerDrummingKey::play("5", kit(), notes, [&](int note) { sounded.push_back(note); }),
        FingerDrummingKey::Outcome::played);
    EXPECT_EQ(sounded, std::vector<int> { 45 });

    // A click plays the pad's drum and lights it while held.
    QTest::mousePress(row0[3], Qt::LeftButton, {}, QPoint(10, 10));
    // The whole list is compared, so key 5 above, which went to its own callback, must not have
    // added a note here.
    EXPECT_EQ(played, std::vector<int> { 50 });
    EXPECT_TRUE(row0[3]->isPressed());
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return row0[3]->animationValue() >= 1.0; }, 2000));
    QTest::qWait(150);
    EXPECT_DOUBLE_EQ(row0[3]->animationValue(), 1.0) << "held down: the pad stays lit";
    QTest::mouseRelease(row0[3], Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return row0[3]->animationValue() <= 0.0; }, 2000));

    // A key press flashes its pad and takes the key out of the pressed set.
    notes->addPressedKey("6");
    emit notes->changed();
    EXPECT_FALSE(notes->pressedKeys().contains("6"));
    // Waiting for the rise first matters: an unlit pad already stands at 0 and would pass the next
    // wait at once.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return row0[1]->animationValue() > 0; }, 2000));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return row0[1]->animationValue() <= 0.0; }, 2000));
}

using FingerPadsTest = KitFixture;

TEST_F(FingerPadsTest, ALayoutNumberOutsideTheTablesGivesNoPads)
{
    kit().toggleFingerDrummingWithValue(true);
    EXPECT_TRUE(kit().getFingerDrummingPads(7).empty());
    EXPECT_TRUE(kit().getFingerDrummingPads(-1).empty());
    // A known layout keeps a slot for an empty row and marks it nullopt, unlike the empty result
    // above.
    EXPECT_EQ(kit().getFingerDrummingPads(1)[0], std::nullopt) << "the groove kit's first row is empty";
}
