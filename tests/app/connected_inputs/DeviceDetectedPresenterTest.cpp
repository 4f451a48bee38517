/*
 * Tests that the presenter opens the kit-connected page over the root page, refuses a second one
 * while it is open, and completes its result when the page leaves. The presenter gets no navigator
 * from the test, so the fixture registers one in the application-wide keys. Pages appear and
 * results complete through the event loop, so the tests wait on conditions instead of checking at
 * once.
 */
#include "AppTestSupport.h"
#include "LocalizationScope.h"
#include "screens/onboarding/ElectronicKitConnectedScreen.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DeviceDetectedPresenter.h"
#include "utils/navigation/ElectronicKitConnectedScreenFactory.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class DeviceDetectedPresenterTest : public ::testing::Test
{
protected:
    DeviceDetectedPresenterTest()
    {
        new LocalizationScope(&window, { "en-US" });
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(navigator);
        // The root page makes the depth 1, so a presented page brings it to 2.
        navigator->push(new PageRoute(new QWidget()));
        NavigatorKeys::applicationKey() = navigator;
        AppLocalization::setApplicationRoot(navigator);
        window.resize(800, 600);
        window.show();
    }

    ~DeviceDetectedPresenterTest() override
    {
        // These settings are static and would carry over to the next test. They are reset before
        // the members are destroyed, so none is left pointing at a deleted navigator.
        ElectronicKitConnectedScreenFactory::install({});
        NavigatorKeys::applicationKey() = nullptr;
        AppLocalization::setApplicationRoot(nullptr);
    }

    // Gives null while only the root is on the stack, even if a page of that type can still be
    // found among the children.
    template <class Page>
    Page* shownPage() const
    {
        return navigator->depth() > 1 ? navigator->findChild<Page*>() : nullptr;
    }

    // Must be declared before navigator, whose initializer takes it as parent; destroying it
    // deletes the navigator too.
    QWidget window;
    Navigator* navigator = new Navigator(&window);
};

TEST_F(DeviceDetectedPresenterTest, TheConnectedPageOpensOverTheRootOnceAtATimeAndItsCloseEndsThePresentation)
{
    auto presentation = DeviceDetectedPresenter::presentScreen(nullptr);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return shownPage<ElectronicKitConnectedScreen>() != nullptr; }));
    EXPECT_TRUE(DeviceDetectedPresenter::isPresenting());
    auto* page = shownPage<ElectronicKitConnectedScreen>();
    // Without the device models nothing is matched.
    EXPECT_EQ(page->kitNameLabel()->text(), "Unknown Drum Module");

    // A call during a presentation returns an already completed result and pushes nothing.
    auto second = DeviceDetectedPresenter::presentScreen(nullptr);
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(navigator->depth(), 2);

    // The condition is never true, so this simply runs the loop for the full 600 ms.
    tambrix::test::runEventLoopUntil([] { return false; }, 600); // let the slide finish
    QDir().mkpath("artefacts");
    EXPECT_TRUE(window.grab().toImage().save("artefacts/electronic-kit-connected-presented.png"));

    // "Close" outside the onboarding returns to the first page.
    page->bar()->secondaryButton()->click();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return presentation.isReady(); }));
    EXPECT_FALSE(DeviceDetectedPresenter::isPresenting());
}

TEST_F(DeviceDetectedPresenterTest, AnInstalledScreenTakesTheConnectedPagePlace)
{
    ElectronicKitConnectedScreenFactory::install([] {
        auto* screen = new QWidget();
        screen->setObjectName("installedKitScreen");
        return screen;
    });
    auto presentation = DeviceDetectedPresenter::presentScreen(nullptr);
    // The replacement is a plain QWidget, so it is found by its object name and not by type.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return navigator->findChild<QWidget*>("installedKitScreen") != nullptr; }));
    EXPECT_EQ(navigator->findChild<ElectronicKitConnectedScreen*>(), nullptr);
    // Popping the page directly must complete the result just as its close button does.
    navigator->pop();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return presentation.isReady(); }));
}
