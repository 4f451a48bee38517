/*
 * Checks the rules behind the practice page without building the page: the order of loops, what
 * the start button says and starts, the tempo mapping and where an info bubble goes. Loops come
 * from loop(), whose ids encode marker and velocity, so results can be compared as plain lists of
 * numbers. The fixture is there for the button texts: it sets up an en-US scope on a root widget
 * and registers that widget as the application root for the length of one test.
 */
#include "LocalizationScope.h"
#include "screens/practice/PracticeRules.h"
#include "utils/AppLocalization.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The id is note * 1000 + velocity, so note 7 with velocity 20 becomes 7020. Ids stay distinct as
// long as the velocity is below 1000.
ChapterLoop loop(int note, int velocity, bool completed = false)
{
    ChapterLoop entry;
    entry.id = note * 1000 + velocity;
    entry.note = note;
    entry.velocity = velocity;
    entry.completed = completed;
    return entry;
}

std::vector<int> ids(const std::vector<ChapterLoop>& loops)
{
    std::vector<int> result;
    for (const ChapterLoop& entry : loops)
        result.push_back(entry.id);
    return result;
}

} // namespace

class PracticeRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        new LocalizationScope(&root, { "en-US" });
        AppLocalization::setApplicationRoot(&root);
    }
    // Runs before the fixture's members are destroyed, so the application root does not keep
    // pointing at a deleted widget.
    void TearDown() override { AppLocalization::setApplicationRoot(nullptr); }

    QWidget root;
};

TEST_F(PracticeRulesTest, LoopsAreSortedByMarkerThenVelocity)
{
    // Both notes come with the higher velocity first. A stable sort by note alone would give 4030,
    // 4010, 7020, 7010 and fail.
    const auto sorted = PracticeRules::sortedLoops({ loop(7, 20), loop(4, 30), loop(7, 10), loop(4, 10) });
    EXPECT_EQ(ids(sorted), (std::vector<int> { 4010, 4030, 7010, 7020 }));
}

TEST_F(PracticeRulesTest, TheStartButtonSaysAndStartsWhatTheCompletedLoopsCallFor)
{
    const AppLocalizations& texts = AppLocalization::instance();
    const struct
    {
        const char* name;
        std::vector<ChapterLoop> loops;
        QString text;
        PracticeMode mode;
        std::vector<int> practised;
    } cases[] = {
        { "none completed", { loop(4, 10), loop(7, 10) }, texts.startButton(), PracticeMode::guidedPractice, { 4010, 7010 } },
        { "some completed", { loop(4, 10, true), loop(7, 10) }, texts.continueButton(), PracticeMode::guidedPractice, { 7010 } },
        { "all completed", { loop(4, 10, true), loop(7, 10, true) }, texts.freePracticeButton(), PracticeMode::freePractice,
            { 4010, 7010 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PracticeRules::startTextOf(PracticeRules::startText(c.loops), texts), c.text);
        // Guided practice is asked for in every row; only the row with all loops completed turns
        // it into free practice.
        EXPECT_EQ(PracticeRules::startMode(c.loops, PracticeMode::guidedPractice), c.mode);
        // nullopt means that no loop was tapped. Then the loops not yet completed are practised,
        // or all of them when none is left.
        EXPECT_EQ(ids(PracticeRules::chosenLoops(c.loops, std::nullopt)), c.practised);
    }
    // A tapped loop is practised alone, completed or not, and guided practice starts at its place.
    const std::vector<ChapterLoop> all { loop(4, 10, true), loop(7, 10), loop(7, 20) };
    const auto tapped = PracticeRules::chosenLoops(all, std::vector<ChapterLoop> { all[2] });
    EXPECT_EQ(ids(tapped), (std::vector<int> { 7020 }));
    // The index refers to the full list, where 7020 stands third. An empty choice falls back to 0.
    EXPECT_EQ(PracticeRules::firstChosenIndex(all, tapped), 2);
    EXPECT_EQ(PracticeRules::firstChosenIndex(all, {}), 0);
}

TEST_F(PracticeRulesTest, TheTempoCardMapsPercentagesOntoTheStopsAndPadsTheStartTempo)
{
    // Four stops from 70% to 100% lie a third apart: position = (percentage - 0.7) / 0.3, so 0.8
    // gives 1/3. Values outside are held at the ends, as 0.5 and 1.3 show. The tolerance is needed
    // because these fractions are not exact in binary.
    for (const auto& [percentage, position] : { std::pair { 0.7, 0.0 }, std::pair { 0.8, 1.0 / 3 }, std::pair { 0.9, 2.0 / 3 },
             std::pair { 1.0, 1.0 }, std::pair { 0.5, 0.0 }, std::pair { 1.3, 1.0 } })
        EXPECT_NEAR(PracticeRules::sliderPosition(percentage), position, 1e-9) << percentage;
    // The way back is 0.7 + 0.3 * position, so 2/3 gives 0.9.
    for (const auto& [position, percentage] : { std::pair { 0.0, 0.7 }, std::pair { 1.0 / 3, 0.8 }, std::pair { 2.0 / 3, 0.9 },
             std::pair { 1.0, 1.0 } })
        EXPECT_NEAR(PracticeRules::tempoPercentage(position), percentage, 1e-9) << position;

    // U+2007 is a space as wide as a digit. Numbers are padded with it to three places: 120 * 0.7
    // = 84 gets one, 9 gets two and 131 none.
    const QChar figure(0x2007);
    EXPECT_EQ(PracticeRules::startTempoText(120, 0.7, "BPM"), QString(figure) + "84 BPM");
    EXPECT_EQ(PracticeRules::startTempoText(145, 0.9, "BPM"), "131 BPM") << "130.5 rounds away from zero";
    EXPECT_EQ(PracticeRules::startTempoText(9, 1, "BPM"), QString(2, figure) + "9 BPM");
}

TEST_F(PracticeRulesTest, AnOptionsBubbleStandsAboveAnIconInTheLowerHalfAndBelowOneInTheUpperHalf)
{
    const struct
    {
        const char* name;
        QPointF icon;
        double rootHeight;
        double topInset;
        // Expected values in the order above, gap, arrowX. In each row arrowX is the icon's x
        // minus 5, for example 200 - 5 = 195.
        PracticeRules::InfoBubble bubble;
    } cases[] = {
        // Lower half: the bubble's bottom edge H − (y − T) − 40 above the box's bottom, so it ends 40 under the icon's top.
        { "lower half", { 200, 500 }, 800, 0, { true, 260, 195 } },
        { "lower half, inset", { 200, 500 }, 800, 20, { true, 280, 195 } },
        // Upper half (and exactly the middle): the bubble starts (y − T) − 20 below the box's top.
        { "upper half", { 60, 300 }, 800, 0, { false, 280, 55 } },
        { "middle", { 60, 400 }, 800, 0, { false, 380, 55 } },
        { "upper half, inset", { 60, 300 }, 800, 20, { false, 260, 55 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PracticeRules::InfoBubble bubble = PracticeRules::infoBubble(c.icon, c.rootHeight, c.topInset);
        EXPECT_EQ(bubble.above, c.bubble.above);
        EXPECT_DOUBLE_EQ(bubble.gap, c.bubble.gap);
        EXPECT_DOUBLE_EQ(bubble.arrowX, c.bubble.arrowX);
    }
}
