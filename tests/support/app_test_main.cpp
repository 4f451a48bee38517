// Main of the application's tests: a widget application, offscreen unless told otherwise.
#include "EventLoopWait.h"
#include "TestOutputFolder.h"

#include <QApplication>
#include <QDir>
#include <gmock/gmock.h>

namespace {

// Each test runs in a process of its own, which ends right after it. What the event loop still owes the test
// at its end (an engine call's queued reply, the resumption of a coroutine whose page closed with the test's
// window, a deleteLater) runs first, as it would in the program, instead of being thrown away at the exit
// with the coroutine frames waiting on it.
class FinishPostedWork : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { tambrix::test::deliverPostedWork(); }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // What a test keeps for a look (screenshots, artefacts/...) is written by relative paths: into the test's own
    // folder, never the build tree it was started in.
    QDir::setCurrent(tambrix::test::testOutputFolder());
    QApplication::setApplicationName("Tambrix");
    QApplication::setOrganizationName("Tambrix");
    ::testing::UnitTest::GetInstance()->listeners().Append(new FinishPostedWork);
    return RUN_ALL_TESTS();
}
