/*
 * Covers the main window's stored size, the state and titles of its menu, and the texts its menu
 * items send. Calls from the application go in through callHost, and their effect is read directly
 * from the delegate's menu items. Menu commands go the other way, from a triggered action to a
 * call in the fixture's list. The window remembers the run state between calls, so the order of
 * start, pause and stop calls within a test matters.
 */
#include "HostChannelHandler.h"
#include "HostShellFixture.h"

#include <QAction>
#include <QMenuBar>

using tambrix::EncodableMap;
using tambrix::EncodableValue;
using tambrix::MethodReply;

using MainWindowTest = HostShellFixture;

TEST_F(MainWindowTest, OpensAtDefaultSizeThenAtTheStoredSize)
{
    // The settings folder is new and empty, so there is no stored size and the window takes its
    // default, which is also its minimum.
    EXPECT_EQ(window->size(), QSize(831, 751));
    EXPECT_EQ(window->minimumSize(), QSize(831, 751));

    window->resize(1200, 900);
    EXPECT_EQ(preferences->integer("previousWidth"), 1200);
    EXPECT_EQ(preferences->integer("previousHeight"), 900);

    // The window refers to the preferences object, so it has to go before that object is replaced.
    // The settings folder stays, and the new object finds 1200 by 900 there.
    destroyWindow();
    preferences = std::make_unique<HostPreferences>(); // as after a restart
    createWindow();
    EXPECT_EQ(window->size(), QSize(1200, 900));
}

TEST_F(MainWindowTest, PlayStateCallsDriveTheMenu)
{
    EXPECT_FALSE(delegate->pausePlayMenuItem->isEnabled());
    EXPECT_TRUE(delegate->preferencesMenuItem->isEnabled());

    EXPECT_EQ(callHost("startPerformanceMode").value, EncodableValue(true));
    EXPECT_TRUE(delegate->pausePlayMenuItem->isEnabled());
    EXPECT_EQ(delegate->pausePlayMenuItem->text(), "Pause");
    // A performance run leaves the section and tempo items off, while the practice run below turns
    // the section items on.
    EXPECT_FALSE(delegate->nextSectionMenuItem->isEnabled());
    EXPECT_FALSE(delegate->openTempoSettingsMenuItem->isEnabled());
    EXPECT_TRUE(delegate->metronomeMenuItem->isEnabled());
    EXPECT_TRUE(delegate->restartMenuItem->isEnabled());
    EXPECT_FALSE(delegate->preferencesMenuItem->isEnabled());

    // Started without a stop in between: the new mode takes over from the running one.
    callHost("startPracticeMode");
    EXPECT_TRUE(delegate->nextSectionMenuItem->isEnabled());
    EXPECT_TRUE(delegate->openSectionSettingsMenuItem->isEnabled());

    callHost("pausedSong");
    EXPECT_EQ(delegate->pausePlayMenuItem->text(), "Resume");
    // A paused run is still a run, so pausing changes the item's text and leaves the section items
    // enabled.
    EXPECT_TRUE(delegate->nextSectionMenuItem->isEnabled());
    callHost("resumedSong");
    EXPECT_EQ(delegate->pausePlayMenuItem->text(), "Pause");

    callHost("stopPlayingSong");
    EXPECT_FALSE(delegate->pausePlayMenuItem->isEnabled());
    EXPECT_FALSE(delegate->metronomeMenuItem->isEnabled());
    EXPECT_TRUE(delegate->preferencesMenuItem->isEnabled());
}

