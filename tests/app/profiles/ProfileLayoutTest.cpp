// The profile pages in the tab column at both window sizes and in three languages: nothing cut, overlapping
// or scrolling sideways.
#include "LayoutCheck.h"
#include "ProfileScreenFixture.h"

#include "screens/profile/ProfileScreen.h"

#include <QTest>

using tambrix::test::LayoutPage;

TEST_F(ProfileScreenTest, everyProfilePageFitsItsColumn)
{
    UserModel signedIn(verified());
    UserModel signedOut(std::nullopt);
    FollowModel graph(settings.get(), api());
    const auto settle = [] { QTest::qWait(30); };
    auto stranger = person(false, false, true);
    stranger->followers = 1;
    tambrix::test::checkLayouts({
        { "profile-own", [&](QWidget* host) { return new ProfileScreen(signedIn, graph, nullptr, host); }, settle, true },
        { "profile-signed-out", [&](QWidget* host) { return new ProfileScreen(signedOut, graph, nullptr, host); }, settle, true },
        { "profile-other", [&](QWidget* host) { return new ProfileScreen(signedIn, graph, stranger, host); }, settle, true },
        { "profile-private", [&](QWidget* host) { return new ProfileScreen(signedIn, graph, person(false, true, false), host); },
          settle, true },
    });
}
