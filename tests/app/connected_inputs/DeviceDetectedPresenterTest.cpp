#include "AppTestSupport.h"
#include "LocalizationScope.h"
#include "screens/connection/ElectronicKitPlaceholderPage.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DeviceDetectedPresenter.h"
#include "utils/navigation/ElectronicKitConnectedScreenFactory.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/PageScaffold.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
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
        navigator->push(new PageRoute(new QWidget()));
        NavigatorKeys::applicationKey() = navigator;
        AppLocalization::setApplicationRoot(navigator);
        window.resize(800, 600);
        window.show();
    }

    ~DeviceDetectedPresenterTest() override
    {
        ElectronicKitConnectedScreenFactory::install({});
        NavigatorKeys::applicationKey() = nullptr;
        AppLocalization::setApplicationRoot(nullptr);
    }

    template <class Page>
    Page* shownPage() const
    {
        return navigator->depth() > 1 ? navigator->findChild<Page*>() : nullptr;
    }

    QWidget window;
    Navigator* navigator = new Navigator(&window);
};

TEST_F(DeviceDetectedPresenterTest, ThePlaceholderOpensOverTheRootOnceAtATimeAndItsCloseEndsThePresentation)
{
    auto presentation = DeviceDetectedPresenter::presentScreen(nullptr);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return shownPage<ElectronicKitPlaceholderPage>() != nullptr; }));
    EXPECT_TRUE(DeviceDetectedPresenter::isPresenting());
    auto* page = shownPage<ElectronicKitPlaceholderPage>();
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), "E-Kit Connected");
    EXPECT_EQ(page->findChild<QLabel*>("electronicKitConnectedPlaceholderTitle")->text(), "E-Kit Connected");

    auto second = DeviceDetectedPresenter::presentScreen(nullptr);
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(navigator->depth(), 2);

    tambrix::test::runEventLoopUntil([] { return false; }, 600); // let the slide finish
    QDir().mkpath("artefacts");
    EXPECT_TRUE(window.grab().toImage().save("artefacts/electronic-kit-placeholder.png"));

    ASSERT_NE(page->scaffold()->leadingItem(), nullptr);
    page->scaffold()->leadingItem()->click();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return presentation.isReady(); }));
    EXPECT_FALSE(DeviceDetectedPresenter::isPresenting());
}

TEST_F(DeviceDetectedPresenterTest, AnInstalledScreenTakesThePlaceholderPlace)
{
    ElectronicKitConnectedScreenFactory::install([] {
        auto* screen = new QWidget();
        screen->setObjectName("installedKitScreen");
        return screen;
    });
    auto presentation = DeviceDetectedPresenter::presentScreen(nullptr);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return navigator->findChild<QWidget*>("installedKitScreen") != nullptr; }));
    EXPECT_EQ(navigator->findChild<ElectronicKitPlaceholderPage*>(), nullptr);
    navigator->pop();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return presentation.isReady(); }));
}
