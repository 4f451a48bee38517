#include "MainWindow.h"

#include "HostChannelHandler.h"
#include "HostPreferences.h"
#include "InProcessMessenger.h"
#include "MethodChannel.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
tambrix::MethodChannel* sharedChannel = nullptr;
}

MainWindow::MainWindow(tambrix::InProcessMessenger& messenger, HostPreferences& hostPreferences)
    : preferences(hostPreferences)
{
    const int storedWidth = preferences.integer("previousWidth");
    const int storedHeight = preferences.integer("previousHeight");

    view = new QWidget(this);
    view->setObjectName("applicationView");
    view->setLayout(new QVBoxLayout);
    view->layout()->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(view);

    setWindowTitle("Tambrix");
    setMinimumSize(defaultWidth, defaultHeight);
    resize(storedWidth > 0 ? storedWidth : defaultWidth, storedHeight > 0 ? storedHeight : defaultHeight);

    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(239, 239, 239));
    setPalette(background);
    setAutoFillBackground(true);

    methodChannel = std::make_unique<tambrix::MethodChannel>(messenger.hostSide(), "com.tambrix");
    sharedChannel = methodChannel.get();
    handler = std::make_unique<HostChannelHandler>(*methodChannel);
}

MainWindow::~MainWindow()
{
    if (sharedChannel == methodChannel.get())
        sharedChannel = nullptr;
    methodChannel->setMethodCallHandler({});
}

tambrix::MethodChannel* MainWindow::channel() { return sharedChannel; }

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    preferences.setInteger("previousWidth", event->size().width());
    preferences.setInteger("previousHeight", event->size().height());
}
