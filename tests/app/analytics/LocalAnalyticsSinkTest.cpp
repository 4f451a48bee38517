/*
 * Checks a sink that stores analytics events as JSON, one object per line, by logging to a
 * temporary folder and parsing the files back. The tests call flush() before they look at the
 * disk, so what was logged is expected to be written by then. Positions in the list from readLines
 * are compared with the order of the calls, also across the change to a second file at a size
 * limit.
 */
#include "services/analytics/AnalyticsSink.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <limits>

namespace {

// A file that cannot be opened gives an empty list, so check the size before using front() or
// back(). A line that fails to parse fails the test but still adds an empty object, which keeps
// later positions right.
std::vector<QJsonObject> readLines(const QString& path)
{
    QFile file(path);
    std::vector<QJsonObject> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        // A newline at the end of the file makes split() return an empty last piece, which is no
        // event.
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        lines.push_back(document.object());
    }
    return lines;
}

TEST(LocalAnalyticsSinkTest, OneValidLinePerEventInCallOrderWithItsKeysInOrder)
{
    QTemporaryDir folder;
    // Nothing here creates the analytics folder, so the lines can be read back only if the sink
    // makes it.
    const QString path = folder.filePath("analytics/events.jsonl");
    {
        LocalAnalyticsSink sink(path);
        for (int i = 0; i < 500; ++i)
            sink.logEvent("drum_hit", { { "name", "snare" }, { "index", i } });
        sink.logEvent("odd_values", { { "z", std::numeric_limits<double>::quiet_NaN() }, { "a", std::numeric_limits<double>::infinity() },
                                        { "m", "text" } });
        sink.flush();
        const auto lines = readLines(path);
        // 500 hits and one odd event; an assertion, because the lookups below would run past a
        // shorter list.
        ASSERT_EQ(lines.size(), 501u);
        for (int i = 0; i < 500; ++i)
            EXPECT_EQ(lines[size_t(i)]["parameters"].toObject()["index"].toInt(), i);
        // Not a number and infinity become null; the keys keep the order they were given in.
        const QJsonObject odd = lines.back()["parameters"].toObject();
        EXPECT_TRUE(odd["z"].isNull());
        EXPECT_TRUE(odd["a"].isNull());
        // QJsonObject sorts its keys, so the order they were written in shows only in the raw
        // text.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray last = file.readAll().trimmed().split('\n').last();
        EXPECT_LT(last.indexOf("\"z\""), last.indexOf("\"a\""));
        EXPECT_LT(last.indexOf("\"a\""), last.indexOf("\"m\""));
    }
}

TEST(LocalAnalyticsSinkTest, AFullFileBecomesTheOlderOneAndWritingGoesOn)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("events.jsonl");
    LocalAnalyticsSink sink(path, 2000);
    for (int i = 0; i < 60; ++i)
        sink.logEvent("drum_hit", { { "index", i } });
    sink.flush();
    const auto current = readLines(path);
    const auto older = readLines(path + ".1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_LE(QFile(path).size(), 2000);
    // The newest event, index 59, must be in the current file; index 0 need not survive.
    EXPECT_EQ(current.back()["parameters"].toObject()["index"].toInt(), 59);
    // The older file ends right where the current one starts.
    EXPECT_EQ(older.back()["parameters"].toObject()["index"].toInt() + 1, current.front()["parameters"].toObject()["index"].toInt());
}

TEST(LocalAnalyticsSinkTest, AnUnwritablePlaceLosesTheLinesNotTheProgram)
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file stands where the folder should be.
    LocalAnalyticsSink sink(folder.filePath("blocked/events.jsonl"));
    sink.logEvent("drum_hit", {});
    sink.logEvent("drum_hit", {});
    sink.flush();
    EXPECT_FALSE(QFile::exists(folder.filePath("blocked/events.jsonl")));
}

} // namespace
