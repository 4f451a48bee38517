// The double a test starts ends with the test, however the test ends.
#include "AccountServerProcess.h"

#include "EventLoopWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <gtest/gtest.h>

namespace {

constexpr const char* helperVariable = "TAMBRIX_TEST_DOUBLE_HOLDER";

// A process that is gone or a zombie no one has reaped yet: neither serves anything.
bool processEnded(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("State:"))
            return line.contains("Z (zombie)") || line.contains("X (dead)");
    return true;
}

} // namespace

// Run only as the holder the next test starts: starts a double, names its process and waits to be killed.
TEST(AccountServerProcessHolder, StartsADoubleAndWaits)
{
    if (qEnvironmentVariableIsEmpty(helperVariable))
        GTEST_SKIP() << "run by AccountServerProcess.EndsWhenTheTestIsKilled";
    AccountServerProcess server;
    ASSERT_TRUE(server.isRunning());
    std::printf("double %lld\n", static_cast<long long>(server.processId()));
    std::fflush(stdout);
    std::getchar();  // the killed test never gets past this
}

TEST(AccountServerProcess, EndsWhenTheTestIsKilled)
{
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(helperVariable, "1");
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=AccountServerProcessHolder.StartsADoubleAndWaits"});
    ASSERT_TRUE(holder.waitForStarted(30000));
    QByteArray out;
    qint64 doublePid = 0;
    ASSERT_TRUE(tambrix::test::runMainLoopUntil(
        [&] {
            holder.waitForReadyRead(100);
            out += holder.readAllStandardOutput();
            const qsizetype at = out.indexOf("double ");
            const qsizetype end = out.indexOf('\n', at);
            if (at < 0 || end < 0)
                return false;
            doublePid = out.mid(at + 7, end - at - 7).toLongLong();
            return true;
        },
        60000))
        << out.toStdString();
    ASSERT_GT(doublePid, 0);
    ASSERT_FALSE(processEnded(doublePid));

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_TRUE(tambrix::test::runMainLoopUntil([&] { return processEnded(doublePid); }, 30000))
        << "the double outlived the test that started it";
    if (!processEnded(doublePid))
        ::kill(static_cast<pid_t>(doublePid), SIGKILL);
}
