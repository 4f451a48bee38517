/*
 * Turns a tutorial page into a TutorialDialog with localized texts, places it over the matching
 * tab and waits for its route to close.
 */
#include "BottomTutorialDialog.h"

#include "TutorialDialog.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DismissibleDialogRoute.h"

#include <QPointer>

QString BottomTutorialDialog::title(Page page)
{
    const AppLocalizations& texts = AppLocalization::instance();
    return page == Page::exploreCourses ? texts.exploreCoursesTitle() : texts.exploreActivityTitle();
}

QString BottomTutorialDialog::description(Page page)
{
    const AppLocalizations& texts = AppLocalization::instance();
    return page == Page::exploreCourses ? texts.exploreCoursesBody() : texts.exploreActivityBody();
}

QCoro::Task<> BottomTutorialDialog::show(QWidget* context, Page page)
{
    const int tab = tabIndex(page);
    // Just the arrow offset is taken from this placement; the stage size is not known yet, so the
    // box is computed in the placement callback.
    auto* bubble = new TutorialDialog({ .title = title(page),
        .text = description(page),
        .textColour = QColor(0xFF464646),
        .isLast = isLast(page),
        .arrowOffset = TutorialPlacement::tabBar(QSizeF(), tab).arrowOffset });
    DismissibleDialogRoute::Options options;
    // The callback can run again for another stage size and may outlive the bubble, so it holds a
    // guarded pointer and falls back to the plain box when the bubble is gone.
    options.placement = [tab, shown = QPointer<TutorialDialog>(bubble)](const QRect& stage) {
        const QRectF box = TutorialPlacement::tabBar(QSizeF(stage.size()), tab).box;
        return shown ? shown->placedIn(box) : box.toRect();
    };
    co_await DismissibleDialogRoute::show(context, bubble, options);
}
