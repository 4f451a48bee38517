/*
 * Keeps the selected date, the period type and the latest statistics answer, and turns that answer
 * into the series and summaries that views show. The period is computed afresh from type, date,
 * week start and zone, both for the request's bounds and for dating the answer's intervals. An
 * answer therefore fits only the selection it was asked for, which is why a change of selection
 * clears it, notifies and only then fetches.
 */
#include "ActivityModel.h"

#include "models/classes/ActivityPeriod.h"
#include "utils/Clock.h"

#include <QPointer>

ActivityModel::ActivityModel(int first, std::optional<QString> studentId)
    : ActivityModel(first, std::move(studentId), Services())
{
}

// zone is read from the services member, so services must stay declared before it. The double
// remainder brings any week day into 0 to 6: 8 becomes 1, and -1 becomes 6 where a single % would
// leave -1.
ActivityModel::ActivityModel(int first, std::optional<QString> studentId, Services given)
    : services(std::move(given))
    , zone(services.zone.value_or(QTimeZone::systemTimeZone()))
    , firstWeekDay(((first % 7) + 7) % 7)
    , student(std::move(studentId))
{
    // Filled in once here, so refreshData can call fetch without testing it.
    if (!services.fetch)
        services.fetch = [](ActivityApiService::Period period) { return ActivityApiService::fetchActivityTracking(std::move(period)); };
    selected = now();
}

ActivityModel::~ActivityModel() = default;

const Clock& ActivityModel::clock() const
{
    return services.clock ? *services.clock : Clock::shared();
}

QDateTime ActivityModel::now() const
{
    return clock().now().toTimeZone(zone);
}

ActivityPeriod ActivityModel::period() const
{
    return ActivityPeriod(type, selected, firstWeekDay, zone);
}

ActivityApiService::Period ActivityModel::request() const
{
    const ActivityPeriod range = period();
    ActivityApiService::Period request;
    // Only a year is asked for in months; the other types, a single day included, use days.
    request.word = type == ActivityType::year ? QStringLiteral("months") : QStringLiteral("days");
    request.studentId = student;
    request.start = range.start().toSecsSinceEpoch();
    request.end = range.end().toSecsSinceEpoch();
    request.detailed = type == ActivityType::day;
    request.timeZone = QString::fromUtf8(zone.id());
    request.startOfWeekDay = firstWeekDay;
    return request;
}

QCoro::Task<> ActivityModel::refreshData()
{
    QPointer<ActivityModel> self(this);
    // The number is taken and the request built before the first suspension, so they describe the
    // same selection. If requests 1 and 2 overlap and 1 returns last, 1 no longer equals
    // latestRequest and its answer is dropped.
    const quint64 number = ++latestRequest;
    ActivityApiService::Period outgoing = request();
    TrackingResponse fetched = co_await services.fetch(std::move(outgoing));
    // The model may have been destroyed during the wait, so self is tested before any member is
    // read.
    if (!self || number != latestRequest)
        co_return;
    answer = std::move(fetched);
    emit changed();
}

QCoro::Task<> ActivityModel::dateChanged(QDateTime date, std::function<void()> callback)
{
    selected = date.toTimeZone(zone);
    // Cleared before the signal: a view that reads the series in its slot would otherwise see the
    // old intervals dated by the new period.
    answer.reset();
    emit changed();
    // Runs after the views were notified and before the request is made.
    if (callback)
        callback();
    co_await refreshData();
}

QCoro::Task<> ActivityModel::typeChanged(ActivityType value, std::function<void()> callback)
{
    selected = now();
    type = value;
    answer.reset();
    emit changed();
    if (callback)
        callback();
    co_await refreshData();
}

QCoro::Task<> ActivityModel::firstDayChanged(int first, bool refetch)
{
    // Normalized as in the constructor, so 7 and 0 count as the same day and cause no
    // notification.
    const int day = ((first % 7) + 7) % 7;
    if (day == firstWeekDay)
        co_return;
    firstWeekDay = day;
    answer.reset();
    emit changed();
    if (refetch)
        co_await refreshData();
}

ActivityNoDataType ActivityModel::noDataType() const
{
    // Both dates are in the model's zone, so "today" follows that zone rather than the system's.
    // The period type plays no part.
    return selected.date() == now().date() ? ActivityNoDataType::noData : ActivityNoDataType::missed;
}

