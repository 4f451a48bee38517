#pragma once

#include "models/enums/ActivityType.h"
#include "models/responses/TrackingResponse.h"

#include <QDateTime>
#include <QTimeZone>
#include <QWidget>

#include <optional>

class ActivityAchievementItem;

// The achievements of a day, or of a week grouped under each day's date. A period without any shows
// nothing at all.
class ActivityAchievementWidget : public QWidget
{
    Q_OBJECT
public:
    struct Inputs
    {
        ActivityType period = ActivityType::day;
        std::optional<TrackingResponse> answer {};
        QDateTime date {};
        int firstDay = 0;
        QTimeZone zone {};
    };

    explicit ActivityAchievementWidget(Inputs inputs, QWidget* parent = nullptr);

    // Whether the card has anything to show for these inputs.
    static bool hasAchievements(const Inputs& inputs);
    std::vector<ActivityAchievementItem*> items() const;
    QStringList dayHeadings() const { return headings; }

private:
    QStringList headings;
};
