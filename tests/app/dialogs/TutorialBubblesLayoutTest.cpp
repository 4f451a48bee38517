// The tutorial bubbles at their places in the window, at both window sizes and in three languages: the
// course page's explanations, the tab bar's tutorial and the run's pause and practice-control bubbles; and,
// opened the way the app opens them, the chapter pop-up's level bubbles, the highway's self-closing bubbles
// and the course page's achievement bubble. The card, its title, button and text fit the bubble's box.
#include "LayoutCheck.h"

#include "AppLocalizations.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/courses/ChapterLevelContent.h"
#include "widgets/dialogs/AchievementTutorialDialog.h"
#include "widgets/dialogs/BottomTutorialDialog.h"
#include "widgets/dialogs/TutorialDialog.h"
#include "widgets/dialogs/TutorialDialogs.h"
#include "widgets/dialogs/TutorialPlacement.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using namespace TutorialPlacement;

// Place and content are functions and not values, because the window size and the language are
// known only when a layout is built.
struct BubbleCase
{
    const char* name;
    // Gets the size of the area the bubble lies in; bubbles with a fixed place ignore it.
    std::function<Bubble(QSizeF window)> place;
    std::function<TutorialDialog::Content(const AppLocalizations& texts)> content;
};

// Fills in the texts and the last flag only; the arrow depends on the place and is added when the
// dialog is made.
TutorialDialog::Content card(QString title, QString text, bool isLast)
{
    return { .title = std::move(title), .text = std::move(text), .isLast = isLast };
}

std::vector<BubbleCase> bubbles()
{
    // The bottom inset handed to the four bubbles of the run. The three before them in the table
    // use neither the inset nor the window size.
    const double noInset = TutorialDialogs::safeAreaBottom;
    // The flag at the end of each card marks the last one of its sequence: practice is followed by
    // perform, and tempo and volume by loop, while info and pause stand alone and are last at
    // once.
    std::vector<BubbleCase> cases = {
        { "bubble-practice", [](QSizeF) { return practice(); },
            [](const AppLocalizations& t) { return card(t.practiceModeTitle(), t.practiceModeBody(), false); } },
        { "bubble-perform", [](QSizeF) { return perform(); },
            [](const AppLocalizations& t) { return card(t.performanceModeTitle(), t.performanceModeBody(), true); } },
        { "bubble-info", [](QSizeF) { return info(); }, [](const AppLocalizations& t) { return card(t.infoTitle(), t.infoBody(), true); } },
        { "bubble-pause", [noInset](QSizeF w) { return pause(w, noInset); },
            [](const AppLocalizations& t) { return card(t.pauseSongTitle(), t.pauseSongBody(), true); } },
        { "bubble-tempo", [noInset](QSizeF w) { return tempo(w, noInset); },
            [](const AppLocalizations& t) { return card(t.adjustTempoTitle(), t.adjustTempoBody(), false); } },
        { "bubble-volume", [noInset](QSizeF w) { return volume(w, noInset); },
            [](const AppLocalizations& t) { return card(t.adjustVolumeTitle(), t.adjustVolumeBody(), false); } },
        { "bubble-loop", [noInset](QSizeF w) { return loop(w, noInset); },
            [](const AppLocalizations& t) { return card(t.loopSectionsTitle(), t.loopSectionsBody(), true); } },
    };
    // These two take their texts from the dialog's own static functions, so the texts parameter
    // goes unused. The page is captured by value, because the functions run long after this loop
    // has ended.
    for (const auto page : { BottomTutorialDialog::Page::exploreCourses, BottomTutorialDialog::Page::exploreActivity })
        cases.push_back({ page == BottomTutorialDialog::Page::exploreCourses ? "bubble-tab-courses" : "bubble-tab-activity",
            [page](QSizeF w) { return tabBar(w, BottomTutorialDialog::tabIndex(page)); },
            [page](const AppLocalizations&) {
                return card(BottomTutorialDialog::title(page), BottomTutorialDialog::description(page), BottomTutorialDialog::isLast(page));
            } });
    return cases;
}

} // namespace

TEST(TutorialBubblesLayout, EveryBubbleFitsItsBox)
{
    std::vector<tambrix::test::LayoutPage> pages;
    // This loop only collects recipes; no widget exists until checkLayouts calls them. Each has a
    // first function that builds the widgets in a host and a second that places and shows the
    // bubble.
    for (const BubbleCase& bubble : bubbles())
    {
        // Both functions need the widgets that the first one makes, so they share these holders.
        // The QPointer inside turns null when its widget is deleted, and building again simply
        // overwrites it.
        auto stage = std::make_shared<QPointer<QWidget>>();
        auto shown = std::make_shared<QPointer<TutorialDialog>>();
        // The route places the bubble by the same rule.
        pages.push_back({ bubble.name,
            [bubble, stage, shown](QWidget* host) {
                *stage = new QWidget(host);
                // Read at build time, so the bubble carries the language that is set at that
                // moment.
                TutorialDialog::Content content = bubble.content(AppLocalization::instance());
                // The place is worked out twice by the same rule: here from the host's size for
                // the arrow, which the dialog needs when it is constructed, and later from the
                // stage's size for the box.
                const Bubble place = bubble.place(QSizeF(host->size()));
                content.arrowOffset = place.arrowOffset;
                content.arrow = place.arrow;
                *shown = new TutorialDialog(content, *stage);
                return stage->data();
            },
            [bubble, stage, shown] {
                (*shown)->setGeometry((*shown)->placedIn(bubble.place(QSizeF((*stage)->size())).box));
                (*shown)->show();
            } });
    }
    tambrix::test::checkLayouts(pages);
}

