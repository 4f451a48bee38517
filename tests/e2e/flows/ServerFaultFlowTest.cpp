#include "E2eSession.h"
#include "FlowSteps.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace {

// The program gives a silent server up after this long; the hang cases wait for it.
constexpr int silenceLimitMs = 8000;

// One way the server fails a request, as the double arms it (its path comes from the flow).
struct ServerFault
{
    const char* name;
    const char* kind;
    int status;
    // What the log-in page's banner says about it.
    const char* logInMessage;
};

const ServerFault serverFaults[] = {
    { "ServerError", "status", 500, "Something went wrong, please try again later" },
    { "DroppedConnection", "drop", 0, "Can't reach the server, please try again later." },
    { "Hang", "hang", 0, "Can't reach the server, please try again later." },
};

// What the program had stored in its home before the fault: the settings and every table's row count, and
// every file of its configuration, data and cache folders.
struct StoredState
{
    std::map<QString, QString> settings;
    std::map<std::string, int> rows;
    QStringList files;

    static StoredState of(E2eSession& session)
    {
        StoredState state;
        QSettings stored(session.homePath() + "/config/Tambrix/Tambrix/settings.ini", QSettings::IniFormat);
        for (const QString& key : stored.allKeys())
            state.settings[key] = stored.value(key).toString();
        SQLite::Database database(session.databasePath().toStdString(), SQLite::OPEN_READONLY);
        database.setBusyTimeout(10'000);
        SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (tables.executeStep())
        {
            const std::string table = tables.getColumn(0).getString();
            state.rows[table] = database.execAndGet("SELECT COUNT(*) FROM \"" + table + "\"").getInt();
        }
        for (const char* folder : { "/config", "/data", "/cache" })
        {
            QDirIterator files(session.homePath() + folder, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext())
            {
                const QString file = files.next();
                // SQLite's side files come and go with its transactions.
                if (!file.endsWith("-wal") && !file.endsWith("-shm") && !file.endsWith("-journal"))
                    state.files.append(file);
            }
        }
        return state;
    }

    // Everything of this state is still there in the later one: no setting gone or changed (the program may
    // add some), no table with fewer rows, no file gone.
    void expectKeptIn(const StoredState& later) const
    {
        for (const auto& [key, value] : settings)
        {
            const auto found = later.settings.find(key);
            EXPECT_TRUE(found != later.settings.end() && found->second == value) << "setting " << key.toStdString();
        }
        for (const auto& [table, count] : rows)
        {
            const auto found = later.rows.find(table);
            EXPECT_TRUE(found != later.rows.end() && found->second >= count) << "rows of " << table;
        }
        for (const QString& file : files)
            EXPECT_TRUE(later.files.contains(file)) << "file " << file.toStdString();
    }
};

// Names the case in a failure's message.
void PrintTo(const ServerFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class ServerFaultFlow : public testing::TestWithParam<ServerFault>
{
protected:
    void arm(const QString& path)
    {
        const ServerFault& fault = GetParam();
        QJsonObject description { { "path", path }, { "kind", fault.kind }, { "times", -1 } };
        if (fault.status != 0)
            description.insert("status", fault.status);
        // A hung request that is let go gets the answer it would have had: a late answer.
        if (isHang())
            description.insert("release", "answer");
        session.doubleRequest("POST", "/_double/faults", QJsonDocument(description).toJson());
    }

    // Lets every hung request go and waits until the double has answered them.
    void clearFaults()
    {
        session.doubleRequest("DELETE", "/_double/faults");
        EXPECT_TRUE(E2eSession::waitUntil(
            [&] { return session.doubleRequest("GET", "/_double/hung").object().value("waiting").toInt(-1) == 0; }));
    }

    // The targets the double received, for a failure's message.
    std::string journal()
    {
        QStringList targets;
        for (const QJsonValue entry : session.doubleRequest("GET", "/_double/journal").array())
            targets.append(entry.toObject().value("method").toString() + " " + entry.toObject().value("target").toString());
        return targets.join("\n").toStdString();
    }

    int requestsTo(const QString& path)
    {
        int count = 0;
        for (const QJsonValue entry : session.doubleRequest("GET", "/_double/journal").array())
            if (entry.toObject().value("target").toString().startsWith(path))
                ++count;
        return count;
    }

    int rowsIn(const char* table)
    {
        SQLite::Database database(session.databasePath().toStdString(), SQLite::OPEN_READONLY);
        database.setBusyTimeout(10'000);
        return database.execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt();
    }

    bool isHang() const { return std::string(GetParam().kind) == "hang"; }
    QString shotName(const char* step) const { return QString("server-fault-%1-%2").arg(step, GetParam().name); }

    E2eSession session { { .onboardingDone = true, .networkSilenceMs = silenceLimitMs } };
};

// The log-in meets the fault: the page shows what went wrong and stays, nobody is signed in (a late answer
// included) and nothing stored is lost; once the server is well again the same page signs the user in.
TEST_P(ServerFaultFlow, LogInShowsTheErrorKeepsWhatWasStoredAndSignsInOnceTheServerAnswers)
{
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.waitFor("name=mainLayout").isValid()) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(openTab(session, 3));
    ASSERT_TRUE(session.click("class=ProfileCreationCard > text=Log In")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=loginScreen").isValid()) << describeWindow(session);
    for (int field = 0; field < 2; ++field)
    {
        ASSERT_TRUE(session.click(QString("name=loginScreen > class=QLineEdit > index=%1").arg(field)));
        ASSERT_TRUE(session.typeText(field == 0 ? "demo@tambrix.example" : "drumming1"));
    }
    const StoredState before = StoredState::of(session);

    arm("/security/signin");
    ASSERT_TRUE(session.click("name=loginScreen > name=logInButton")) << describeWindow(session);
    ASSERT_TRUE(E2eSession::waitUntil([&] { return requestsTo("/security/signin") >= 1; })) << describeWindow(session);
    if (isHang())
    {
        // While it waits the page offers no way out, not even Escape.
        ASSERT_TRUE(session.pressKey("Escape"));
        QThread::msleep(500);
        EXPECT_TRUE(session.find("name=loginScreen").isValid()) << "Escape left the page while it waited";
    }
    const QString banner = "name=loginScreen > name=validationWidget > class=StyledText";
    EXPECT_TRUE(E2eSession::waitUntil([&] { return session.textOf(banner) == GetParam().logInMessage; },
        silenceLimitMs + E2eSession::screenWaitMs))
        << session.textOf(banner).toStdString() << "\n" << describeWindow(session);
    session.screenshot(shotName("log-in"));

    clearFaults();
    if (isHang())
    {
        // The server's late answer reaches nobody: the program gave the request up.
        QThread::msleep(2000);
        EXPECT_TRUE(session.find("name=loginScreen").isValid()) << describeWindow(session);
    }
    EXPECT_EQ(rowsIn("users"), 0) << "nobody is signed in";
    before.expectKeptIn(StoredState::of(session));
    EXPECT_TRUE(session.programRunning());

    ASSERT_TRUE(session.click("name=loginScreen > name=logInButton")) << describeWindow(session);
    EXPECT_TRUE(session.waitUntilGone("name=loginScreen")) << describeWindow(session);
    EXPECT_TRUE(E2eSession::waitUntil([&] {
        return rowsIn("users") == 1;
    })) << "the next try signs the user in";
}

// A course level's song meets the fault while it downloads: the start error shows, the level offers its
// buttons again and nothing stored is lost (a late answer opens no run behind the user's back); once the
// server is well again the same button opens the run.
TEST_P(ServerFaultFlow, SongDownloadShowsTheStartErrorKeepsWhatWasStoredAndPlaysOnceTheServerAnswers)
{
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.waitFor("name=mainLayout").isValid()) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, 1));
    const QString perform = "name=ChapterPopoverWidget > name=performButton";
    ASSERT_TRUE(session.waitFor(perform).isValid()) << describeWindow(session);
    const StoredState before = StoredState::of(session);

