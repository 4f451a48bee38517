// The profile tab's own picture in the bottom bar: the selected look on the profile tab, the normal look
// elsewhere, with the unread dot of the user model.
#include "ProfileWindow.h"

#include "models/enums/utils/TabBarItem.h"
#include "models/provider/UserModel.h"
#include "widgets/profile/ProfileTabImage.h"
#include "widgets/tab_bar/TabBarBottomBar.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(ProfileTabImageInBar, theBarShowsTheSelectedOrNormalPictureAndTheDot)
{
    User user;
    user.id = 1;
    user.verified = 1;
    UserModel users(user);
    ProfileWindow window({ 375, 120 });
    auto* bar = window.add(new TabBarBottomBar);
    bar->setProfileImages(new ProfileTabImage(users, true), new ProfileTabImage(users, false));
    window.finish();
    const int profile = TabBarItemContent::index(TabBarItem::profile);

    // Another entry has to be selected first: index 1 if the profile entry sits at 0, otherwise
    // index 0, so the chosen index can't be the profile's own.
    bar->setSelected(profile == 0 ? 1 : 0);
    auto* shown = qobject_cast<ProfileTabImage*>(bar->shownProfileImage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->borderColour(), ProfileTabImage::inactiveBorder);
    EXPECT_TRUE(bar->entryRect(profile).contains(shown->geometry().center()));

    bar->setSelected(profile);
    // The bar was given one picture for each look, so the shown one is asked for again after the
    // selection changes.
    shown = qobject_cast<ProfileTabImage*>(bar->shownProfileImage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->borderColour(), ProfileTabImage::activeBorder);
    EXPECT_FALSE(shown->showsDot());
    users.setNotificationBubble(true);
    // The same widget is checked again without a new selection, so the dot can only have come from
    // the change in the model.
    users.setUser(user);
    EXPECT_TRUE(shown->showsDot()) << "the dot follows the user model";
    QTest::qWait(30);
    window.window.grab().save("artefacts/tab-bar-profile-image.png");
}
