// The hub and its settings pages at both window sizes and in three languages, in the tab column where the
// program opens them, opened as the hub opens them and run to the end of their opening animation: nothing
// cut, overlapping or running under Done.
#include "LayoutCheck.h"
#include "SensorPagesFixture.h"

#include "screens/connection/DeviceInfoSheet.h"
#include "screens/connection/GestureControlSheet.h"
#include "screens/connection/Korvanta2BatteryScreen.h"
#include "screens/connection/Korvanta2ConfigScreen.h"
#include "screens/connection/Korvanta2FootScreen.h"
#include "screens/connection/Korvanta2HapticsScreen.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/hardware/SensorPageCanvas.h"

class SensorPagesLayoutTest : public SensorPagesFixture
{
protected:
    void SetUp() override
    {
        SensorPagesFixture::SetUp();
        system = std::make_unique<SensorSystem>(scheduler);
        system->report(Korvanta2SensorType::roleStickA, 0, 76, false);
        system->report(Korvanta2SensorType::roleStickB, 2, 25, false);
        system->report(Korvanta2SensorType::roleRightPedal, 1, 0, true);
    }
    void TearDown() override
    {
        freshNavigator();
        system.reset();
        SensorPagesFixture::TearDown();
    }

    // A navigator of the host's own with the page pushed over a stand-in hub, as the hub pushes it.
    static QWidget* overHub(QWidget* host, QWidget* page)
    {
        auto* pages = new Navigator(host);
        pages->push(new PageRoute(new QLabel(QStringLiteral("hub"))));
        PushOptions options;
        options.showModal = true;
        options.animated = false;
        TambrixNavigator::push(pages, page, options);
        return pages;
    }

    tambrix::test::LayoutPage settingsPage(const QString& name, std::function<QWidget*()> build)
    {
        return { name, [build](QWidget* host) { return overHub(host, build()); }, [this] { advance(2600); }, true };
    }

    std::unique_ptr<SensorSystem> system;
};

TEST_F(SensorPagesLayoutTest, EveryPageFitsItsWindow)
{
    DeviceServices services = system->bed.services();
    services.scheduler = nullptr; // the battery page's requests run on the fixture's time
    tambrix::test::checkLayouts({
        { "korvanta2-hub",
            [](QWidget* host) {
                auto* pages = new Navigator(host);
                pages->push(new PageRoute(new Korvanta2ConfigScreen(nullptr)));
                return pages;
            },
            [this] { advance(1800); }, true },
        settingsPage("korvanta2-battery",
            [services] {
                return new Korvanta2BatteryScreen(ControlledLottieLoader::composition(Korvanta2BatteryScreen::asset), services);
            }),
        settingsPage("korvanta2-haptics",
            [] { return new Korvanta2HapticsScreen(ControlledLottieLoader::composition(Korvanta2HapticsScreen::asset)); }),
        settingsPage("korvanta2-foot", [] { return new Korvanta2FootScreen({}); }),
        // The hub's two sheets, in a column of a sheet's width.
        { "korvanta2-device-info", [](QWidget* host) { return new DeviceInfoSheet(host); }, [this] { advance(400); }, true },
        { "korvanta2-gestures", [](QWidget* host) { return new GestureControlSheet(host); }, [this] { advance(400); }, true },
    });
}

// The battery page's picture box ends above Done at every window height, so the sticks fade out above it
// instead of running under it.
TEST_F(SensorPagesLayoutTest, TheBatteryPicturesEndAboveDone)
{
    DeviceServices services = system->bed.services();
    services.scheduler = nullptr;
    for (const int height : { 751, 812, 900 })
    {
        SCOPED_TRACE(height);
        setWindowHeight(height);
        auto* page = new Korvanta2BatteryScreen(ControlledLottieLoader::composition(Korvanta2BatteryScreen::asset), services);
        navigator->push(new PageRoute(page));
        window.show();
        advance(2600);
        const SensorPageCanvas* stage = page->canvas();
        const QWidget* done = page->doneButton();
        const int doneTop = done->mapTo(stage->parentWidget(), QPoint()).y();
        EXPECT_LT(stage->geometry().bottom(), doneTop);
        EXPECT_LE(stage->scale() * SensorPageCanvas::canvasHeight, stage->height() + 1) << "the whole box fits";
        freshNavigator();
    }
}
