/*
 * Checks how song files travel from the test server through the fake host into the cache folder,
 * and when a cached copy is used instead of a new download. Most tests run a service call to its
 * end, then compare the returned bytes with the demo file, the file under the cache root and the
 * host's download count. Failures are provoked on the server or in the host, and the cache is
 * inspected afterwards. The last test gives bytes straight to the completeness checks.
 */
#include "CourseApiFixture.h"

#include "services/songs/SongApiService.h"
#include "services/songs/SongDownloadError.h"
#include "services/songs/SongFileCheck.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

const QString songPath = QStringLiteral("/courses/1/chapters/11");

// A file that can't be opened fails the test but still returns empty bytes, since the fatal ASSERT
// macros can't be used in a function that returns a value.
QByteArray demoFile(const QString& relative)
{
    QFile file(QStringLiteral(DEMO_SONGS_DIR) + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

// A missing file reads as empty, so comparing with non-empty bytes also proves that the file
// exists.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt sets a file time only on an open file. A failed ASSERT here leaves this helper, not the test
// that called it.
void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

class SongFilesTest : public CourseApiFixture
{
protected:
    // Set in the constructor, so the value is in place before the fixture's SetUp runs.
    SongFilesTest() { language = QStringLiteral("de"); }

    QString cached(const QString& relative) const { return SongApiService::cacheRoot() + relative; }

    // Runs the task and returns the error's text, or an empty string when it succeeds. Exceptions
    // of another type pass through and fail the test.
    QString failureOf(QCoro::Task<QByteArray> task)
    {
        try
        {
            run(std::move(task));
        }
        catch (const SongDownloadError& error)
        {
            return QString::fromUtf8(error.what());
        }
        return {};
    }
};

TEST_F(SongFilesTest, MidiFileIsFetchedEveryTimeAndWrittenOverTheOldOne)
{
    const QByteArray first = run(SongApiService::getMidiFile(*sender, songPath, ChapterLevel::moderate));

    EXPECT_EQ(first, demoFile("/courses/1/chapters/11/moderate/midi.mid"));
    EXPECT_TRUE(host->lastUrl.endsWith("/courses/1/chapters/11/moderate/midi")) << host->lastUrl.toStdString();
    EXPECT_EQ(fileBytes(cached("/courses/1/chapters/11/moderate/midi.mid")), first);

    run(SongApiService::getMidiFile(*sender, songPath, ChapterLevel::moderate));
    EXPECT_EQ(host->downloads, 2);
}

TEST_F(SongFilesTest, AudioTrackIsReusedUntilFifteenWholeDaysOld)
{
    const QByteArray track = run(SongApiService::getInstrumentalsFile(*sender, songPath));
    EXPECT_EQ(track, demoFile("/courses/1/chapters/11/instruments.mp3"));
    ASSERT_FALSE(progress.empty()) << "the host's progress reaches the application";
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);

    const QString file = cached("/courses/1/chapters/11/instruments.mp3");
    const QDateTime now = QDateTime::currentDateTime();
    struct Case
    {
        const char* name;
        QDateTime modified;
        int downloadsAfter;
    };
    // The counts are running totals that include the first download, so the order matters: the
    // case that fetches again has to come last, because it gives the file a new time. 14 days and
    // 23 hours is still 14 whole days; one second past 15 days is over the limit.
    const Case cases[] = {
        { "14 days and 23 hours old: reused", now.addDays(-14).addSecs(-23 * 3600), 1 },
        { "modified in the future: reused", now.addDays(2), 1 },
        { "15 days old: fetched again", now.addDays(-15).addSecs(-1), 2 },
    };
    for (const Case& c : cases)
    {
        setModified(file, c.modified);
        EXPECT_EQ(run(SongApiService::getInstrumentalsFile(*sender, songPath)), track) << c.name;
        EXPECT_EQ(host->downloads, c.downloadsAfter) << c.name;
    }
    EXPECT_GT(QFileInfo(file).lastModified(), now.addSecs(-60)) << "the new download gives the file a new time";
}

TEST_F(SongFilesTest, TooltipSampleIsReusedWhateverItsAge)
{
    run(SongApiService::getTooltip(*sender, 1));
    setModified(cached("/tooltips/1/sample.mp3"), QDateTime::currentDateTime().addYears(-1));

    EXPECT_EQ(run(SongApiService::getTooltip(*sender, 1)), demoFile("/tooltips/1/sample.mp3"));
    EXPECT_EQ(host->downloads, 1);
    EXPECT_TRUE(host->lastUrl.endsWith("/tooltips/1/sample"));
}

TEST_F(SongFilesTest, DownloadsCarryTheDefaultHeadersAndTheStoredToken)
{
    run(SongApiService::getPreviewFile(*sender, songPath));
    // Looked up with count because operator[] would add the missing key and read as an empty
    // value.
    EXPECT_EQ(host->lastHeaders.count("Authentication"), 0u) << "signed out: the default headers only";
    EXPECT_EQ(host->lastHeaders["version"], "1.5.0");
    EXPECT_EQ(host->lastHeaders["build"], "42");
    EXPECT_EQ(host->lastHeaders["language"], "de");

    signIn();
    run(SongApiService::getMidiFile(*sender, songPath, ChapterLevel::basic));
    const auto tokens = run(ApiClient::instance().tokens().read());
    ASSERT_TRUE(tokens.has_value());
    EXPECT_EQ(host->lastHeaders["Authentication"], tokens->accessToken);
}

TEST_F(SongFilesTest, NoAnswerFromTheHostFailsAndWritesNoFile)
{
    host->answerNothing = true;
    EXPECT_EQ(failureOf(SongApiService::getVocalsFile(*sender, songPath)), "Can't download song");
    EXPECT_FALSE(QFileInfo::exists(cached("/courses/1/chapters/11/vocals.mp3")));
}

TEST_F(SongFilesTest, AnErrorPageOrATruncatedFileIsNeverStored)
{
    const QByteArray midi = run(SongApiService::getMidiFile(*sender, songPath, ChapterLevel::basic));
    const QByteArray mp3 = demoFile("/courses/1/chapters/11/vocals.mp3");

    // The fault fires once. The host passes on the body of the 500 answer as if it were the file,
    // so it is the content check that has to reject it.
    server->armFault({ { "path", "/courses/1/chapters/11/basic/midi" }, { "kind", "status" }, { "status", 500 }, { "code", "boom" },
        { "times", 1 } });
    EXPECT_EQ(failureOf(SongApiService::getMidiFile(*sender, songPath, ChapterLevel::basic)), "Song file is incomplete");
    EXPECT_EQ(fileBytes(cached("/courses/1/chapters/11/basic/midi.mid")), midi) << "the earlier file stays";

    // The basic file is asked for again although a good copy is cached, which works because MIDI
    // files are fetched every time.
    host->cutNextAnswerTo = midi.size() - 5;
    EXPECT_EQ(failureOf(SongApiService::getMidiFile(*sender, songPath, ChapterLevel::basic)), "Song file is incomplete");

    host->cutNextAnswerTo = mp3.size() / 2 + 3;
    EXPECT_EQ(failureOf(SongApiService::getVocalsFile(*sender, songPath)), "Song file is incomplete");
    EXPECT_FALSE(QFileInfo::exists(cached("/courses/1/chapters/11/vocals.mp3")));
}

TEST_F(SongFilesTest, ATruncatedCachedTrackIsFetchedAgain)
{
    const QByteArray track = run(SongApiService::getInstrumentalsFile(*sender, songPath));
    QFile file(cached("/courses/1/chapters/11/instruments.mp3"));
    // The shortened file is only moments old, so its age alone would allow reuse; the second
    // download shows that the content is checked too.
    ASSERT_TRUE(file.resize(track.size() - 100));

    EXPECT_EQ(run(SongApiService::getInstrumentalsFile(*sender, songPath)), track);
    EXPECT_EQ(host->downloads, 2);
}

TEST_F(SongFilesTest, OnlyChapterPathsNameCacheFolders)
{
    EXPECT_THROW(run(SongApiService::getInstrumentalsFile(*sender, "/courses/1/chapters/../../../etc")), std::invalid_argument);
    // The count of zero shows that the path is refused before the host is asked.
    EXPECT_EQ(host->downloads, 0);
}

TEST(SongFileCheckTest, WholeFilesPassAndCutOrForeignBytesFail)
{
    const QByteArray midi = demoFile("/courses/1/chapters/11/challenging/midi.mid");
    const QByteArray mp3 = demoFile("/courses/1/chapters/11/instruments.mp3");
    EXPECT_TRUE(SongFileCheck::isCompleteMidiFile(midi));
    EXPECT_TRUE(SongFileCheck::isCompleteMp3File(mp3));
    // An ID3 tag in front of the audio must be accepted: a 10-byte header whose last byte gives a
    // size of 2, then those two bytes. The length 12 is passed explicitly because the text
    // contains zero bytes.
    EXPECT_TRUE(SongFileCheck::isCompleteMp3File(QByteArray("ID3\x03\x00\x00\x00\x00\x00\x02xx", 12) + mp3));

    // A MIDI header chunk takes 14 bytes, so 4 leaves just its name, 13 ends one byte before its
    // end, and 20 stops inside the 8-byte start of the next chunk. The last cut drops a single
    // byte.
    for (const qsizetype cut : { qsizetype(0), qsizetype(4), qsizetype(13), qsizetype(20), midi.size() - 1 })
        EXPECT_FALSE(SongFileCheck::isCompleteMidiFile(midi.left(cut))) << "MIDI cut at " << cut;
    for (const qsizetype cut : { qsizetype(0), qsizetype(3), qsizetype(500), mp3.size() - 1 })
        EXPECT_FALSE(SongFileCheck::isCompleteMp3File(mp3.left(cut))) << "MP3 cut at " << cut;
    const QByteArray errorPage = R"({"message":"not-found","status":404})";
    EXPECT_FALSE(SongFileCheck::isCompleteMidiFile(errorPage));
    EXPECT_FALSE(SongFileCheck::isCompleteMp3File(errorPage));
}
