/*
 * Opens the onboarding pages in a window of chosen size and checks their measurements, when the
 * intro reads its size class, a log-in that replaces the sign-up, and the loading of pictures.
 * FlowFixture supplies the window, the root navigator and step(), which lets time pass for layout
 * and transitions. The table tests resize, open a page, check it, pop it and step again, so that
 * one row is off the screen before the next is laid out. Screenshots are written along the way,
 * but no test compares them.
 */
#include "FlowFixture.h"
#include "TestOutputFolder.h"

#include "screens/onboarding/ConnectDeviceScreen.h"
#include "screens/onboarding/ExploreCoursesScreen.h"
#include "screens/onboarding/FingerDrummingScreen.h"
#include "screens/onboarding/HeadphonesScreen.h"
#include "screens/onboarding/HowToFingerDrumScreen.h"
#include "screens/onboarding/IntroScreen.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/account/LoginScreen.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QDir>
#include <QLayout>

#include <functional>

namespace {

class OnboardingSheetTest : public FlowFixture
{
protected:
    // root gets the size in a call of its own, so the pages do not depend on the window passing
    // its size down. The step gives the layout time to settle before anything is measured.
    void resizeWindow(QSize size)
    {
        window.resize(size);
        root->resize(size);
        step(50);
    }

    // Kept so the pages can be looked at.
    void saveScreenshot(const QString& name)
    {
        window.grab().save(tambrix::test::testOutputPath(name + ".png"));
    }
};

TEST_F(OnboardingSheetTest, CardAndBottomBarSizesFollowTheWindow)
{
    struct Row
    {
        QSize window;
        QSize card;
        int bottomCardHeight;
        int bottomCardWidth;
        int gap;
        // 454, or less where the bottom card would cover the picture's middle: the media ends under the
        // bottom card's rounded top.
        int mediaHeight;
        const char* screenshot;
    };
    // The expected media height is the smaller of 454 and card height minus bottom card height
    // plus an overlap of 20. For the rows that is 800 - 376 + 20 = 444, then 830 - 376 + 20 = 474
    // cut to 454, and 700 - 320 + 20 = 400. The second row also shows the card stopping at 830 in
    // a window 900 high.
    const Row rows[] = {
        { { 1200, 800 }, { 750, 800 }, 376, 376, 36, 444, "headphones-1200x800" },
        { { 1200, 900 }, { 750, 830 }, 376, 376, 36, 454, "headphones-1200x900" },
        { { 375, 700 }, { 375, 700 }, 320, 375, 18, 400, "headphones-375x700" },
    };
    for (const Row& row : rows)
    {
        resizeWindow(row.window);
        auto* page = open(new HeadphonesScreen);
        step(50);
        OnboardingSheetWidget* sheet = page->sheet();
        EXPECT_EQ(sheet->card()->size(), row.card) << row.screenshot;
        // geometry() is given in the parent's coordinates, so it can be compared with the sheet's
        // own rect only while the card is a direct child of the sheet.
        EXPECT_EQ(sheet->card()->geometry().center(), sheet->rect().center()) << row.screenshot;
        EXPECT_EQ(sheet->mediaArea()->height(), row.mediaHeight) << row.screenshot;
        // The height is a lower bound, while the width below has to match exactly.
        EXPECT_GE(sheet->bottomCard()->height(), row.bottomCardHeight) << row.screenshot;
        EXPECT_EQ(sheet->bottomCard()->width(), row.bottomCardWidth) << row.screenshot;
        // The bottom card rests on the card's bottom edge.
        const QRect bottomInCard(sheet->bottomCard()->mapTo(sheet->card(), QPoint(0, 0)), sheet->bottomCard()->size());
        // QRect::bottom() is top + height - 1, so in a card 800 high the last row of pixels is
        // 799.
        EXPECT_EQ(bottomInCard.bottom(), sheet->card()->height() - 1) << row.screenshot;
        auto* bar = page->findChild<OnboardingBottomWidget*>("onboardingBottom");
        EXPECT_EQ(bar->bottomGap(), row.gap) << row.screenshot;
        // The bar must not only report the gap but also apply it as its layout's bottom margin.
        EXPECT_EQ(bar->layout()->contentsMargins().bottom(), row.gap) << row.screenshot;
        saveScreenshot(row.screenshot);
        root->popToFirst();
        step(400);
    }
}

// Built before it is placed, the intro learns the window's size class when it shows and once more a second
// after it was created.
TEST_F(OnboardingSheetTest, TheIntroReadsTheWindowsSizeClassWhenShownAndASecondLater)
{
    resizeWindow({ 375, 700 });
    auto* intro = open(new IntroScreen);
    auto* content = intro->findChild<QWidget*>("introContent");
    ASSERT_NE(content, nullptr);
    // 320 and 376 are the same figures that the size table above lists for the bottom card at
    // widths of 375 and 1200.
    EXPECT_EQ(content->minimumHeight(), 320) << "compact when it shows";
    resizeWindow({ 1200, 800 });
    step(600);
    EXPECT_EQ(content->minimumHeight(), 376) << "read again a second later";
}

TEST_F(OnboardingSheetTest, ALogInInPlaceOfTheSignUpMovesTheIntroOnOnceItIsDone)
{
    // The test starts with a model that holds no user; a verified one is set further down, while
    // the log-in page is open.
    Providers::shared().provide(std::make_unique<UserModel>(std::nullopt));
    auto* intro = open(new IntroScreen);
    intro->createAccountPressed();
    step(600);
    // The account pages open on the intro's nested navigator. The root navigator keeps showing the
    // intro, which is why both navigators are checked below.
    auto* signUp = qobject_cast<CreateAccountScreen*>(intro->nestedNavigator()->current()->page());
    ASSERT_NE(signUp, nullptr);

    // "Have an account? Log In": the log-in page takes the sign-up page's place, and the user logs in there.
    emit signUp->logInLink()->linkActivated("login");
    step(600);
    ASSERT_NE(qobject_cast<LoginScreen*>(intro->nestedNavigator()->current()->page()), nullptr);
    // The sign-up page is gone at this point but nobody has logged in yet. An intro that took its
    // closing as the end would already have moved root on to the next page.
    EXPECT_EQ(root->current()->page(), intro) << "the hand-over is no end of the road";
    User verified;
    verified.verified = 1;
    // The user is set before the log-in page is popped, so the model already holds a verified user
    // when the intro goes on.
    SharedModels::find<UserModel>()->setUser(verified);
    intro->nestedNavigator()->pop();
    step(800);
    EXPECT_NE(qobject_cast<ConnectDeviceScreen*>(root->current()->page()), nullptr);
}

TEST_F(OnboardingSheetTest, PagesShowTheirPicturesInScreenshots)
{
    struct Row
    {
        // A factory instead of a widget: each row is opened twice, once per window size, and each
        // opening needs a new page.
        std::function<QWidget*()> page;
        const char* name;
    };
    const Row rows[] = {
        { [] { return new ConnectDeviceScreen; }, "device-choice" },
        { [] { return new FingerDrummingScreen; }, "finger-drumming" },
        { [] { return new HowToFingerDrumScreen; }, "how-to-finger-drum" },
        { [] { return new ExploreCoursesScreen(false); }, "getting-started" },
        { [] { return new ExploreCoursesScreen(true); }, "whats-next" },
    };
    for (const Row& row : rows)
        for (const QSize size : { QSize(1200, 800), QSize(375, 700) })
        {
            resizeWindow(size);
            QWidget* page = open(row.page());
            // Decoded on a worker, drawn once there.
            for (auto* image : page->findChildren<OnboardingImage*>())
                EXPECT_TRUE(tambrix::test::runEventLoopUntil([image] { return image->loaded(); }, 3000))
                    << row.name << " " << image->assetPath().toStdString();
            // Reached after waiting up to 3000 ms for each picture, so the screenshot does not
            // catch a page whose images are still being decoded.
            step(50);
            // Gives names such as device-choice-1200x800; saveScreenshot() adds the extension. The
            // size has to be part of the name, or the second size would overwrite the first.
            saveScreenshot(QString("%1-%2x%3").arg(row.name).arg(size.width()).arg(size.height()));
            root->popToFirst();
            step(400);
        }
}

} // namespace