// The application's language reaches the menu bar: every title it sends, the play/pause item's two as well,
// and a later language replaces them; a malformed call changes nothing.
TEST_F(MainWindowTest, MenuTitlesFollowTheApplicationsLanguage)
{
    QMenuBar* bar = window->menuBar();
    const auto menuTitles = [bar] {
        QStringList shown;
        for (QAction* menu : bar->actions())
            shown << menu->text();
        return shown;
    };
    EXPECT_EQ(menuTitles(), (QStringList { "&Tambrix", "&Song", "&Help" }));

    // The titles are sent without the "&" that marks the shortcut letter, yet "Hilfe" is shown as
    // "&Hilfe". A name the host does not know is passed over and the call still answers true.
    const auto sent = callHost("setMenuTitles",
        EncodableMap { { "songMenu", "Song" }, { "helpMenu", "Hilfe" }, { "pause", "Pause" }, { "resume", "Fortsetzen" },
            { "restartPressed", "Neu starten" }, { "quit", "Tambrix beenden" }, { "unknownItem", "x" } });
    EXPECT_EQ(sent.value, EncodableValue(true));
    EXPECT_EQ(menuTitles(), (QStringList { "&Tambrix", "&Song", "&Hilfe" }));
    EXPECT_EQ(delegate->restartMenuItem->text(), "Neu starten");
    callHost("startPerformanceMode");
    callHost("pausedSong");
    EXPECT_EQ(delegate->pausePlayMenuItem->text(), "Fortsetzen");
    // A map with a single title replaces just that one; the Help menu still reads "&Hilfe" at the
    // end.
    callHost("setMenuTitles", EncodableMap { { "resume", "Reanudar" } });
    EXPECT_EQ(delegate->pausePlayMenuItem->text(), "Reanudar") << "a paused run's item changes with the language";

    // A title that is not a text, or an argument that is not a map, is answered with false.
    EXPECT_EQ(callHost("setMenuTitles", EncodableMap { { "helpMenu", 3 } }).value, EncodableValue(false));
    EXPECT_EQ(callHost("setMenuTitles", EncodableValue("Hilfe")).value, EncodableValue(false));
    EXPECT_EQ(menuTitles(), (QStringList { "&Tambrix", "&Song", "&Hilfe" }));
}

TEST_F(MainWindowTest, UnknownAndMalformedCalls)
{
    // These answer "not implemented", which a caller can tell apart from the empty success reply
    // that a malformed call gets.
    for (const char* method : { "saveVideo", "recordingStopped", "requestAndroidPermissions", "openAndroidSettingsScreen" })
        EXPECT_EQ(callHost(method).kind, MethodReply::Kind::NotImplemented) << method;

    const auto toggled = callHost("toggleFingerDrumming", EncodableMap { { "enabled", true } });
    EXPECT_EQ(toggled.kind, MethodReply::Kind::Success);
    EXPECT_TRUE(toggled.value.isNull());
    // The reply is empty for a good call and a malformed one alike, so the setting itself has to
    // be read.
    EXPECT_TRUE(window->channelHandler().fingerDrummingEnabled());

    // Malformed: empty reply, no change.
    callHost("toggleFingerDrumming", EncodableMap { { "enabled", "no" } });
    // The setting is on at this point, so a bare false that was wrongly accepted would show as a
    // change.
    callHost("toggleFingerDrumming", EncodableValue(false));
    EXPECT_TRUE(window->channelHandler().fingerDrummingEnabled());

    EXPECT_EQ(callHost("openMacMidiWindow").value, EncodableValue(true));
}

TEST_F(MainWindowTest, EveryMenuCommandSendsItsText)
{
    // Pairs an action's object name, by which it is looked up, with the exact text the application
    // must receive.
    const std::vector<std::pair<QString, std::string>> commands {
        { "pausePlayPressed", "pause play" },
        { "nextSectionPressed", "next section" },
        { "previousSectionPressed", "previous section" },
        { "toggleMetronomePressed", "toggle metronome" },
        { "openVolumeSettingsPressed", "open volume settings" },
        { "openTempoSettingsPressed", "open tempo settings" },
        { "openSectionSettingsPressed", "open section settings" },
        { "restartPressed", "restart" },
        { "sendEmailPressed", "send email" },
        { "openAccountPressed", "open account" },
        { "preferencesPressed", "preferences" },
    };
    // Triggering a disabled QAction does nothing, so the run items have to be enabled first. A
    // performance run would not do, as it leaves the section items off.
    callHost("startPracticeMode"); // every run item enabled
    for (const auto& [actionName, command] : commands)
    {
        // This entry has to stay last: stopping the song disables the run items, and one placed
        // after it would send nothing.
        if (command == "preferences")
            callHost("stopPlayingSong"); // preferences are open outside a run only
        auto* action = window->findChild<QAction*>(actionName);
        ASSERT_NE(action, nullptr) << actionName.toStdString();
        // Cleared on each round, so the count of one below covers this action alone.
        received.clear();
        action->trigger();
        const auto calls = callsNamed("menuInvoked");
        ASSERT_EQ(calls.size(), 1u) << command;
        EXPECT_EQ(calls[0].arguments, EncodableValue(EncodableMap { { "args", command } }));
    }
}
