/*
 * Builds the main window's menu bar and links it to the application over the method channel. Menu
 * commands other than Quit go out as "menuInvoked" calls, while applyPlayState and applyTitles
 * change the items that buildMenus created. The enabled state of the play/pause item doubles as
 * the record of whether a run is on screen. A timer and the activation signal both lead to
 * reportKeyboard, which gives the layout's id to the application and the window.
 */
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
    // The items exist only after this call. applyPlayState skips null items, so in the other order
    // it would disable nothing, and since new actions start enabled, isRunOnScreen would be true
    // with no song playing.
    buildMenus(*window.menuBar());
    applyPlayState("stopPlayingSong");

    // The first id goes to the window only. checkKeyboardLayout stays quiet while the id is
    // unchanged, so the application gets it with the next activation.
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

namespace {

// The titles until the application sends its own in the interface language.
QHash<QString, QString> englishTitles()
{
    return {
        { "applicationMenu", "Tambrix" },
        { "preferencesPressed", "Preferences…" },
        { "quit", "Quit Tambrix" },
        { "songMenu", "Song" },
        { "pause", "Pause" },
        { "resume", "Resume" },
        { "restartPressed", "Restart" },
        { "nextSectionPressed", "Next Section" },
        { "previousSectionPressed", "Previous Section" },
        { "toggleMetronomePressed", "Metronome" },
        { "openVolumeSettingsPressed", "Volume Settings…" },
        { "openTempoSettingsPressed", "Tempo Settings…" },
        { "openSectionSettingsPressed", "Section Settings…" },
        { "helpMenu", "Help" },
        { "sendEmailPressed", "Contact Support…" },
        { "openAccountPressed", "Open Account…" },
    };
}

} // namespace

