/*
 * Fills a transparent scroll area with a column of cards chosen by the model's answer and period.
 * rebuild() is the single place where the cards are made: it empties the column and creates them
 * from the model's current values, so a change in the model shows after the next call. Cards that
 * explain themselves receive one shared callback, which leads to openTooltip and, unless replaced,
 * to showTooltip().
 */
#include "ActivityListWidget.h"

#include "ActivityAchievementWidget.h"
#include "ActivityDynamicConsistencyWidget.h"
#include "ActivityNoDataWidget.h"
#include "ActivityPlaytimeWidget.h"
#include "ActivityStreakWidget.h"
#include "ActivityTimingWidget.h"
#include "ActivityTooltipPlacement.h"

#include "models/provider/ActivityModel.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/Navigator.h"
#include "widgets/dialogs/TutorialDialogs.h"
#include "widgets/summary/SummaryDynamicConsistencyWidget.h"
#include "widgets/summary/SummaryTimingWidget.h"

#include <QVBoxLayout>

ActivityListWidget::ActivityListWidget(ActivityModel& activity, CourseModel* courseModel, QWidget* parent)
    : QScrollArea(parent), model(activity), courses(courseModel), column(new QWidget), openTooltip(&ActivityListWidget::showTooltip)
{
    setObjectName(QStringLiteral("activityList"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setObjectName(QStringLiteral("activityCards"));
    column->setAutoFillBackground(false);
    // The style covers the scroll area and the column by object name, so the column's name set
    // above must match this selector.
    setStyleSheet(QStringLiteral("QScrollArea, #activityCards { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    cards = new QVBoxLayout(column);
    cards->setContentsMargins(16, 8, 16, 24);
    cards->setSpacing(16);
    setWidget(column);
    rebuild();
}

void ActivityListWidget::showTooltip(QWidget* anchor, const QString& title, const QString& text)
{
    if (anchor == nullptr)
        return;
    QWidget* root = NavigatorKeys::applicationKey();
    const qreal height = root != nullptr ? root->height() : 0;
    // The position is the anchor's top left corner in its window's coordinates, while the height
    // comes from the application's root widget, or is 0 when there is none.
    const QPointF at = anchor->mapTo(anchor->window(), QPointF(0, 0));
    TutorialDialogs::showCard(ActivityTooltipPlacement::place(at, height), title, text, true);
}

void ActivityListWidget::rebuild()
{
    // Takes from the front until the layout is empty. The widgets are hidden at once and deleted
    // later, so a rebuild started from a card's own event handler does not destroy that card while
    // its code runs.
    while (QLayoutItem* item = cards->takeAt(0))
    {
        if (QWidget* widget = item->widget())
        {
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() hands over the layout item, and deleting it leaves the widget alone. The
        // closing stretch is an item without a widget, so this is all it needs.
        delete item;
    }
    // Without an answer the column stays empty, with the old cards already removed.
    const auto& answer = model.trackingResponse();
    if (!answer)
        return;
    const ActivityType period = model.activityType();
    // Looks up openTooltip when an info button is used, not when the card is built, so
    // setOpenTooltip() also takes effect for cards already shown. An empty function makes the
    // button do nothing.
    const SummaryPanel::InfoCallback info = [this](QWidget* key, const QString& title, const QString& text) {
        if (openTooltip)
            openTooltip(key, title, text);
    };
    // Free play and course time both count, so time in either one is enough to get the ordinary
    // cards.
    if (answer->overall.freePlayTime + answer->overall.coursesTime == 0)
    {
        cards->addWidget(new ActivityNoDataWidget(model.noDataType(), answer->lastPlayedCourseId, courses, column));
        cards->addStretch(1);
        return;
    }
    const bool dayOrWeek = period == ActivityType::day || period == ActivityType::week;
    if (dayOrWeek)
    {
        ActivityStreakWidget::Inputs streak;
        streak.date = model.date();
        streak.period = period;
        streak.streak = answer->streakInfo;
        streak.now = model.now();
        streak.firstDay = model.firstDay();
        streak.zone = model.timeZone();
        cards->addWidget(new ActivityStreakWidget(std::move(streak), column));
    }
    if (!model.playtime().empty())
        cards->addWidget(new ActivityPlaytimeWidget(model, column));
    // A day has one set of values and uses the summary cards; longer periods use the cards that
    // draw a chart per interval.
    if (period == ActivityType::day)
    {
        cards->addWidget(new SummaryTimingWidget(model.timingAccuracy(), {}, info, 24, column));
        cards->addWidget(new SummaryDynamicConsistencyWidget(model.dynamicConsistency(), {}, std::nullopt, info, column));
    }
    else
    {
        cards->addWidget(new ActivityTimingWidget(period, model.timingAccuracyData(), model.timeZone(), info, column));
        cards->addWidget(new ActivityDynamicConsistencyWidget(period, model.dynamicConsistencyData(), model.timeZone(), info, column));
    }
    if (dayOrWeek)
    {
        ActivityAchievementWidget::Inputs achievements;
        achievements.period = period;
        achievements.answer = answer;
        achievements.date = model.date();
        achievements.firstDay = model.firstDay();
        achievements.zone = model.timeZone();
        // Asked before the card is built, so a period without achievements leaves no empty card or
        // extra spacing; the inputs are moved only after the check.
        if (ActivityAchievementWidget::hasAchievements(achievements))
            cards->addWidget(new ActivityAchievementWidget(std::move(achievements), column));
    }
    // The stretch takes the height left over and keeps the cards at the top.
    cards->addStretch(1);
}

QStringList ActivityListWidget::cardNames() const
{
    QStringList names;
    // Reads the layout and not the child widgets, so old cards still waiting for deletion are not
    // listed; the stretch has no widget and is skipped.
    for (int i = 0; i < cards->count(); ++i)
        if (QWidget* widget = cards->itemAt(i)->widget())
            names << widget->objectName();
    return names;
}
