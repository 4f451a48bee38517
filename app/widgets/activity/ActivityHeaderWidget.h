#pragma once

#include "models/enums/ActivityType.h"
#include "utils/Scheduler.h"

#include <QDateTime>
#include <QTimeZone>
#include <QWidget>

#include <functional>
#include <vector>

class Clock;
class ImageButton;
class QLabel;
class TambrixButton;

// The activity page's header: the four period buttons, the arrows to the previous and next period and the
// period's text. It redraws at the start of every minute, so "Today" and the right arrow follow the clock.
class ActivityHeaderWidget : public QWidget
{
    Q_OBJECT
public:
    struct Inputs
    {
        ActivityType period = ActivityType::day;
        QDateTime date {};
        int firstDay = 0;
        QTimeZone zone {};
        std::function<void(ActivityType)> onPeriod {};
        std::function<void(QDateTime)> onDate {};
        const Clock* clock = nullptr;
    };

    static inline const QString leftArrow = QStringLiteral("assets/images/activity/left-arrow.png");
    static inline const QString rightArrow = QStringLiteral("assets/images/activity/right-arrow.png");
    static inline const QString rightArrowDisabled = QStringLiteral("assets/images/activity/right-arrow-disabled.png");

    explicit ActivityHeaderWidget(Inputs inputs, QWidget* parent = nullptr);
    ~ActivityHeaderWidget() override;

    void setInputs(Inputs inputs);
    // Draws the texts and the arrows again from the inputs and the clock.
    void refresh();

    QString periodText() const;
    bool nextEnabled() const;
    ImageButton* previousButton() const { return previous; }
    ImageButton* nextButton() const { return next; }
    const std::vector<TambrixButton*>& periodButtons() const { return buttons; }
    void tapPeriod(ActivityType period);
    void tapPrevious();
    void tapNext();

private:
    QDateTime now() const;
    void scheduleMinute();

    Inputs in;
    std::vector<TambrixButton*> buttons;
    ImageButton* previous;
    ImageButton* next;
    QLabel* text;
    Scheduler::Id minuteTick = 0;
};
