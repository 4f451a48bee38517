// The electronic-kit wizard's pages at both window sizes, in the three languages of every page and in Spanish
// and Portuguese, whose device texts run longest: nothing cut, overlapping, or lying on the page's corner
// buttons.
#include "LayoutCheck.h"
#include "WizardFixture.h"

#include "screens/onboarding/ElectronicKitCable1Screen.h"
#include "screens/onboarding/ElectronicKitCable2Screen.h"
#include "screens/onboarding/ElectronicKitCable3Screen.h"
#include "screens/onboarding/ElectronicKitCompatibleScreen.h"
#include "screens/onboarding/ElectronicKitConnectedScreen.h"
#include "screens/onboarding/ElectronicKitPairingScreen.h"
#include "screens/onboarding/ElectronicKitSearchScreen.h"
#include "screens/onboarding/ElectronicKitSettingsScreen.h"
#include "widgets/dialogs/OnboardingHelpButton.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/PresetListBox.h"

#include <QPointer>

// Builds each page straight into the host widget that checkLayouts() passes, without a navigator
// around it, and lets it come to rest before it is checked. Presets and a reported device are in
// place first, so pages that name a kit have one to show.
class WizardLayoutTest : public WizardFixture
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        storePresets({ { "Demo Percussion", "Stage Kit 300" }, { "Beat/Works", "Session 5/7" } });
        report({ { "", "Stage Kit 300", "Stage Kit 300" } }, 1);
    }

    static std::vector<tambrix::test::LayoutCell> cells()
    {
        // Works on a local list and adds four cells to the common ones: Spanish and Portuguese,
        // each at 831 by 751 and at 1440 by 900.
        std::vector<tambrix::test::LayoutCell> all = tambrix::test::layoutCells();
        for (const QSize size : { QSize(831, 751), QSize(1440, 900) })
            for (const char* language : { "es", "pt" })
                all.push_back({ size, QString::fromLatin1(language) });
        return all;
    }

    // A page built straight into the host, kept for its settling step.
    template <class Page>
    tambrix::test::LayoutPage page(const QString& name, std::function<Page*()> build, std::function<void(Page*)> then = {})
    {
        // The result holds the name, a build step and a settling step. Both steps capture the
        // fixture, so they must run while the test is alive.
        return { name,
            [this, build](QWidget* host) {
                Page* made = build();
                // The host becomes the owner here, so the page goes when the host is deleted.
                made->setParent(host);
                built = made;
                return made;
            },
            [this, then] {
                step(400);
                // The cast holds because the same page<Page>() call built the widget. All pages
                // share the one pointer, so a page has to settle before the next is built. If the
                // page is already deleted, the QPointer is null and the extra step is skipped.
                if (then && built)
                    then(static_cast<Page*>(built.data()));
                step(400);
            } };
    }

    QPointer<QWidget> built;
};

TEST_F(WizardLayoutTest, EveryPageFitsItsWindow)
{
    tambrix::test::checkLayouts(
        {
            page<ConnectDeviceScreen>("device-choice", [] { return new ConnectDeviceScreen; }),
            page<ElectronicKitCompatibleScreen>("ekit-compatible", [] { return new ElectronicKitCompatibleScreen; }),
            page<ElectronicKitPairingScreen>("ekit-pairing", [] { return new ElectronicKitPairingScreen; }),
            // The connection screens open in the pairing page's own area.
            page<ElectronicKitPairingScreen>("ekit-pairing-all-devices", [] { return new ElectronicKitPairingScreen; },
                [](ElectronicKitPairingScreen* pairing) {
                    pairing->findChild<OnboardingBottomWidget*>()->mainButton()->click();
                }),
            page<ElectronicKitCable1Screen>("ekit-cable-1", [] { return new ElectronicKitCable1Screen; }),
            page<ElectronicKitCable2Screen>("ekit-cable-2", [] { return new ElectronicKitCable2Screen; }),
            page<ElectronicKitCable3Screen>("ekit-cable-3", [] { return new ElectronicKitCable3Screen; }),
            page<ElectronicKitConnectedScreen>("ekit-connected", [] { return new ElectronicKitConnectedScreen; }),
            page<ElectronicKitSettingsScreen>("ekit-settings", [] { return new ElectronicKitSettingsScreen({}); }),
            page<ElectronicKitSearchScreen>("ekit-search", [] { return new ElectronicKitSearchScreen({}); },
                [](ElectronicKitSearchScreen* search) {
                    // The search starts with its list closed. Opening it puts the makers' entries
                    // on the page, so they are checked too.
                    static_cast<QAbstractButton*>(search->box()->headerButton())->click();
                }),
        },
        cells());
}

// The connection screens' area lies between the pairing page's back and help buttons at every window size, so
// neither sits on the area's corners or on its title bar.
TEST_F(WizardLayoutTest, ThePairingAreaLeavesThePagesCornerButtonsFree)
{
    for (const QSize size : { QSize(831, 751), QSize(1200, 800), QSize(1440, 900) })
    {
        SCOPED_TRACE(size.width());
        // Both sizes are set before the page opens, so it is laid out for the size under test from
        // the start.
        window.resize(size);
        root->resize(size);
        auto* pairing = open(new ElectronicKitPairingScreen);
        pairing->findChild<OnboardingBottomWidget*>()->mainButton()->click();
        step(400);
        // geometry() is relative to the parent widget, so the comparisons below need the area to
        // be a direct child of the pairing page.
        const QRect area = pairing->connectionArea()->geometry();
        EXPECT_TRUE(QRect(QPoint(), size).contains(area));
        const auto* back = pairing->findChild<OnboardingBackButton*>();
        ASSERT_NE(back, nullptr);
        // The casts give both elements one type; a braced list of two different pointer types
        // would not compile here.
        for (const QWidget* button : { static_cast<const QWidget*>(back), static_cast<const QWidget*>(pairing->helpButton()) })
        {
            EXPECT_TRUE(button->isVisible());
            // mapTo() gives the button's corner in page coordinates, which also holds when the
            // button sits inside another widget.
            EXPECT_FALSE(area.intersects(QRect(button->mapTo(pairing, QPoint()), button->size())))
                << button->metaObject()->className();
        }
        // Takes the page off before the next size, so each round opens and measures a new one.
        root->popWithoutAsking();
        step(400);
    }
}
