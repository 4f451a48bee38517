// Main of the application's tests: a widget application, offscreen unless told otherwise.
#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tambrix");
    QApplication::setOrganizationName("Tambrix");
    return RUN_ALL_TESTS();
}
