#pragma once

#include "ActivityHeaderWidget.h"

#include <QWidget>

class ActivityListWidget;
class ActivityModel;
class CourseModel;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class TambrixRefreshIndicator;

// The header above the list of cards, the list inside a pull-to-refresh. Both follow the model; the list
// fades in over 300 ms once an answer is there and is transparent without one.
class ActivityWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int fadeMs = 300;

    ActivityWidget(ActivityModel& model, CourseModel* courses, QWidget* parent = nullptr);

    ActivityHeaderWidget* header() const { return head; }
    ActivityListWidget* list() const { return cards; }
    // The list's opacity target: 1 with an answer, 0 without.
    double listOpacity() const;

    // The header's and the cards' texts again, in the interface language now shown.
    void retranslate() { refresh(); }

private:
    void refresh();
    ActivityHeaderWidget::Inputs headerInputs();

    ActivityModel& model;
    ActivityHeaderWidget* head;
    ActivityListWidget* cards;
    TambrixRefreshIndicator* refresher;
    QGraphicsOpacityEffect* fade;
    QPropertyAnimation* fadeAnimation;
};
