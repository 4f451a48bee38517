// The tutorial bubbles at their places in the window, at both window sizes and in three languages: the
// course page's explanations, the tab bar's tutorial and the run's pause and practice-control bubbles. The
// card, its title, button and text fit the bubble's box.
#include "LayoutCheck.h"

#include "AppLocalizations.h"
#include "utils/AppLocalization.h"
#include "widgets/dialogs/BottomTutorialDialog.h"
#include "widgets/dialogs/TutorialDialog.h"
#include "widgets/dialogs/TutorialDialogs.h"
#include "widgets/dialogs/TutorialPlacement.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

using namespace TutorialPlacement;

struct BubbleCase
{
    const char* name;
    std::function<Bubble(QSizeF window)> place;
    std::function<TutorialDialog::Content(const AppLocalizations& texts)> content;
};

TutorialDialog::Content card(QString title, QString text, bool isLast)
{
    return { .title = std::move(title), .text = std::move(text), .isLast = isLast };
}

std::vector<BubbleCase> bubbles()
{
    const double noInset = TutorialDialogs::safeAreaBottom;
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
    for (const BubbleCase& bubble : bubbles())
    {
        auto stage = std::make_shared<QPointer<QWidget>>();
        auto shown = std::make_shared<QPointer<TutorialDialog>>();
        // The route places the bubble by the same rule.
        pages.push_back({ bubble.name,
            [bubble, stage, shown](QWidget* host) {
                *stage = new QWidget(host);
                TutorialDialog::Content content = bubble.content(AppLocalization::instance());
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
