#pragma once

#include "models/enums/ActivityType.h"

#include <QScrollArea>

#include <functional>

class ActivityModel;
class CourseModel;
class QVBoxLayout;

// The activity page's cards for the model's current answer: nothing without one, the no-data card for a
// period without playtime, else streaks, playtime, timing, dynamics and achievements as the period has them.
class ActivityListWidget : public QScrollArea
{
    Q_OBJECT
public:
    // Shows the explanation bubble at an info button; by default a tutorial bubble over the window.
    using OpenTooltip = std::function<void(QWidget* anchor, const QString& title, const QString& text)>;

    ActivityListWidget(ActivityModel& model, CourseModel* courses, QWidget* parent = nullptr);

    // Builds the cards again from the model.
    void rebuild();
    void setOpenTooltip(OpenTooltip open) { openTooltip = std::move(open); }
    // The names of the cards shown, top to bottom.
    QStringList cardNames() const;
    QWidget* content() const { return column; }

    static void showTooltip(QWidget* anchor, const QString& title, const QString& text);

private:
    ActivityModel& model;
    CourseModel* courses;
    QWidget* column;
    QVBoxLayout* cards;
    OpenTooltip openTooltip;
};
