/*
 * Drives the root window as a user would see it: the geometry of the main layout, the change from
 * onboarding to that layout, language changes and the tab bar's tutorial. A test writes its
 * settings before buildRoot, because the stored onboarding flag decides which of the two the
 * window opens on, and then reads widgets back by type or object name. Checks that follow a model
 * call without turning the event loop also require the window to update within that call.
 */
#include "RootFixture.h"

#include "models/provider/AppearanceModel.h"
#include "models/provider/LanguageModel.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/UserModel.h"
#include "screens/onboarding/ExploreCoursesScreen.h"
#include "screens/root/HomeView.h"
#include "screens/root/MainLayout.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/Route.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/tab_bar/TabBarTutorial.h"
#include "widgets/tab_bar/TabBarWidget.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The child's rectangle in the root's coordinates. mapTo requires root to be an ancestor of child.
QRect geometryIn(const QWidget& root, const QWidget& child)
{
    return QRect(child.mapTo(&root, QPoint(0, 0)), child.size());
}

QString labelText(const QWidget& root, const char* name)
{
    // The search goes through all descendants. A label that is not there yields a text no
    // expectation uses, so the check fails with a readable value instead of a null access.
    const auto* label = root.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString("(missing)");
}

// The free-play pane's kit title ("{name} Kit", the first built-in kit selected here).
QString freePlayTitle(const QWidget& root) { return labelText(root, "kitTitle"); }

} // namespace

class RootLayoutTest : public RootFixture
{
};

TEST_F(RootLayoutTest, MainLayoutHasTheTabColumnTheDividerAndTheFreePlayArea)
{
    finishOnboarding();
    TambrixApp& root = buildRoot();
    showAndWaitForFirstFrame();

    MainLayout* layout = root.home()->mainLayout();
    ASSERT_NE(layout, nullptr);
    // The three parts fill the 1200 pixels without gap or overlap: 375 for the tabs, 1 for the
    // divider and 1200 - 376 = 824 for free play.
    EXPECT_EQ(geometryIn(root, *layout->tabColumn()), QRect(0, 0, 375, 800));
    EXPECT_EQ(geometryIn(root, *layout->divider()), QRect(375, 0, 1, 800));
    EXPECT_EQ(geometryIn(root, *layout->freePlayArea()), QRect(376, 0, 824, 800));
    EXPECT_EQ(NavigatorKeys::leftNavigator(), layout->leftNavigator());
    EXPECT_EQ(NavigatorKeys::applicationKey(), root.rootNavigator());

    const QImage screenshot = root.grab().toImage();
    ASSERT_EQ(screenshot.size(), QSize(1200, 800));
    // Kept for a look by eye when asked for.
    if (const QString dir = qEnvironmentVariable("TAMBRIX_SCREENSHOT_DIR"); !dir.isEmpty())
        screenshot.save(dir + "/main-layout.png");
    // Samples near the top, in the middle and on the last row (799 of 800). The columns on either
    // side must differ, which shows that the painted line is one pixel wide and not covered by a
    // neighbour.
    for (const int y : { 1, 400, 799 })
    {
        EXPECT_EQ(screenshot.pixel(375, y), MainLayout::dividerColour.rgba()) << y;
        EXPECT_NE(screenshot.pixel(374, y), MainLayout::dividerColour.rgba()) << y;
        EXPECT_NE(screenshot.pixel(376, y), MainLayout::dividerColour.rgba()) << y;
    }
    EXPECT_EQ(labelText(root, "drumKitsTitle"), "Drum Kits") << "the kit chooser is the home tab's page";
    EXPECT_EQ(freePlayTitle(root), "Standard Kit");
}

TEST_F(RootLayoutTest, TabColumnKeepsItsWidthWhateverTheWindowWidth)
{
    finishOnboarding();
    TambrixApp& root = buildRoot(QSize(900, 600));
    showAndWaitForFirstFrame();
    EXPECT_EQ(root.home()->mainLayout()->tabColumn()->width(), 375);
    root.resize(1600, 900);
    // Layout work after a resize can be posted as events; delivering them here makes the widths
    // below current.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(root.home()->mainLayout()->tabColumn()->width(), 375);
    EXPECT_EQ(root.home()->mainLayout()->freePlayArea()->width(), 1600 - 376);
}

TEST_F(RootLayoutTest, UntilOnboardingIsDoneTheWholeWindowShowsTheOnboardingSlot)
{
    // The onboarding flag is deliberately not set, so the root opens on the flow and has no main
    // layout yet.
    TambrixApp& root = buildRoot();
    showAndWaitForFirstFrame();

    ASSERT_TRUE(root.home()->showsOnboarding());
    EXPECT_EQ(root.home()->mainLayout(), nullptr);
    EXPECT_EQ(geometryIn(root, *root.home()->onboardingSlot()), QRect(0, 0, 1200, 800));
    // A signed-out user's flow opens on the intro, over the entry page.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return root.rootNavigator()->depth() == 2; }));
    EXPECT_EQ(root.rootNavigator()->current()->page()->objectName(), "introScreen");

    // Finishing the flow swaps it for the main layout without a restart, as soon as the model notifies.
    providers->read<OnboardingTarget>().finishOnboarding("test");
    // No turn of the event loop lies between the call and these checks, so a swap that was merely
    // queued would fail here.
    EXPECT_FALSE(root.home()->showsOnboarding());
    ASSERT_NE(root.home()->mainLayout(), nullptr);
}

