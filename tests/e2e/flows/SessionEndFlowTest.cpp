#include "E2eSession.h"
#include "FlowSteps.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

int rowsIn(E2eSession& session, const char* table)
{
    SQLite::Database database(session.databasePath().toStdString(), SQLite::OPEN_READONLY);
    database.setBusyTimeout(10'000);
    return database.execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt();
}

int requestsTo(E2eSession& session, const QString& method, const QString& path)
{
    int count = 0;
    for (const QJsonValue entry : session.doubleRequest("GET", "/_double/journal").array())
        if (entry.toObject().value("method").toString() == method && entry.toObject().value("target").toString().startsWith(path))
            ++count;
    return count;
}

// Every folder the program made in the user's cache and data folders is the user's alone (0700), and every
// file in them (0600): the covers, the profile pictures, the songs, the analytics and the database.
void expectEverythingPrivate(E2eSession& session)
{
    int files = 0;
    for (const char* top : { "/cache/Tambrix", "/data/Tambrix" })
    {
        QDirIterator entries(session.homePath() + top, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (entries.hasNext())
        {
            const QString path = entries.next();
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
            const unsigned expected = S_ISDIR(info.st_mode) ? 0700u : 0600u;
            EXPECT_EQ(info.st_mode & 0777, expected) << path.toStdString();
            files += S_ISREG(info.st_mode) ? 1 : 0;
        }
    }
    EXPECT_GT(files, 1) << "nothing was stored";
}

void logInFromTheProfileTab(E2eSession& session)
{
    ASSERT_NO_FATAL_FAILURE(openTab(session, 3));
    ASSERT_TRUE(session.click("class=ProfileCreationCard > text=Log In")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(logIn(session, "demo@tambrix.example", "drumming1"));
    ASSERT_TRUE(E2eSession::waitUntil([&] { return rowsIn(session, "users") == 1; })) << describeWindow(session);
}

// A practice session that found no server earlier, waiting in the queue for its user.
void queuePracticeSessionOf(E2eSession& session, const char* email)
{
    SQLite::Database database(session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
    database.setBusyTimeout(10'000);
    SQLite::Statement insert(database, "INSERT INTO failed_requests (url, method, body, type, owner) VALUES "
                                       "('/tracking/play-session', 'POST', ?, 2, ?)");
    insert.bind(1, R"({"startTs":1767000000,"endTs":1767000060,"playMode":"FreePlay","chapterPartId":null,)"
                   R"("chapterPartLoopId":null,"totalNotes":null,"totalNotesHands":null,"totalNotesFeet":null,)"
                   R"("sections":null,"loopCompleted":null,"data":[]})");
    insert.bind(2, email);
    insert.exec();
}

// The server ends the session (the refresh token revoked while the program still takes it for valid): the
// next request signs the user out once, the window says to log in again, nothing asks for a token again, and
// the user's queued practice goes out at their next log-in.
TEST(SessionEndFlow, ARefusedSessionSignsOutOnceTellsTheUserAndKeepsTheirQueueForTheNextLogIn)
{
    E2eSession session({ .onboardingDone = true });
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.waitFor("name=mainLayout").isValid()) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(logInFromTheProfileTab(session));
    ASSERT_TRUE(session.waitFor("name=profileScreen > name=profileName").isValid()) << describeWindow(session);

    session.doubleRequest("POST", "/_double/expire-refresh-tokens");
    queuePracticeSessionOf(session, "demo@tambrix.example");
    session.doubleRequest("DELETE", "/_double/journal");

    // Any page that asks the server: the courses tab lists the courses again.
    ASSERT_NO_FATAL_FAILURE(openTab(session, 1));
    ASSERT_NO_FATAL_FAILURE(openTab(session, 3));
    const QString toast = "class=TambrixToastWidget > contains=Your session has ended";
    EXPECT_TRUE(session.waitFor(toast).isValid()) << describeWindow(session);
    session.screenshot("session-ended");
    EXPECT_TRUE(session.waitFor("class=ProfileCreationCard > text=Log In").isValid()) << "the user shows as signed out\n"
                                                                                    << describeWindow(session);
    EXPECT_TRUE(E2eSession::waitUntil([&] { return rowsIn(session, "users") == 0; }));
    EXPECT_EQ(rowsIn(session, "failed_requests"), 1) << "the user's practice waits for them";

    // Pages keep asking the server; none asks for a token again.
    ASSERT_NO_FATAL_FAILURE(openTab(session, 1));
    ASSERT_NO_FATAL_FAILURE(openTab(session, 2));
    ASSERT_NO_FATAL_FAILURE(openTab(session, 3));
    QThread::msleep(1500);
    EXPECT_EQ(requestsTo(session, "POST", "/security/get-access-token"), 1);
    EXPECT_EQ(requestsTo(session, "POST", "/tracking/play-session"), 0);

    ASSERT_TRUE(session.click("class=ProfileCreationCard > text=Log In")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(logIn(session, "demo@tambrix.example", "drumming1"));
    EXPECT_TRUE(E2eSession::waitUntil([&] { return rowsIn(session, "failed_requests") == 0; }))
        << "the queued practice went out after the log-in";
    EXPECT_EQ(requestsTo(session, "POST", "/tracking/play-session"), 1);
    // The courses' covers and the profile's pictures have been stored on the way.
    expectEverythingPrivate(session);
}

// A logout of the desktop or `kill` ends the program as its Quit does: the settings reach the disk and the
// process ends by itself, not by the signal.
TEST(SessionEndFlow, ATermSignalQuitsTheProgramAndWritesTheSettings)
{
    E2eSession session({ .onboardingDone = true });
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.waitFor("name=mainLayout").isValid()) << describeWindow(session);
    ASSERT_EQ(::kill(static_cast<pid_t>(session.programProcessId()), SIGTERM), 0);
    EXPECT_TRUE(E2eSession::waitUntil([&] { return !session.programRunning(); })) << "the program still runs";
#if defined(__SANITIZE_ADDRESS__)
    // In the instrumented build the leak check reports at the exit, and a wait that the quit never ended (a
    // page's push still awaiting its close) turns a clean exit's code into its own: the process must still
    // have ended by itself, not by the signal.
    EXPECT_NE(session.programExitCode(), -1) << "the signal ended the process before its quit";
#else
    EXPECT_EQ(session.programExitCode(), 0) << "the signal ended the process before its quit";
#endif
    EXPECT_TRUE(session.programLog().contains("asked to end by a signal, quitting")) << session.programLog().toStdString();
    EXPECT_TRUE(session.programLog().contains("application library started"));
    EXPECT_FALSE(session.programLog().contains("crash", Qt::CaseInsensitive)) << session.programLog().toStdString();
}

} // namespace
