#include "E2eSession.h"
#include "FlowSteps.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

int signInRequests(E2eSession& session)
{
    int count = 0;
    for (const QJsonValue entry : session.doubleRequest("GET", "/_double/journal").array())
        if (entry.toObject().value("target").toString().startsWith("/security/signin"))
            ++count;
    return count;
}

void armFault(E2eSession& session, const QString& kind, int status = 0)
{
    QJsonObject fault { { "path", "/security/signin" }, { "kind", kind }, { "times", -1 } };
    if (status != 0)
        fault.insert("status", status);
    session.doubleRequest("POST", "/_double/faults", QJsonDocument(fault).toJson());
}

// The log-in meets a server error, then a dropped connection, then an answer that never comes: each shows
// its message (or keeps the page waiting) and the page stays usable; once the server is well again the same
// page signs the user in.
TEST(ServerFaultFlow, LogInThroughA500ADropAndAHangThenSignsInOnceTheServerAnswers)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.click("name=introLogIn")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=loginScreen").isValid()) << describeWindow(session);
    for (int field = 0; field < 2; ++field)
    {
        ASSERT_TRUE(session.click(QString("name=loginScreen > class=QLineEdit > index=%1").arg(field)));
        ASSERT_TRUE(session.typeText(field == 0 ? "demo@tambrix.example" : "drumming1"));
    }

    struct Case
    {
        const char* kind;
        int status;
        const char* message;
    };
    const Case cases[] = {
        { "status", 500, "Something went wrong. Please try again later." },
        { "drop", 0, "Can't reach the server, please try again later." },
    };
    int sent = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        session.doubleRequest("DELETE", "/_double/faults");
        armFault(session, c.kind, c.status);
        ASSERT_TRUE(session.click("name=loginScreen > name=logInButton")) << describeWindow(session);
        ++sent;
        ASSERT_TRUE(E2eSession::waitUntil([&] { return signInRequests(session) >= sent; }));
        const QString shown = "name=loginScreen > name=validationWidget > contains=" + QString(c.message).left(12);
        EXPECT_TRUE(session.waitFor(shown).isValid()) << describeWindow(session);
        EXPECT_EQ(session.textOf(shown), c.message);
        session.screenshot(QString("server-fault-log-in-") + c.kind);
        EXPECT_FALSE(QFile::exists(session.databasePath()) && [&] {
            SQLite::Database database(session.databasePath().toStdString());
            return database.tableExists("users") && database.execAndGet("SELECT COUNT(*) FROM users").getInt() > 0;
        }()) << "nobody is signed in";
    }

    // A hang: the page waits, the window answers; when the server lets the request go the user is in.
    session.doubleRequest("DELETE", "/_double/faults");
    armFault(session, "hang");
    ASSERT_TRUE(session.click("name=loginScreen > name=logInButton")) << describeWindow(session);
    ++sent;
    ASSERT_TRUE(E2eSession::waitUntil([&] { return signInRequests(session) >= sent; }));
    EXPECT_TRUE(session.find("name=loginScreen").isValid()) << "the page waits for the answer";
    EXPECT_TRUE(session.programRunning());
    session.screenshot("server-fault-log-in-hang");
    session.doubleRequest("DELETE", "/_double/faults");
    EXPECT_TRUE(session.waitUntilGone("name=loginScreen")) << describeWindow(session);
    EXPECT_TRUE(E2eSession::waitUntil([&] {
        SQLite::Database database(session.databasePath().toStdString());
        return database.execAndGet("SELECT COUNT(*) FROM users WHERE email = 'demo@tambrix.example'").getInt() == 1;
    })) << "the released request signs the user in";
}

} // namespace
