#include "AppDelegate.h"

#include "KeyboardLayout.h"
#include "MainWindow.h"
#include "MethodChannel.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

AppDelegate::AppDelegate(MainWindow& mainWindow, const KeyboardLayoutSource& layoutSource)
    : window(mainWindow), layouts(layoutSource)
{
    buildMenus(*window.menuBar());
    applyPlayState("stopPlayingSong");

    reportedKeyboardId = getKeyboardId();
    window.updateKeyboard(reportedKeyboardId);
    layoutPoll.setInterval(layoutPollMs);
    connect(&layoutPoll, &QTimer::timeout, this, &AppDelegate::checkKeyboardLayout);
    layoutPoll.start();

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
    });
}

void AppDelegate::buildMenus(QMenuBar& bar)
{
    QMenu* app = bar.addMenu("&Tambrix");
    preferencesMenuItem = addCommand(*app, "Preferences…", "preferencesPressed", "preferences",
                                     QKeySequence::Preferences);
    app->addSeparator();
    QAction* quit = app->addAction("Quit Tambrix");
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, &window, &QWidget::close);

    QMenu* song = bar.addMenu("&Song");
    pausePlayMenuItem = addCommand(*song, "Pause", "pausePlayPressed", "pause play", QKeySequence(Qt::Key_Space));
    restartMenuItem = addCommand(*song, "Restart", "restartPressed", "restart", QKeySequence(Qt::CTRL | Qt::Key_R));
    song->addSeparator();
    nextSectionMenuItem = addCommand(*song, "Next Section", "nextSectionPressed", "next section",
                                     QKeySequence(Qt::CTRL | Qt::Key_Right));
    previousSectionMenuItem = addCommand(*song, "Previous Section", "previousSectionPressed", "previous section",
                                         QKeySequence(Qt::CTRL | Qt::Key_Left));
    metronomeMenuItem = addCommand(*song, "Metronome", "toggleMetronomePressed", "toggle metronome",
                                   QKeySequence(Qt::CTRL | Qt::Key_M));
    song->addSeparator();
    openVolumeSettingsMenuItem = addCommand(*song, "Volume Settings…", "openVolumeSettingsPressed",
                                            "open volume settings", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    openTempoSettingsMenuItem = addCommand(*song, "Tempo Settings…", "openTempoSettingsPressed", "open tempo settings",
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    openSectionSettingsMenuItem = addCommand(*song, "Section Settings…", "openSectionSettingsPressed",
                                             "open section settings", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    QMenu* help = bar.addMenu("&Help");
    addCommand(*help, "Contact Support…", "sendEmailPressed", "send email", {});
    addCommand(*help, "Open Account…", "openAccountPressed", "open account", {});
}

QAction* AppDelegate::addCommand(QMenu& menu, const QString& title, const QString& actionName, const QString& command,
                                 const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(title);
    action->setObjectName(actionName);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // The window owns the shortcuts, so they work wherever the focus is inside it.
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    connect(action, &QAction::triggered, this, [this, command] { sendMenuCommand(command); });
    return action;
}

void AppDelegate::sendMenuCommand(const QString& command)
{
    if (auto* channel = MainWindow::channel())
        channel->invokeMethod("menuInvoked", tambrix::EncodableMap { { "args", command.toStdString() } });
}

bool AppDelegate::isRunOnScreen() const { return pausePlayMenuItem && pausePlayMenuItem->isEnabled(); }

void AppDelegate::applyPlayState(const QString& method)
{
    auto enable = [](const QPointer<QAction>& item, bool enabled) {
        if (item)
            item->setEnabled(enabled);
    };
    auto title = [](const QPointer<QAction>& item, const QString& text) {
        if (item)
            item->setText(text);
    };
    const QPointer<QAction> practiceItems[] = { nextSectionMenuItem, previousSectionMenuItem,
                                                openVolumeSettingsMenuItem, openTempoSettingsMenuItem,
                                                openSectionSettingsMenuItem };

    if (method == "startPerformanceMode" || method == "startPracticeMode")
    {
        const bool practice = method == "startPracticeMode";
        enable(pausePlayMenuItem, true);
        title(pausePlayMenuItem, "Pause");
        for (const auto& item : practiceItems)
            enable(item, practice);
        enable(metronomeMenuItem, true);
        enable(restartMenuItem, true);
        enable(preferencesMenuItem, false);
    }
    else if (method == "stopPlayingSong")
    {
        enable(pausePlayMenuItem, false);
        for (const auto& item : practiceItems)
            enable(item, false);
        enable(metronomeMenuItem, false);
        enable(restartMenuItem, false);
        enable(preferencesMenuItem, true);
    }
    else if (method == "pausedSong")
        title(pausePlayMenuItem, "Resume");
    else if (method == "resumedSong")
        title(pausePlayMenuItem, "Pause");
}

int AppDelegate::getKeyboardId() const { return KeyboardLayout::idForXkbLayout(layouts.currentLayout()); }

void AppDelegate::applicationDidBecomeActive()
{
    if (auto* channel = MainWindow::channel())
        channel->invokeMethod("applicationDidBecomeActive", tambrix::EncodableMap {});
    reportKeyboard();
}

void AppDelegate::checkKeyboardLayout()
{
    if (getKeyboardId() != reportedKeyboardId)
        reportKeyboard();
}

void AppDelegate::reportKeyboard()
{
    reportedKeyboardId = getKeyboardId();
    if (auto* channel = MainWindow::channel())
        channel->invokeMethod("keyboardChanged", tambrix::EncodableMap { { "keyboard", int32_t { reportedKeyboardId } } });
    window.updateKeyboard(reportedKeyboardId);
}