namespace {

// A root navigator in the host with one page under the bubble; the bubble opens through its own route when the
// window is shown, and time moves only as far as its fade-in, so a self-closing bubble is still there.
class RoutedBubblesLayout : public ::testing::Test
{
protected:
    // Installed before a bubble opens, so that fades and self-closing follow the manual clock.
    void SetUp() override { Scheduler::setShared(&scheduler); }
    void TearDown() override
    {
        // The key still refers to the navigator of the page built last, so it is cleared first.
        // Pending events then run while the manual scheduler is still in place, and the scheduler
        // goes last because it is a member of this fixture.
        NavigatorKeys::applicationKey() = nullptr;
        QApplication::processEvents();
        Scheduler::setShared(nullptr);
    }

    using Open = std::function<void(QWidget* page)>;
    // Turns an opener into a layout page: the first function builds navigator and page in the
    // host, the second calls the opener and lets the fade-in pass.
    tambrix::test::LayoutPage routed(const char* name, Open open)
    {
        // Carries the page from the building function to the opening one.
        auto page = std::make_shared<QPointer<QWidget>>();
        return { QString::fromLatin1(name),
            [page](QWidget* host) {
                auto* root = new Navigator(host);
                *page = new QWidget;
                root->push(new PageRoute(page->data()));
                // The level and highway openers get no use out of the page they are handed, so the
                // navigator is registered before an opener runs. Each page built replaces the one
                // before.
                NavigatorKeys::applicationKey() = root;
                return root;
            },
            [this, page, open] {
                open(page->data());
                // Exactly the fade time: with less the bubble would be caught half faded, and with
                // much more a self-closing one could be gone.
                scheduler.advance(std::chrono::milliseconds(DismissibleDialogRoute::fadeMs));
                QApplication::processEvents();
            } };
    }

    ManualScheduler scheduler;
};

} // namespace

TEST_F(RoutedBubblesLayout, LevelHighwayAndAchievementBubblesFitTheirBoxes)
{
    std::vector<tambrix::test::LayoutPage> pages;
    const std::pair<const char*, ChapterLevel> levels[] = { { "bubble-level-basic", ChapterLevel::basic },
        { "bubble-level-moderate", ChapterLevel::moderate }, { "bubble-level-challenging", ChapterLevel::challenging } };
    for (const auto& named : levels)
        pages.push_back(routed(named.first, [level = named.second](QWidget*) {
            // The returned task is dropped on purpose: the call itself opens the bubble, and
            // waiting for the task would hold up the measuring. The level is copied into the
            // lambda because the opener runs after this loop is over.
            static_cast<void>(TutorialDialogs::showDifficultyDialog(
                level, ChapterLevelContent::translatedName(level), ChapterLevelContent::getDescription(level).text));
        }));
    // Plain function pointers are enough, since the five functions share one signature and take no
    // arguments.
    const std::pair<const char*, QCoro::Task<> (*)()> highway[] = {
        { "bubble-highway-tension-rod", &TutorialDialogs::showTensionRodDialog },
        { "bubble-highway-song-passed", &TutorialDialogs::showSongPassedDialog },
        { "bubble-highway-all-tension-rods", &TutorialDialogs::showAllTensionRodDialog },
        { "bubble-highway-progress", &TutorialDialogs::showProgressDialog },
        { "bubble-highway-feedback", &TutorialDialogs::showRealtimeFeedbackDialog },
    };
    for (const auto& named : highway)
        pages.push_back(routed(named.first, [show = named.second](QWidget*) { static_cast<void>(show()); }));
    // Under a stand-in for the course page's reward row, at its place under the page's title.
    for (const bool rods : { true, false })
        pages.push_back(routed(rods ? "bubble-achievement-tension-rods" : "bubble-achievement-drum-heads", [rods](QWidget* page) {
            // A child of the page, so it is deleted together with it.
            auto* anchor = new QWidget(page);
            anchor->setGeometry(24, 132, 72, 72);
            // A child added to a parent that is already visible stays hidden until it is shown
            // itself.
            anchor->show();
            static_cast<void>(AchievementTutorialDialog::show(rods, anchor));
        }));
    // The collected functions use this fixture's scheduler, so the check has to run here, inside
    // the test, while the fixture exists.
    tambrix::test::checkLayouts(pages);
}
