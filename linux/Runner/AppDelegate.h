#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class MainWindow;
class KeyboardLayoutSource;
class QAction;
class QMenuBar;

// The application's menu bar and its life: every menu command becomes a "menuInvoked" call, the run's
// items follow the application's play-state calls, and the keyboard layout and the application's
// activation are reported to the application.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    // How often the layout is looked at: the X server tells no one when the user switches layouts.
    static constexpr int layoutPollMs = 500;

    AppDelegate(MainWindow& window, const KeyboardLayoutSource& layouts);

    // The outlets of the menu items that change with the run.
    QPointer<QAction> pausePlayMenuItem;
    QPointer<QAction> nextSectionMenuItem;
    QPointer<QAction> previousSectionMenuItem;
    QPointer<QAction> metronomeMenuItem;
    QPointer<QAction> openVolumeSettingsMenuItem;
    QPointer<QAction> openTempoSettingsMenuItem;
    QPointer<QAction> openSectionSettingsMenuItem;
    QPointer<QAction> preferencesMenuItem;
    QPointer<QAction> restartMenuItem;

    // A run is on screen while the play/pause item is enabled.
    bool isRunOnScreen() const;

    void applyPlayState(const QString& method);
    int getKeyboardId() const;

    // Sends "applicationDidBecomeActive", then the layout, and updates the key row.
    void applicationDidBecomeActive();
    // Looks at the layout now; reports it when it changed.
    void checkKeyboardLayout();

private:
    void buildMenus(QMenuBar& bar);
    QAction* addCommand(class QMenu& menu, const QString& title, const QString& actionName, const QString& command,
                        const QKeySequence& shortcut);
    void sendMenuCommand(const QString& command);
    void reportKeyboard();

    MainWindow& window;
    const KeyboardLayoutSource& layouts;
    QTimer layoutPoll;
    int reportedKeyboardId = 0;
};