std::vector<PlaytimeDay> ActivityModel::playtime() const
{
    std::vector<PlaytimeDay> days;
    if (!answer)
        return days;
    const auto dayOf = [](QDateTime date, const TrackingItemResponse& item) {
        return PlaytimeDay { std::move(date),
            { PlaytimeEntry { PlaytimeType::freePlay, item.freePlayTime }, PlaytimeEntry { PlaytimeType::courses, item.coursesTime } } };
    };
    // A day has no series: its single entry comes from the overall totals, so it needs no
    // intervals.
    if (type == ActivityType::day)
    {
        days.push_back(dayOf(selected, answer->overall));
        return days;
    }
    if (!answer->intervals)
        return days;
    const ActivityPeriod range = period();
    // An interval is dated by its position alone: entry i of the answer belongs to date i of the
    // period.
    for (int i = 0; i < int(answer->intervals->size()); ++i)
        days.push_back(dayOf(range.intervalDate(i), answer->intervals->at(size_t(i))));
    return days;
}

std::vector<TimingAccuracyItem> ActivityModel::timingAccuracyData() const
{
    std::vector<TimingAccuracyItem> items;
    // A day gives an empty list here even if the answer carries intervals, unlike playtime.
    if (!answer || !answer->intervals || type == ActivityType::day)
        return items;
    const ActivityPeriod range = period();
    for (int i = 0; i < int(answer->intervals->size()); ++i)
        items.push_back(TimingAccuracyItem { answer->intervals->at(size_t(i)).timingAccuracy, range.intervalDate(i) });
    return items;
}

std::vector<DynamicConsistencyDay> ActivityModel::dynamicConsistencyData() const
{
    std::vector<DynamicConsistencyDay> days;
    if (!answer || !answer->intervals || type == ActivityType::day)
        return days;
    const ActivityPeriod range = period();
    for (int i = 0; i < int(answer->intervals->size()); ++i)
    {
        const TrackingItemResponse& item = answer->intervals->at(size_t(i));
        // Hands come before feet in each entry.
        days.push_back(DynamicConsistencyDay {
            { DynamicConsistencyData { item.dynamicConsistencyHands, DynamicConsistencyType::hands },
                DynamicConsistencyData { item.dynamicConsistencyFeet, DynamicConsistencyType::feet } },
            range.intervalDate(i) });
    }
    return days;
}

std::optional<SummaryTimingAccuracy> ActivityModel::timingAccuracy() const
{
    // Details may be absent from an answer that has arrived; the result is then none, not a row of
    // zeros.
    if (!answer || !answer->details)
        return std::nullopt;
    const TrackingDetailsResponse& notes = *answer->details;
    SummaryTimingAccuracy accuracy;
    accuracy.items = {
        { SummaryTimingAccuracyType::perfect, int(notes.perfectNotes) },
        { SummaryTimingAccuracyType::early, int(notes.earlyNotes) },
        { SummaryTimingAccuracyType::late, int(notes.lateNotes) },
        { SummaryTimingAccuracyType::missed, int(notes.missedNotes) },
        { SummaryTimingAccuracyType::misplayed, int(notes.misplayedNotes) },
    };
    // Misplayed notes are not part of the ratio.
    const qint64 counted = notes.perfectNotes + notes.earlyNotes + notes.lateNotes + notes.missedNotes;
    // With 6 perfect, 2 early, 1 late and 1 missed the ratio is 6 / 10 = 0.6, however many were
    // misplayed. The zero test keeps an empty period from dividing by zero.
    accuracy.noteRatio = counted == 0 ? 0.0 : double(notes.perfectNotes) / double(counted);
    accuracy.noteCount = 0;
    return accuracy;
}

std::optional<SummaryDynamicConsistency> ActivityModel::dynamicConsistency() const
{
    if (!answer)
        return std::nullopt;
    const TrackingItemResponse& overall = answer->overall;
    const qint64 hands = overall.totalNotesHands;
    const qint64 feet = overall.totalNotesFeet;
    SummaryDynamicConsistency dynamics;
    // The flag tells a limb pair that played nothing from one that really scored 0.
    dynamics.hands = { DynamicConsistencyType::hands, overall.dynamicConsistencyHands, hands > 0 };
    dynamics.feet = { DynamicConsistencyType::feet, overall.dynamicConsistencyFeet, feet > 0 };
    // The mean is weighted by notes: hands 0.8 over 30 notes and feet 0.5 over 10 give (24 + 5) /
    // 40 = 0.725, not the plain average 0.65. Without notes the total is 0.
    dynamics.total = hands + feet < 1
        ? 0.0
        : (overall.dynamicConsistencyHands * double(hands) + overall.dynamicConsistencyFeet * double(feet)) / double(hands + feet);
    return dynamics;
}
