/*
 * Checks the two local logs, analytics events and crash reports, by writing entries and reading
 * the files back as one JSON object per line. The crash reporter is a shared instance that a test
 * installs and the teardown removes.
 */
#include "StartupFixture.h"

#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/CrashReporter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A file that can't be opened gives an empty list, so callers check the size before they index.
// The empty piece after the last line break is skipped, while a line that isn't JSON still counts,
// as an empty object.
QList<QJsonObject> readLines(const QString& path)
{
    QList<QJsonObject> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

} // namespace

class ReportsTest : public StartupFixture
{
protected:
    void TearDown() override
    {
        CrashReporter::install(nullptr);
        StartupFixture::TearDown();
    }
};

TEST_F(ReportsTest, AnalyticsEventsAreKeptAsLocalJsonLines)
{
    LocalAnalyticsSink sink(folder.filePath("analytics/events.jsonl"));
    sink.logEvent("song_started", { { "song", "Groove 1" }, { "bpm", 96 } });
    sink.logEvent("song_ended", {});
    // The sink is still open when the file is read, so its entries have to be written out first.
    sink.flush();

    const auto lines = readLines(folder.filePath("analytics/events.jsonl"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]["event"].toString(), "song_started");
    EXPECT_EQ(lines[0]["parameters"].toObject()["bpm"].toInt(), 96);
    EXPECT_EQ(lines[1]["event"].toString(), "song_ended");
}

TEST_F(ReportsTest, ToolkitErrorsGoToTheCrashReporterAndWarningsDoNot)
{
    CrashReporter::install(std::make_unique<CrashReporter>(folder.filePath("reports")));
    // Routing replaces the message handler of the whole process. Both messages below pass through
    // it, and the single line in the file must be the critical one.
    CrashReporter::routeToolkitErrors();
    qWarning("a warning stays in the log");
    qCritical("layout failed");
    // Back to Qt's own handler: no other test of this program routes its errors.
    qInstallMessageHandler(nullptr);

    const auto lines = readLines(CrashReporter::shared().reportsFile());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0]["kind"].toString(), "toolkit");
    EXPECT_EQ(lines[0]["message"].toString(), "layout failed");
}

TEST_F(ReportsTest, AReportThatCannotBeWrittenIsDroppedQuietly)
{
    // A plain file takes the place of the parent folder, so the "reports" folder below it can't be
    // created.
    QFile blocker(folder.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CrashReporter reporter(folder.filePath("blocked/reports"));
    // The call must return without throwing, and no reports file may appear.
    reporter.recordError("lost", true);
    EXPECT_FALSE(QFile::exists(reporter.reportsFile()));
}
