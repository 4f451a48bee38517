/*
 * Data comes in through the model's changed signal, which leads to refresh(): new header inputs,
 * rebuilt cards, then a fade towards the opacity the model calls for. User actions go the other
 * way, from the header callbacks and the pull-to-refresh into model requests wrapped by quietly.
 * The callbacks hold the model through a QPointer, so one that fires after the model is destroyed
 * does nothing.
 */
#include "ActivityWidget.h"

#include "ActivityHeaderWidget.h"
#include "ActivityListWidget.h"

#include "models/provider/ActivityModel.h"
#include "widgets/TambrixRefreshIndicator.h"
#include "utils/QuietRequest.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>

ActivityWidget::ActivityWidget(ActivityModel& activity, CourseModel* courses, QWidget* parent) : QWidget(parent), model(activity)
{
    setObjectName(QStringLiteral("activityWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    head = new ActivityHeaderWidget(headerInputs(), this);
    column->addWidget(head);

    cards = new ActivityListWidget(model, courses);
    QPointer<ActivityModel> guarded(&model);
    refresher = new TambrixRefreshIndicator(
        cards, [guarded]() -> QCoro::Task<> {
            if (!guarded)
                co_return;
            // The guard is read only before the wait, as the model may be gone once the coroutine
            // resumes.
            QCoro::Task<> request = guarded->refreshData();
            co_await quietly(std::move(request), "Activity statistics");
        },
        Qt::Vertical, false, this);
    column->addWidget(refresher, 1);

    fade = new QGraphicsOpacityEffect(cards);
    // The first opacity is set directly, so a model that already has an answer shows its list
    // without a fade.
    fade->setOpacity(listOpacity());
    // At rest fully visible the effect is off, so the list paints (and grabs) as a plain widget.
    fade->setEnabled(listOpacity() < 1);
    cards->setGraphicsEffect(fade);
    fadeAnimation = new QPropertyAnimation(fade, "opacity", this);
    fadeAnimation->setDuration(fadeMs);
    // After a fade to 0 the effect has to stay on, since switching it off would show the list at
    // full opacity.
    connect(fadeAnimation, &QPropertyAnimation::finished, this, [this] { fade->setEnabled(fade->opacity() < 1); });

    connect(&model, &ActivityModel::changed, this, &ActivityWidget::refresh);
}

// This is where the fade should end, not the opacity on screen, which is fade->opacity().
double ActivityWidget::listOpacity() const
{
    return model.trackingResponse() ? 1.0 : 0.0;
}

// Builds fresh inputs from the model on each call. The callbacks start a request and return
// without waiting for it.
ActivityHeaderWidget::Inputs ActivityWidget::headerInputs()
{
    ActivityHeaderWidget::Inputs inputs;
    inputs.period = model.activityType();
    inputs.date = model.date();
    inputs.firstDay = model.firstDay();
    inputs.zone = model.timeZone();
    QPointer<ActivityModel> guarded(&model);
    inputs.onPeriod = [guarded](ActivityType period) {
        if (guarded)
            quietly(guarded->typeChanged(period), "Activity statistics");
    };
    inputs.onDate = [guarded](QDateTime date) {
        if (guarded)
            quietly(guarded->dateChanged(std::move(date)), "Activity statistics");
    };
    return inputs;
}

void ActivityWidget::refresh()
{
    head->setInputs(headerInputs());
    cards->rebuild();
    fadeAnimation->stop();
    // Starting from the opacity now shown avoids a jump when a change interrupts a fade: stopped
    // at 0.4, it goes on from 0.4 to the new target over the full duration.
    fadeAnimation->setStartValue(fade->opacity());
    fadeAnimation->setEndValue(listOpacity());
    // The effect may be off from an earlier fade, and the animated opacity would then not show.
    fade->setEnabled(true);
    fadeAnimation->start();
}