// Menus and actions are created without text; their object names are the keys by which applyTitles
// finds the titles at the end. An item added here needs an entry in englishTitles or it stays
// blank, except play/pause, which has two titles of its own.
void AppDelegate::buildMenus(QMenuBar& bar)
{
    // Filled first because applyTitles accepts only names already in this table: its keys are also
    // the list of titles that can be replaced.
    titles = englishTitles();
    QMenu* app = bar.addMenu(QString());
    app->setObjectName("applicationMenu");
    preferencesMenuItem = addCommand(*app, "preferencesPressed", "preferences", QKeySequence::Preferences);
    app->addSeparator();
    QAction* quit = app->addAction(QString());
    quit->setObjectName("quit");
    quit->setShortcut(QKeySequence::Quit);
    // Quit bypasses addCommand: it closes the window directly and sends no "menuInvoked" call.
    connect(quit, &QAction::triggered, &window, &QWidget::close);

    QMenu* song = bar.addMenu(QString());
    song->setObjectName("songMenu");
    pausePlayMenuItem = addCommand(*song, "pausePlayPressed", "pause play", QKeySequence(Qt::Key_Space));
    restartMenuItem = addCommand(*song, "restartPressed", "restart", QKeySequence(Qt::CTRL | Qt::Key_R));
    song->addSeparator();
    nextSectionMenuItem = addCommand(*song, "nextSectionPressed", "next section", QKeySequence(Qt::CTRL | Qt::Key_Right));
    previousSectionMenuItem
        = addCommand(*song, "previousSectionPressed", "previous section", QKeySequence(Qt::CTRL | Qt::Key_Left));
    metronomeMenuItem = addCommand(*song, "toggleMetronomePressed", "toggle metronome", QKeySequence(Qt::CTRL | Qt::Key_M));
    song->addSeparator();
    openVolumeSettingsMenuItem = addCommand(*song, "openVolumeSettingsPressed", "open volume settings",
                                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    openTempoSettingsMenuItem = addCommand(*song, "openTempoSettingsPressed", "open tempo settings",
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    openSectionSettingsMenuItem = addCommand(*song, "openSectionSettingsPressed", "open section settings",
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    QMenu* help = bar.addMenu(QString());
    help->setObjectName("helpMenu");
    addCommand(*help, "sendEmailPressed", "send email", {});
    addCommand(*help, "openAccountPressed", "open account", {});
    menus = { app, song, help };
    applyTitles({});
}

void AppDelegate::applyTitles(const QHash<QString, QString>& given)
{
    for (auto it = given.begin(); it != given.end(); ++it)
        if (titles.contains(it.key()) && !it.value().isEmpty())
            titles.insert(it.key(), it.value());
    for (const QPointer<QMenu>& menu : menus)
    {
        if (!menu)
            continue;
        // The menu's first letter opens it with Alt, in every language; a literal ampersand stays one.
        QString title = titles.value(menu->objectName());
        // For example "R&B" becomes "R&&B" and then "&R&&B", which shows as R&B with R as the Alt
        // letter.
        title.replace("&", "&&");
        menu->setTitle("&" + title);
        for (QAction* action : menu->actions())
            if (titles.contains(action->objectName()))
                action->setText(titles.value(action->objectName()));
    }
    // The loop above passes over this item, as "pausePlayPressed" is not a title key. Choosing by
    // songPaused keeps "resume" in place when new titles arrive during a pause.
    if (pausePlayMenuItem)
        pausePlayMenuItem->setText(titles.value(songPaused ? "resume" : "pause"));
}

QString AppDelegate::titleOf(const QString& itemName) const { return titles.value(itemName); }

QAction* AppDelegate::addCommand(QMenu& menu, const QString& actionName, const QString& command,
                                 const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(QString());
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

// Turns a play-state call into enabled items and the play/pause title. A name that matches no
// branch changes nothing.
void AppDelegate::applyPlayState(const QString& method)
{
    auto enable = [](const QPointer<QAction>& item, bool enabled) {
        if (item)
            item->setEnabled(enabled);
    };
    const auto showPaused = [this](bool paused) {
        songPaused = paused;
        if (pausePlayMenuItem)
            pausePlayMenuItem->setText(titles.value(paused ? "resume" : "pause"));
    };
    const QPointer<QAction> practiceItems[] = { nextSectionMenuItem, previousSectionMenuItem,
                                                openVolumeSettingsMenuItem, openTempoSettingsMenuItem,
                                                openSectionSettingsMenuItem };

    if (method == "startPerformanceMode" || method == "startPracticeMode")
    {
        // Both modes share this branch. "startPracticeMode" enables the section and settings
        // items; "startPerformanceMode" disables them, even if a practice run had just enabled
        // them.
        const bool practice = method == "startPracticeMode";
        enable(pausePlayMenuItem, true);
        // A run begins unpaused. "stopPlayingSong" leaves songPaused alone, so a song stopped
        // while paused keeps the "resume" title on its disabled item until this line resets it.
        showPaused(false);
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
        showPaused(true);
    else if (method == "resumedSong")
        showPaused(false);
}

int AppDelegate::getKeyboardId() const { return KeyboardLayout::idForXkbLayout(layouts.currentLayout()); }

void AppDelegate::applicationDidBecomeActive()
{
    if (auto* channel = MainWindow::channel())
        channel->invokeMethod("applicationDidBecomeActive", tambrix::EncodableMap {});
    // Called without comparing ids, unlike the timer's path, so an activation repeats the layout
    // even when it has not changed.
    reportKeyboard();
}

void AppDelegate::checkKeyboardLayout()
{
    if (getKeyboardId() != reportedKeyboardId)
        reportKeyboard();
}

void AppDelegate::reportKeyboard()
{
    // Stored so that the next poll compares with this id; otherwise one layout switch would be
    // reported again at every poll.
    reportedKeyboardId = getKeyboardId();
    if (auto* channel = MainWindow::channel())
        channel->invokeMethod("keyboardChanged", tambrix::EncodableMap { { "keyboard", int32_t { reportedKeyboardId } } });
    window.updateKeyboard(reportedKeyboardId);
}
