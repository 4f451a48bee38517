#pragma once

#include "models/enums/ActivityType.h"
#include "models/responses/TrackingResponse.h"

#include <QDateTime>
#include <QTimeZone>
#include <QWidget>

#include <optional>

class AppLocalizations;

// The streak card: the current and longest streak, the seven days of this week with their markers (the
// selected day ringed in gold in the day view) and the streak rule.
class ActivityStreakWidget : public QWidget
{
    Q_OBJECT
public:
    struct Inputs
    {
        QDateTime date {};
        ActivityType period = ActivityType::day;
        std::optional<TrackingStreakResponse> streak {};
        QDateTime now {};
        int firstDay = 0;
        QTimeZone zone {};
    };

    static inline const QColor ringColour { 0xFFC8A900 };
    static inline const QString streakImage = QStringLiteral("assets/images/activity/day-streak.png");
    static inline const QString missedImage = QStringLiteral("assets/images/activity/day-missed.png");
    static inline const QString emptyImage = QStringLiteral("assets/images/activity/day-empty.png");

    explicit ActivityStreakWidget(Inputs inputs, QWidget* parent = nullptr);

    // "1 day" or "N days".
    static QString daysText(qint64 days, const AppLocalizations& texts);
    // The picture of marker i: a list shorter than seven leaves its last markers empty.
    static QString markerImage(const std::vector<std::optional<bool>>& week, int index);
};
