#pragma once

#include <QMainWindow>

#include <memory>

class AppDelegate;
class HostPreferences;
class HostChannelHandler;
namespace tambrix {
class InProcessMessenger;
class MethodChannel;
}

// The one main window: remembers its size, hosts the application's view, and owns the method channel
// "com.tambrix" through which the window and the application call each other.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int defaultWidth = 831;
    static constexpr int defaultHeight = 751;

    MainWindow(tambrix::InProcessMessenger& messenger, HostPreferences& preferences);
    ~MainWindow() override;

    // The channel, shared by the whole process; null while no window exists.
    static tambrix::MethodChannel* channel();

    QWidget* applicationView() const { return view; }
    HostChannelHandler& channelHandler() const { return *handler; }

    // The delegate whose menu follows the play state and whose play/pause item tells whether a run is on.
    void setAppDelegate(AppDelegate* delegate);

    // The finger-drumming key row of the layout with this id.
    void updateKeyboard(int keyboardId);
    const QString& keyboardLayout() const { return keyRow; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text to send for a finger-drumming key, empty for any other key.
    QString fingerDrummingCharacters(const QKeyEvent& event) const;

    HostPreferences& preferences;
    QWidget* view = nullptr;
    std::unique_ptr<tambrix::MethodChannel> methodChannel;
    std::unique_ptr<HostChannelHandler> handler;
    AppDelegate* appDelegate = nullptr;
    QString keyRow;
};
