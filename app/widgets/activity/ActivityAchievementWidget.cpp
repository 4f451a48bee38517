/*
 * Lists achievements as rows, directly for a day and under date headings for a week.
 * `hasAchievements` decides first, and the constructor relies on its answer: past that check the
 * response is there and, for a week, so are its intervals. The rows are found again as child
 * widgets, while the headings are kept as text.
 */
#include "ActivityAchievementWidget.h"

#include "ActivityAchievementItem.h"
#include "ActivityText.h"

#include "models/classes/ActivityPeriod.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "widgets/summary/SummaryPanelStyle.h"

#include <QVBoxLayout>

namespace {

// A list that is missing and one that is empty count the same. The loops below open the list only
// where this has held.
bool holdsAny(const TrackingItemResponse& item)
{
    return item.achievements && !item.achievements->empty();
}

} // namespace

bool ActivityAchievementWidget::hasAchievements(const Inputs& in)
{
    if (!in.answer)
        return false;
    if (in.period == ActivityType::day)
        return holdsAny(in.answer->overall);
    // Periods other than day and week have nothing to show here, even if the answer carries
    // achievements.
    if (in.period != ActivityType::week || !in.answer->intervals)
        return false;
    const auto& intervals = *in.answer->intervals;
    return std::any_of(intervals.begin(), intervals.end(), holdsAny);
}

ActivityAchievementWidget::ActivityAchievementWidget(Inputs in, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("activityAchievements"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!hasAchievements(in))
    {
        // The widget still exists for its owner but takes no height, and `items` and `dayHeadings`
        // come back empty.
        setFixedHeight(0);
        return;
    }
    column->addWidget(activityLabel(AppLocalization::instance().achievementsTitle(), Theme::text(Theme::TextRole::titleSmall)));
    column->addSpacing(12);
    if (in.period == ActivityType::day)
    {
        for (const TrackingAchievementResponse& achievement : *in.answer->overall.achievements)
        {
            // Created without a parent: the column belongs to this widget, so adding the row makes
            // it a child, which `items` depends on.
            column->addWidget(new ActivityAchievementItem(achievement));
            column->addSpacing(8);
        }
        return;
    }
    const ActivityPeriod week(ActivityType::week, in.date, in.firstDay, in.zone);
    const QLocale locale = SummaryPanelStyle::locale(parent);
    const auto& intervals = *in.answer->intervals;
    // Seven days at most, even when the answer carries more intervals.
    for (int i = 0; i < std::min<int>(7, int(intervals.size())); ++i)
    {
        // A day without achievements gets neither heading nor space, so `headings` lists only the
        // days shown, and its index is not the day's index in the week.
        if (!holdsAny(intervals[size_t(i)]))
            continue;
        const QDateTime day = week.start().addSecs(qint64(i) * 24 * 60 * 60);
        const QString heading = LocaleFormats::dateWithSkeleton(day, QStringLiteral("MMMEd"), locale, in.zone);
        headings << heading;
        column->addWidget(activityLabel(heading, Theme::text(Theme::TextRole::bodyLarge).heavier()));
        column->addSpacing(16);
        for (const TrackingAchievementResponse& achievement : *intervals[size_t(i)].achievements)
        {
            column->addWidget(new ActivityAchievementItem(achievement));
            column->addSpacing(8);
        }
        column->addSpacing(8);
    }
}

std::vector<ActivityAchievementItem*> ActivityAchievementWidget::items() const
{
    // Finds the rows among the children, so there is no second list to keep in step with the
    // layout.
    const QList<ActivityAchievementItem*> found = findChildren<ActivityAchievementItem*>();
    return std::vector<ActivityAchievementItem*>(found.begin(), found.end());
}
