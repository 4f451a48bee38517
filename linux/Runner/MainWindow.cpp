/*
 * Builds the window and its channel, then passes calls both ways. Requests from the application
 * reach the channel handler, whose signals are connected here to the app delegate or open the
 * Bluetooth window. In the other direction, Escape and the finger-drumming keys become calls on
 * the channel, the latter with the moment of the press. Each resize is stored, and the next window
 * starts from that size.
 */
#include "MainWindow.h"

#include "AppDelegate.h"
#include "BluetoothMidiWindow.h"
#include "HostChannelHandler.h"
#include "Interop/EngineBridge.h"
#include "KeyEventTime.h"
#include "KeyboardLayout.h"
#include "HostPreferences.h"
#include "InProcessMessenger.h"
#include "MethodChannel.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
// Set by the constructor and cleared by the destructor; the window owns the object, so this
// pointer must not outlive it.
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
    // Width and height fall back separately, 0 meaning that none is stored. The minimum set above
    // still applies: a stored 600 by 900 opens as 831 by 900.
    resize(storedWidth > 0 ? storedWidth : defaultWidth, storedHeight > 0 ? storedHeight : defaultHeight);

    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(239, 239, 239));
    setPalette(background);
    setAutoFillBackground(true);

    methodChannel = std::make_unique<tambrix::MethodChannel>(messenger.hostSide(), "com.tambrix");
    sharedChannel = methodChannel.get();
    // The handler keeps a reference to the channel, so the channel has to be made first, and its
    // member is declared first so that it is destroyed last.
    handler = std::make_unique<HostChannelHandler>(*methodChannel);
    connect(handler.get(), &HostChannelHandler::playStateChanged, this, [this](const QString& method) {
        // Tested at each signal, because the delegate is set only after construction and calls may
        // arrive before that.
        if (appDelegate != nullptr)
            appDelegate->applyPlayState(method);
    });
    connect(handler.get(), &HostChannelHandler::menuTitlesChanged, this, [this](const QHash<QString, QString>& titles) {
        if (appDelegate != nullptr)
            appDelegate->applyTitles(titles);
    });
    connect(handler.get(), &HostChannelHandler::bluetoothMidiWindowRequested, this, [this] {
        auto* bluetoothWindow = new BluetoothMidiWindow(this);
        // Each request makes a new window; without this attribute the closed ones would pile up as
        // children of the main window.
        bluetoothWindow->setAttribute(Qt::WA_DeleteOnClose);
        bluetoothWindow->show();
    });
    keyRow = QString::fromUtf8(KeyboardLayout::usKeyRow);
}

void MainWindow::setAppDelegate(AppDelegate* delegate) { appDelegate = delegate; }

void MainWindow::updateKeyboard(int keyboardId) { keyRow = KeyboardLayout::keyRowForId(keyboardId); }

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        // Escape stops a run only while one is on screen; at other times it keeps its usual
        // meaning in the base class.
        if (appDelegate != nullptr && appDelegate->isRunOnScreen() && channel() != nullptr)
        {
            channel()->invokeMethod("menuInvoked", tambrix::EncodableMap { { "args", "stop" } });
            event->accept();
            return;
        }
        QMainWindow::keyPressEvent(event);
        return;
    }

    const QString characters = fingerDrummingCharacters(*event);
    // Keys that are not for drumming must reach the base class, or the window would swallow them.
    if (characters.isEmpty() || !handler->fingerDrummingEnabled() || channel() == nullptr)
    {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The hit is judged at the moment of the key, not when the event loop reached it.
    const auto pressedAt = KeyEventTime::pressedAt(event->timestamp(), std::chrono::steady_clock::now());
    // On the steady clock: a key handled at 5000 ms with the stamp 4988 is reported as pressed at
    // 4988 ms, while a stamp more than a second old gives the 5000 ms.
    const std::int64_t pressedAtNs
        = std::chrono::duration_cast<std::chrono::nanoseconds>(pressedAt.time_since_epoch()).count();
    // Handled within this call where nothing waits before it, so the pad sounds without a turn of the loop;
    // an audio block beginning meanwhile waits for its note-on.
    const PadTriggerGate::Opening keyOnItsWay(EngineBridge::instance().padTriggerGate());
    // keyOnItsWay lives until the function returns and so spans this whole call; as an unnamed
    // temporary it would be gone before the call began.
    channel()->invokeMethodAtOnce("keyboardMac",
        tambrix::EncodableMap { { "value", characters.toStdString() }, { "pressedAt", pressedAtNs } });
    event->accept();
}

QString MainWindow::fingerDrummingCharacters(const QKeyEvent& event) const
{
    // The physical key decides where the platform tells it, so every layout plays the same pads; the key's
    // character is the one the current layout's row holds at that place.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // With the row of id 1, key code 14 has position 0 and gives "(". With Shift or Ctrl held this
    // step is skipped and the typed text decides.
    if (modifiers == Qt::NoModifier)
        if (const auto position = KeyboardLayout::positionForKeyCode(event.nativeScanCode()))
            if (*position < keyRow.size())
                return keyRow.mid(*position, 1);

    // Otherwise the typed characters, compared whole with the row's.
    const QString text = event.text();
    if (text.isEmpty())
        return {};
    // The comparison heeds case: Shift and R type "R", which the U.S. row does not hold, so
    // nothing is sent.
    for (const QChar character : text)
        if (keyRow.contains(character))
            return text;
    return {};
}

MainWindow::~MainWindow()
{
    // A window made later may have put its own channel here, and that one must stay.
    if (sharedChannel == methodChannel.get())
        sharedChannel = nullptr;
    // The handler is destroyed before the channel, so the function that points to it is removed
    // while both still exist.
    methodChannel->setMethodCallHandler({});
}

tambrix::MethodChannel* MainWindow::channel() { return sharedChannel; }

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    preferences.setInteger("previousWidth", event->size().width());
    preferences.setInteger("previousHeight", event->size().height());
}