TEST_F(RootLayoutTest, ModelsBuiltAtStartExistBeforeTheFirstFrameWhichRunsItsWorkOnce)
{
    finishOnboarding();
    TambrixApp& root = buildRoot();
    // Building the root must not count as a frame; the callback waits for the window to be shown.
    EXPECT_EQ(firstFrameCalls, 0);
    showAndWaitForFirstFrame();
    EXPECT_TRUE(startModelsBuiltAtFirstFrame);
    EXPECT_TRUE(providers->isBuilt<LanguageModel>()) << "the root reads the language";

    // Forces a second paint at once, so the count below would reach 2 if the callback ran on every
    // paint.
    root.repaint();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(firstFrameCalls, 1);
}

TEST_F(RootLayoutTest, SwitchingTheLanguageRefreshesTheShellWithoutLeavingThePage)
{
    finishOnboarding();
    TambrixApp& root = buildRoot();
    showAndWaitForFirstFrame();

    Navigator* left = root.home()->mainLayout()->leftNavigator();
    // A page pushed on top of the tab's own makes a lost navigation state visible: a rebuilt shell
    // would fall back to depth 1 or hold another page pointer.
    auto* page = new QLabel("page");
    left->push(new PageRoute(page));
    ASSERT_EQ(left->depth(), 2);
    HomeView* home = root.home();

    providers->read<LanguageModel>().updateLocale(QLocale(QLocale::German));

    EXPECT_EQ(labelText(root, "drumKitsTitle"), "Schlagzeug-Sets");
    EXPECT_EQ(freePlayTitle(root), "Standard-Kit");
    EXPECT_EQ(root.localizationScope().locale().language(), QLocale::German);
    EXPECT_EQ(left->depth(), 2);
    EXPECT_EQ(left->current()->page(), page);
    // The same pointer as before means the home view was refreshed in place, not replaced.
    EXPECT_EQ(root.home(), home);
    EXPECT_EQ(root.rootNavigator()->depth(), 1);

    // Without a chosen language the root falls back on the system languages, which the fixture
    // fixes to "en", so the result does not depend on the machine.
    providers->read<LanguageModel>().updateLocale(std::nullopt);
    EXPECT_EQ(freePlayTitle(root), "Standard Kit") << "none follows the system";
}

TEST_F(RootLayoutTest, AStoredLanguageIsShownOnceItArrives)
{
    finishOnboarding();
    // Stored before the root exists, so the language model finds it when it reads its settings.
    // That read is queued, hence deliverQueued before the checks.
    settings->setString(LanguageModel::languageKey, "es");
    TambrixApp& root = buildRoot();
    deliverQueued();
    EXPECT_EQ(root.localizationScope().locale().language(), QLocale::Spanish);
    EXPECT_EQ(freePlayTitle(root), "Kit Standard");
}

// The flow's last page ends it; only going on into the tutorial course makes the tab bar introduce its tabs.
TEST_F(RootLayoutTest, TheTabBarTutorialFollowsTheGettingStartedEndingOnly)
{
    std::vector<TabBarTutorial::Page> bubbles;
    // showBubble() gives access to one hook shared by the whole process. The replacement refers to
    // a vector local to this test, so the original is kept here and put back at the end.
    const TabBarTutorial::ShowBubble kept = TabBarTutorial::showBubble();
    TabBarTutorial::showBubble() = [&bubbles](QWidget*, TabBarTutorial::Page page) -> QCoro::Task<> {
        bubbles.push_back(page);
        co_return;
    };
    struct Row
    {
        bool maybeLater;
        std::vector<TabBarTutorial::Page> shown;
    };
    const Row rows[] = {
        { false, { TabBarTutorial::Page::exploreCourses, TabBarTutorial::Page::exploreActivity } },
        { true, {} },
    };
    for (const Row& row : rows)
    {
        bubbles.clear();
        TambrixApp& root = buildRoot();
        showAndWaitForFirstFrame();
        ASSERT_TRUE(root.home()->showsOnboarding());
        auto* page = new ExploreCoursesScreen(false);
        // The last page is pushed directly, which spares the test a walk through the whole flow;
        // its buttons still end onboarding.
        root.rootNavigator()->push(new PageRoute(page));
        auto* bar = page->findChild<OnboardingBottomWidget*>("onboardingBottom");
        ASSERT_NE(bar, nullptr);
        if (row.maybeLater)
            bar->secondaryButton()->click();
        else
            bar->mainButton()->click();
        // The tab bar belongs to the main layout, so its appearance marks the end of the flow and
        // the point from which bubbles can be expected.
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return root.findChild<TabBarWidget*>() != nullptr; }));
        // The second bubble follows the first after a short pause, which a loaded machine stretches: wait for
        // what should come; after "Maybe Later" give a bubble time to appear that should not.
        if (row.shown.empty())
            tambrix::test::runMainLoopFor(1000);
        else
            tambrix::test::runEventLoopUntil([&] { return bubbles.size() >= row.shown.size(); });
        EXPECT_EQ(bubbles, row.shown) << "maybe later " << row.maybeLater;
        // Each row needs a start of its own. The root goes before its registry, the onboarding
        // flag is removed so that the next root opens on the flow again, and the frame count is
        // zeroed so that the next wait is a real one.
        app.reset();
        Providers::install(nullptr);
        settings->remove(VersionBookkeeping::triedOnboardingKey);
        firstFrameCalls = 0;
    }
    TabBarTutorial::showBubble() = kept;
}
