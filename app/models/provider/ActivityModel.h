#pragma once

#include "models/classes/DynamicConsistencyDay.h"
#include "models/classes/PlaytimeDay.h"
#include "models/classes/TimingAccuracyItem.h"
#include "models/enums/ActivityNoDataType.h"
#include "models/enums/ActivityType.h"
#include "models/responses/TrackingResponse.h"
#include "models/run/SummaryDynamicConsistency.h"
#include "models/run/SummaryTimingAccuracy.h"
#include "services/api/services/ActivityApiService.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QTimeZone>

#include <functional>
#include <optional>
#include <vector>

class ActivityPeriod;
class Clock;

// The activity statistics of one period: the user's own (one model at the root, kept for the whole run)
// or one student's (a model per student's activity page). Every change of date or period drops the answer
// and notifies before it asks again, so views show an empty state while a request runs. Requests are
// numbered and only the latest one's answer is kept: an older, slower answer never replaces a newer
// period's.
class ActivityModel : public QObject
{
    Q_OBJECT

public:
    using Fetch = std::function<QCoro::Task<TrackingResponse>(ActivityApiService::Period)>;

    // Empty members are the process's: the shared clock, the system zone, the statistics service.
    struct Services
    {
        const Clock* clock = nullptr;
        std::optional<QTimeZone> zone;
        Fetch fetch;
    };

    // firstDay: the locale's first day of the week (0 for Sunday); studentId: the teacher's enrolment id
    // of the viewed student, none for the user's own statistics.
    explicit ActivityModel(int firstDay, std::optional<QString> studentId = std::nullopt);
    ActivityModel(int firstDay, std::optional<QString> studentId, Services services);
    ~ActivityModel() override;

    ActivityType activityType() const { return type; }
    // Only used by the student page before the page is shown; no request, no notification.
    void setActivityType(ActivityType value) { type = value; }
    const QDateTime& date() const { return selected; }
    const std::optional<TrackingResponse>& trackingResponse() const { return answer; }
    int firstDay() const { return firstWeekDay; }
    const std::optional<QString>& studentId() const { return student; }
    const QTimeZone& timeZone() const { return zone; }
    QDateTime now() const;
    ActivityPeriod period() const;

    // Asks for the statistics of the selected period and stores the answer; fails with the request's error
    // (the answer stays empty, nobody is told).
    QCoro::Task<> refreshData();
    // Selects a date of the same period.
    QCoro::Task<> dateChanged(QDateTime date, std::function<void()> callback = {});
    // Selects a period from today; the period already shown returns to today as well.
    QCoro::Task<> typeChanged(ActivityType value, std::function<void()> callback = {});
    // Weeks start on another day (the interface language changed): the answer counted the old weeks, so it
    // is dropped and, when `refetch` is set, asked again. The same day changes nothing.
    QCoro::Task<> firstDayChanged(int firstDay, bool refetch);

    // The request refreshData makes now.
    ActivityApiService::Period request() const;

    ActivityNoDataType noDataType() const;
    std::vector<PlaytimeDay> playtime() const;
    std::vector<TimingAccuracyItem> timingAccuracyData() const;
    std::vector<DynamicConsistencyDay> dynamicConsistencyData() const;
    std::optional<SummaryTimingAccuracy> timingAccuracy() const;
    std::optional<SummaryDynamicConsistency> dynamicConsistency() const;

signals:
    void changed();

private:
    const Clock& clock() const;

    Services services;
    QTimeZone zone;
    int firstWeekDay;
    std::optional<QString> student;
    ActivityType type = ActivityType::day;
    QDateTime selected;
    std::optional<TrackingResponse> answer;
    quint64 latestRequest = 0;
};
