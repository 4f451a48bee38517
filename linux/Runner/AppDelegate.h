#pragma once

#include <QHash>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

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
    // Titles by item name (the menus' and actions' object names, "pause" and "resume" for the play/pause
    // item); names it does not know and empty titles are ignored. Until the application sends its own, the
    // titles are English.
    void applyTitles(const QHash<QString, QString>& given);
    QString titleOf(const QString& itemName) const;
    int getKeyboardId() const;

    // Sends "applicationDidBecomeActive", then the layout, and updates the key row.
    void applicationDidBecomeActive();
    // Looks at the layout now; reports it when it changed.
    void checkKeyboardLayout();

private:
    void buildMenus(QMenuBar& bar);
    QAction* addCommand(QMenu& menu, const QString& actionName, const QString& command, const QKeySequence& shortcut);
    void sendMenuCommand(const QString& command);
    void reportKeyboard();

    MainWindow& window;
    const KeyboardLayoutSource& layouts;
    QTimer layoutPoll;
    int reportedKeyboardId = 0;
    QHash<QString, QString> titles;
    std::vector<QPointer<QMenu>> menus;
    bool songPaused = false;
};