    const QString song = "/courses/1/chapters/11/basic/midi";
    arm(song);
    ASSERT_TRUE(session.click(perform)) << describeWindow(session);
    ASSERT_TRUE(E2eSession::waitUntil([&] { return requestsTo(song) >= 1; })) << journal() << "\n" << describeWindow(session);
    if (isHang())
    {
        EXPECT_TRUE(session.find("name=LevelLoadingBar").isValid()) << "the level shows its progress while it waits";
    }
    const QString toast = "class=TambrixToastWidget > contains=Could not start";
    EXPECT_TRUE(session.waitFor(toast, silenceLimitMs + E2eSession::screenWaitMs).isValid()) << describeWindow(session);
    EXPECT_EQ(session.textOf(toast), "Could not start song, please try again");
    EXPECT_TRUE(session.waitFor(perform).isValid()) << "the level offers its buttons again\n" << describeWindow(session);
    session.screenshot(shotName("song"));

    clearFaults();
    if (isHang())
        QThread::msleep(2000); // the late answer reaches nobody: the program gave the download up
    EXPECT_FALSE(session.find("name=playAlongScreen").isValid()) << describeWindow(session);
    before.expectKeptIn(StoredState::of(session));

    ASSERT_TRUE(session.click(perform)) << describeWindow(session);
    EXPECT_TRUE(session.waitFor("name=playAlongScreen").isValid()) << "the next try opens the run\n" << describeWindow(session);
    expectTheRunsRealKit(session);
    session.screenshot(shotName("song-retried"));
}

INSTANTIATE_TEST_SUITE_P(EveryFault, ServerFaultFlow, testing::ValuesIn(serverFaults),
    [](const testing::TestParamInfo<ServerFault>& info) { return std::string(info.param.name); });

} // namespace
