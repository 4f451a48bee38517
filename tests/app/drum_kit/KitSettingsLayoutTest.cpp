// The kit settings pages in the tab column at both window sizes and in three languages, the handedness page
// with the kit and with the finger pads: nothing cut, overlapping or scrolling sideways.
#include "DrumKitFixture.h"
#include "LayoutCheck.h"

#include "screens/drum_kit/DrumKitSettingsScreen.h"
#include "screens/drum_kit/HandednessScreen.h"
#include "screens/drum_kit/TwistGestureScreen.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/drum_kit/FingerDrumPadDesktop.h"

#include <QApplication>
#include <QTest>

using tambrix::test::LayoutPage;

class KitSettingsLayoutTest : public DrumKitFixture
{
protected:
    void SetUp() override
    {
        DrumKitFixture::SetUp();
        Scheduler::setShared(&scheduler);
        // The kit view reads its models once the application has its root navigator.
        root = new Navigator(&rootHolder);
        NavigatorKeys::applicationKey() = root;
    }

    void TearDown() override
    {
        NavigatorKeys::applicationKey() = nullptr;
        delete root;
        QApplication::processEvents();
        Scheduler::setShared(nullptr);
        DrumKitFixture::TearDown();
    }

    QWidget rootHolder;
    Navigator* root = nullptr;
};

TEST_F(KitSettingsLayoutTest, EveryKitSettingsPageFitsTheTabColumn)
{
    DrumKitModel& kit = createModel();
    const auto settle = [] { QTest::qWait(30); };
    ListedSensorKinds firstGeneration;
    firstGeneration.anyListed = true;
    tambrix::test::checkLayouts({
        { "kit-settings", [&](QWidget* host) -> QWidget* { return new DrumKitSettingsScreen(kit, firstGeneration, host); }, settle, true },
        { "twist-gestures", [&](QWidget* host) -> QWidget* { return new TwistGestureScreen(kit, host); }, settle, true },
        { "handedness",
            [&](QWidget* host) -> QWidget* {
                kit.toggleFingerDrummingWithValue(false);
                return new HandednessScreen(kit, host);
            },
            settle, true },
        { "handedness-pads",
            [&](QWidget* host) -> QWidget* {
                kit.toggleFingerDrummingWithValue(true);
                return new HandednessScreen(kit, host);
            },
            settle, true },
    });
}

// With the pads on, the preview's grid is as wide as the area the page gives it, not the kit's 455 points.
TEST_F(KitSettingsLayoutTest, TheHandednessPadsTakeThePreviewAreasWidth)
{
    DrumKitModel& kit = createModel();
    kit.toggleFingerDrummingWithValue(true);
    QWidget window;
    window.resize(375, 751);
    auto* page = new HandednessScreen(kit, &window);
    page->resize(window.size());
    window.show();
    QApplication::processEvents();
    auto* view = page->kitArea()->findChild<DrumKitWidget*>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->fingerPads(), nullptr);
    EXPECT_EQ(view->geometry(), page->kitArea()->rect());
    EXPECT_EQ(page->kitArea()->width(), 341);
}
