#include "E2eSession.h"
#include "FlowSteps.h"

#include <gtest/gtest.h>

namespace {

// The process's first menu command is the learner's first press: the Tambrix menu opened with Alt and its
// first item, Preferences, chosen once, opens the settings page. Then the interface turns German on the
// languages page, and the menu bar's titles follow.
TEST(MenuBarFlow, TheFirstMenuCommandActsAndTheMenusFollowTheInterfaceLanguage)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(reachTheTabBarAsGuest(session));
    const QStringList english = session.ask("menus");
    EXPECT_TRUE(english.contains("&Song")) << english.join("\n").toStdString();
    EXPECT_TRUE(english.contains("  Preferences…")) << english.join("\n").toStdString();

    ASSERT_TRUE(session.pressKey("alt+t"));
    ASSERT_TRUE(session.pressKey("Return"));
    ASSERT_TRUE(session.waitFor("name=settingsScreen", 10'000).isValid())
        << "the first menu command did nothing\n" << describeWindow(session);
    session.screenshot("menu-first-command-settings");

    ASSERT_TRUE(session.click("name=settingsScreen > name=settingsRow6")) << describeWindow(session);
    ASSERT_TRUE(session.click("name=languagesScreen > name=languagePicker")) << describeWindow(session);
    // The list opens under the picker: English first, then German.
    for (const char* key : { "Down", "Down", "Return" })
        ASSERT_TRUE(session.pressKey(key));
    QStringList german;
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        german = session.ask("menus");
        return german.contains("&Hilfe");
    })) << german.join("\n").toStdString() << "\n" << describeWindow(session);
    for (const char* title : { "&Tambrix", "  Einstellungen…", "  Tambrix beenden", "  Pause", "  Neu starten",
             "  Nächster Abschnitt", "  Metronom", "  Support kontaktieren…", "  Konto öffnen…" })
        EXPECT_TRUE(german.contains(QString::fromUtf8(title))) << title << "\n" << german.join("\n").toStdString();
    session.screenshot("menu-german-languages");
}

} // namespace
