#include "FlowFixture.h"

#include "screens/onboarding/ConnectDeviceScreen.h"
#include "screens/onboarding/HeadphonesScreen.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QDir>
#include <QLayout>

namespace {

class OnboardingSheetTest : public FlowFixture
{
protected:
    void resizeWindow(QSize size)
    {
        window.resize(size);
        root->resize(size);
        step(50);
    }

    // Written to the build tree so the pages can be looked at.
    void saveScreenshot(const QString& name)
    {
        QDir().mkpath("screenshots");
        window.grab().save("screenshots/" + name + ".png");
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
        const char* screenshot;
    };
    const Row rows[] = {
        { { 1200, 800 }, { 750, 800 }, 376, 376, 36, "headphones-1200x800" },
        { { 1200, 900 }, { 750, 830 }, 376, 376, 36, "headphones-1200x900" },
        { { 375, 700 }, { 375, 700 }, 320, 375, 18, "headphones-375x700" },
    };
    for (const Row& row : rows)
    {
        resizeWindow(row.window);
        auto* page = open(new HeadphonesScreen);
        step(50);
        OnboardingSheetWidget* sheet = page->sheet();
        EXPECT_EQ(sheet->card()->size(), row.card) << row.screenshot;
        EXPECT_EQ(sheet->card()->geometry().center(), sheet->rect().center()) << row.screenshot;
        EXPECT_EQ(sheet->mediaArea()->height(), 454) << row.screenshot;
        EXPECT_GE(sheet->bottomCard()->height(), row.bottomCardHeight) << row.screenshot;
        EXPECT_EQ(sheet->bottomCard()->width(), row.bottomCardWidth) << row.screenshot;
        // The bottom card rests on the card's bottom edge.
        const QRect bottomInCard(sheet->bottomCard()->mapTo(sheet->card(), QPoint(0, 0)), sheet->bottomCard()->size());
        EXPECT_EQ(bottomInCard.bottom(), sheet->card()->height() - 1) << row.screenshot;
        auto* bar = page->findChild<OnboardingBottomWidget*>("onboardingBottom");
        EXPECT_EQ(bar->bottomGap(), row.gap) << row.screenshot;
        EXPECT_EQ(bar->layout()->contentsMargins().bottom(), row.gap) << row.screenshot;
        saveScreenshot(row.screenshot);
        root->popToFirst();
        step(400);
    }
}

TEST_F(OnboardingSheetTest, DeviceChoiceScreenshots)
{
    for (const QSize size : { QSize(1200, 800), QSize(375, 700) })
    {
        resizeWindow(size);
        open(new ConnectDeviceScreen);
        saveScreenshot(QString("device-choice-%1x%2").arg(size.width()).arg(size.height()));
        root->popToFirst();
        step(400);
    }
}

} // namespace
