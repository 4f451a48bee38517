/*
 * Checks the texts and progress values shown while a song loads or a sample plays: time and
 * percent formatting, the loading steps and the sample preview. The loading tests call the model's
 * steps in the order of a real load and collect the progress at each changed signal, so both the
 * values and the number of signals are fixed. A manual scheduler stands in for the one-second wait
 * before the progress disappears.
 */
#include "models/provider/SampleModel.h"
#include "models/provider/SongLoadingModel.h"
#include "utils/LocaleFormats.h"
#include "utils/Scheduler.h"
#include "utils/TimeTexts.h"

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

// There is no hours field, so 3725 s becomes 62:05. Negative input is shown as zero, and the
// remaining text keeps its minus sign even then.
TEST(TimeTextsTest, TruncatesToWholeSecondsWithTwoDigitsEach)
{
    struct Row
    {
        double seconds;
        const char* position;
        const char* remaining;
    };
    const Row rows[] {
        { 75.9, "01:15", "-01:15" }, { 5, "00:05", "-00:05" }, { 0, "00:00", "-00:00" }, { 3725, "62:05", "-62:05" },
        { -3, "00:00", "-00:00" },
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(TimeTexts::position(row.seconds), row.position) << row.seconds;
        EXPECT_EQ(TimeTexts::remaining(row.seconds), row.remaining) << row.seconds;
    }
}

TEST(LocaleFormatsTest, PercentFollowsTheLanguagesPattern)
{
    EXPECT_EQ(LocaleFormats::percent(0.45, QLocale("en")), "45%");
    // German puts a no-break space before the sign, so comparing with an ordinary space would
    // fail.
    EXPECT_EQ(LocaleFormats::percent(0.45, QLocale("de")), QString::fromUtf8("45\u00a0%"));
    EXPECT_EQ(LocaleFormats::percent(1.0, QLocale("ja")), "100%");
}

class SongLoadingTest : public ::testing::Test
{
protected:
    // Plays a complete load with the given number of files and returns the progress at each
    // signal. The last entry is empty, because the progress is removed exactly 1000 ms after the
    // start and not at 999.
    std::vector<std::optional<double>> run(int files)
    {
        std::vector<std::optional<double>> seen;
        QObject::connect(&model, &SongLoadingModel::changed, [&] { seen.push_back(model.loadingProgress()); });
        model.startHighwayLoading();
        model.fetchedChapterDifficulty();
        model.drumKitSet();
        model.setFileCount(files);
        for (int i = 0; i < files; ++i)
            model.songDownloaded();
        model.songLoaded();
        model.songStarted();
        scheduler.advance(999ms);
        EXPECT_EQ(model.loadingProgress(), 1.0);
        scheduler.advance(1ms);
        return seen;
    }

    // Declared before the model, which holds a pointer to it, so that it is destroyed after the
    // model.
    ManualScheduler scheduler;
    SongLoadingModel model { &scheduler };
};

TEST_F(SongLoadingTest, ThreeFilesRunThroughTheirStepsAndDisappearASecondAfterTheStart)
{
    // The files share the range from 0.2 to 0.8, so each of three adds 0.2. Setting the file count
    // sends no signal, as a second 0.2 would otherwise appear in the list.
    const auto seen = run(3);
    const std::vector<double> expected { 0, 0.1, 0.2, 0.4, 0.6, 0.8, 0.95, 1.0 };
    ASSERT_EQ(seen.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(seen[i].value(), expected[i], 1e-9) << i;
    EXPECT_FALSE(seen.back());
}

TEST_F(SongLoadingTest, TwoFilesAddThreeTenthsEach)
{
    const auto seen = run(2);
    // Seven values and the final empty one: 0, 0.1, 0.2, 0.5, 0.8, 0.95 and 1.0.
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_NEAR(seen[3].value(), 0.5, 1e-9);
    EXPECT_NEAR(seen[4].value(), 0.8, 1e-9);
}

TEST_F(SongLoadingTest, ANewStartWithinTheSecondKeepsItsProgress)
{
    model.songStarted();
    scheduler.advance(500ms);
    model.startHighwayLoading();
    // This passes the moment at which the first start would have removed the progress. The newer
    // loading must keep its 0.
    scheduler.advance(1s);
    EXPECT_EQ(model.loadingProgress(), 0.0);
}

TEST_F(SongLoadingTest, ProgressTextAddsTheRunningDownloadsShare)
{
    const QLocale english("en");
    EXPECT_EQ(model.progressText(english), "0%");
    model.updateDownloadProgress(0.5); // no file count yet: zero per cent
    EXPECT_EQ(model.progressText(english), "0%");
    model.startHighwayLoading();
    // The drum kit step brings the progress to 0.2 even though the chapter difficulty step was
    // left out.
    model.drumKitSet();
    model.setFileCount(3);
    model.updateDownloadProgress(0.5); // 0.2 + 0.5 × 0.2
    EXPECT_EQ(model.progressText(english), "30%");
    model.updateDownloadProgress(0.96); // 0.392 shows as 39%
    EXPECT_EQ(model.progressText(english), "39%");
    model.songDownloaded(); // the download's share is gone
    EXPECT_FALSE(model.downloadProgress());
    EXPECT_EQ(model.progressText(english), "40%");
    // After a reset there is no progress at all, which differs from a progress of 0.
    model.resetLoading();
    EXPECT_FALSE(model.loadingProgress());
}

TEST(SampleModelTest, FollowsThePreviewAndResetsSilentlyWhenAsked)
{
    SampleModel model;
    int notifications = 0;
    QObject::connect(&model, &SampleModel::changed, [&] { ++notifications; });
    model.startLoading(2);
    EXPECT_EQ(model.loadingIndex(), 2);
    model.startPlaying(2);
    EXPECT_FALSE(model.loadingIndex());
    EXPECT_EQ(model.playingIndex(), 2);
    model.timeUpdated(4.2, 30);
    // 30 - 4.2 leaves 25.8 s, cut to 25.
    EXPECT_EQ(model.timeRemainingFormatted(), "-00:25");
    EXPECT_EQ(notifications, 3);
    model.endPlaying(false);
    EXPECT_EQ(notifications, 3);
    EXPECT_FALSE(model.playingIndex());
    EXPECT_EQ(model.time(), 0);
    EXPECT_EQ(model.duration(), 0);
    // Asked to notify, the model does so even when the preview has already ended.
    model.endPlaying(true);
    EXPECT_EQ(notifications, 4);
}
