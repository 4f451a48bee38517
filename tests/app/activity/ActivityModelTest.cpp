// The activity statistics model: ranges, requests, answers out of order and the records the charts read.
#include "models/classes/ActivityPeriod.h"
#include "models/provider/ActivityModel.h"
#include "utils/Clock.h"

#include "EventLoopWait.h"
#include "ActivityTestZone.h"

#include <gtest/gtest.h>

#include <QCoroSignal>
#include <QSignalSpy>

using tambrix::test::runMainLoopUntil;

namespace {


// A local time in the test zone; without hour and minute it is midnight, the form in which most
// range limits are written.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), berlin);
}

// Answers each request when the test says so, in any order.
struct FakeStatistics
{
    // One request as the model made it, kept in the order of asking.
    struct Call
    {
        ActivityApiService::Period period;
        // Left empty together with answered set, this makes the request fail.
        std::optional<TrackingResponse> answer;
        // Kept apart from the answer so that a request still waiting can be told from one that is
        // to fail.
        bool answered = false;
    };

    // Requests still held when the test ends are answered (with nothing to show) and run to their end while
    // the fake exists.
    ~FakeStatistics()
    {
        // The size is read afresh on each pass because answer() runs events, and those may add
        // requests.
        for (size_t index = 0; index < calls.size(); ++index)
            if (!calls[index].answered)
                answer(index, TrackingResponse {});
        tambrix::test::deliverPostedWork();
    }

    // The request's coroutine reaches the fake through its parameter: the closure lives in the model, which
    // may be gone by the time the answer comes.
    ActivityModel::Fetch fetch()
    {
        return [this](ActivityApiService::Period period) { return held(this, std::move(period)); };
    }
    // A coroutine copies its parameters into its own frame, so the pointer and the period stay
    // usable after the closure is destroyed. The fake itself must still exist, which its
    // destructor sees to.
    static QCoro::Task<TrackingResponse> held(FakeStatistics* fake, ActivityApiService::Period period)
    {
        // Taken before the push, this is the position of the new call. An index is kept and not a
        // reference, because later requests can make the vector move its elements while this one
        // waits.
        const size_t index = fake->calls.size();
        fake->calls.push_back(Call { std::move(period), std::nullopt, false });
        // One signal wakes all held requests, so each checks its own flag and goes back to waiting
        // if the answer was for another. That is what lets a test answer request 1 before request
        // 0.
        while (!fake->calls[index].answered)
            co_await qCoro(&fake->signal, &QObject::objectNameChanged);
        // The exception leaves through the task and reaches whoever awaits the fetch.
        if (!fake->calls[index].answer)
            throw std::runtime_error("no network");
        co_return *fake->calls[index].answer;
    }
    void answer(size_t index, std::optional<TrackingResponse> response)
    {
        // Answer and flag must both be set before the name changes, since a waiting coroutine may
        // resume as soon as the signal fires.
        calls[index].answer = std::move(response);
        calls[index].answered = true;
        // Qt emits objectNameChanged only when the name really differs. The running count makes
        // each name new, for example "1-1" and then "0-2".
        signal.setObjectName(QString::number(index) + "-" + QString::number(++ticks));
        // Several rounds, since a resumed step may post the next one and a single pass could stop
        // halfway.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::vector<Call> calls;
    // A bare object used only for the change signal of its name.
    QObject signal;
    int ticks = 0;
};

// With intervals at 0 the optional list stays unset, which is not the same as an empty list.
// Otherwise interval i has i seconds of free play and an accuracy of i / 10, so each record can be
// traced back to its index.
TrackingResponse playedResponse(qint64 freePlay, qint64 courses, int intervals = 0)
{
    TrackingResponse response;
    response.overall.freePlayTime = freePlay;
    response.overall.coursesTime = courses;
    if (intervals > 0)
    {
        response.intervals = std::vector<TrackingItemResponse>(size_t(intervals));
        for (int i = 0; i < intervals; ++i)
        {
            response.intervals->at(size_t(i)).freePlayTime = i;
            response.intervals->at(size_t(i)).timingAccuracy = i / 10.0;
        }
    }
    return response;
}

} // namespace

TEST(ActivityPeriodTest, RangesStartAtLocalMidnightAndMoveInWholeDays)
{
    struct Case
    {
        const char* name;
        ActivityType type;
        QDateTime selected;
        // 0 is Sunday, 1 Monday and 6 Saturday.
        int firstDay;
        QDateTime start;
        // The first moment after the range, so neighbouring periods share it as end and start.
        QDateTime end;
    };
    // Sunday the 12th closes a week that starts on Monday, six days back on the 6th, but opens its
    // own week when Sunday comes first. The spring week ends at 01:00: seven times 24 hours are
    // added to Monday's midnight, and Berlin skips an hour on 30 March.
    const Case cases[] = {
        { "Monday first, Sunday", ActivityType::week, at(2025, 1, 12, 15), 1, at(2025, 1, 6), at(2025, 1, 13) },
        { "Sunday first, Sunday", ActivityType::week, at(2025, 1, 12, 15), 0, at(2025, 1, 12), at(2025, 1, 19) },
        { "Sunday first, Saturday", ActivityType::week, at(2025, 1, 18, 9), 0, at(2025, 1, 12), at(2025, 1, 19) },
        { "Saturday first, Wednesday", ActivityType::week, at(2025, 1, 15), 6, at(2025, 1, 11), at(2025, 1, 18) },
        { "February 2024", ActivityType::month, at(2024, 2, 17), 1, at(2024, 2, 1), at(2024, 3, 1) },
        { "February 2025", ActivityType::month, at(2025, 2, 17), 1, at(2025, 2, 1), at(2025, 3, 1) },
        { "a week over the spring change", ActivityType::week, at(2025, 3, 27), 1, at(2025, 3, 24), at(2025, 3, 31, 1) },
        { "a day", ActivityType::day, at(2025, 1, 12, 23, 59), 1, at(2025, 1, 12), at(2025, 1, 13) },
        { "a year", ActivityType::year, at(2025, 7, 4), 1, at(2025, 1, 1), at(2026, 1, 1) },
    };
    for (const Case& c : cases)
    {
        const ActivityPeriod period(c.type, c.selected, c.firstDay, berlin);
        EXPECT_EQ(period.start(), c.start) << c.name;
        EXPECT_EQ(period.end(), c.end) << c.name;
    }
}

TEST(ActivityPeriodTest, IntervalDatesAndSteps)
{
    const ActivityPeriod week(ActivityType::week, at(2025, 1, 12, 18), 1, berlin);
    EXPECT_EQ(week.intervalDate(0), at(2025, 1, 6, 18)) << "the selected time of day stays";
    EXPECT_EQ(week.intervalDate(6), at(2025, 1, 12, 18));
    const ActivityPeriod year(ActivityType::year, at(2025, 7, 4, 10), 1, berlin);
    // A year's intervals are the first of each month at midnight; the selected 10 o'clock is
    // dropped, unlike in a week.
    EXPECT_EQ(year.intervalDate(0), at(2025, 1, 1));
    EXPECT_EQ(year.intervalDate(11), at(2025, 12, 1));
    // Index 30 is the 31st at midnight and not at 01:00, though the clock change lies between:
    // interval dates count calendar days, not blocks of 24 hours.
    EXPECT_EQ(ActivityPeriod(ActivityType::month, at(2025, 3, 9), 1, berlin).intervalDate(30), at(2025, 3, 31));

    struct Step
    {
        const char* name;
        ActivityType type;
        QDateTime from;
        QDateTime next;
        QDateTime previous;
    };
    // A month step cuts the day to the target month's length, so 31 January goes to the 28th or,
    // in a leap year, the 29th. A year step from 29 February lands on 1 March in both directions
    // instead. Days and weeks keep the time of day, while the month and year steps come out at
    // midnight.
    const Step steps[] = {
        { "day keeps the time", ActivityType::day, at(2025, 1, 11, 18), at(2025, 1, 12, 18), at(2025, 1, 10, 18) },
        { "week", ActivityType::week, at(2025, 1, 12, 18), at(2025, 1, 19, 18), at(2025, 1, 5, 18) },
        { "31 January", ActivityType::month, at(2025, 1, 31, 12), at(2025, 2, 28), at(2024, 12, 31) },
        { "31 January of a leap year", ActivityType::month, at(2024, 1, 31), at(2024, 2, 29), at(2023, 12, 31) },
        { "31 March", ActivityType::month, at(2025, 3, 31), at(2025, 4, 30), at(2025, 2, 28) },
        { "29 February", ActivityType::year, at(2024, 2, 29, 9), at(2025, 3, 1), at(2023, 3, 1) },
        { "December", ActivityType::month, at(2024, 12, 15), at(2025, 1, 15), at(2024, 11, 15) },
    };
    for (const Step& s : steps)
    {
        const ActivityPeriod period(s.type, s.from, 1, berlin);
        EXPECT_EQ(period.next(), s.next) << s.name;
        EXPECT_EQ(period.previous(), s.previous) << s.name;
    }
}

class ActivityModelTest : public ::testing::Test
{
protected:
    // Sunday 12 January 2025 at 15:00 is now for every model in these tests.
    ManualClock clock { at(2025, 1, 12, 15) };
    // Each test holds its model as a local, so the model is destroyed before this member. Requests
    // left open are then finished by the fake's destructor with no model around.
    FakeStatistics server;

    // No student means the user's own statistics. The model gets a plain pointer to the clock, so
    // it must not outlive the fixture.
    std::unique_ptr<ActivityModel> makeModel(int firstDay = 1, std::optional<QString> student = std::nullopt)
    {
        ActivityModel::Services services;
        services.clock = &clock;
        services.zone = berlin;
        services.fetch = server.fetch();
        return std::make_unique<ActivityModel>(firstDay, std::move(student), std::move(services));
    }
};

TEST_F(ActivityModelTest, TheRequestCarriesThePeriodAndOnlyTheDayIsDetailed)
{
    auto model = makeModel(1, QString("e-1"));
    // The task is not awaited: the request reaches the fake during the call itself, and the next
    // line can already count it.
    model->refreshData();
    ASSERT_EQ(server.calls.size(), 1u);
    // This reference points into the vector and is only used until the next request, which may
    // move the elements. Later checks go through back() again.
    const ActivityApiService::Period& day = server.calls[0].period;
    EXPECT_EQ(day.word, "days");
    EXPECT_TRUE(day.detailed);
    // The limits are seconds since the epoch, from the day's midnight to the next one, and the
    // slash in the zone's name is escaped.
    EXPECT_EQ(ActivityApiService::activityTrackingPath(day),
        "/tracking/student/e-1/days?start=" + QString::number(at(2025, 1, 12).toSecsSinceEpoch()) + "&end="
            + QString::number(at(2025, 1, 13).toSecsSinceEpoch()) + "&detailed=true&timezone=Europe%2FBerlin&startOfWeekDay=1");

    // A year is asked for in months, while day and month both ask for days.
    model->typeChanged(ActivityType::year);
    EXPECT_EQ(server.calls.back().period.word, "months");
    EXPECT_FALSE(server.calls.back().period.detailed);
    model->typeChanged(ActivityType::month);
    EXPECT_EQ(server.calls.back().period.word, "days");
}

TEST_F(ActivityModelTest, AnOlderAnswerArrivingLateIsDropped)
{
    auto model = makeModel();
    QSignalSpy changes(model.get(), &ActivityModel::changed);
    model->typeChanged(ActivityType::week);
    model->dateChanged(model->period().previous());
    ASSERT_EQ(server.calls.size(), 2u);
    EXPECT_EQ(changes.count(), 2) << "both changes drop the answer first";
    // The newer request is answered first and raises the third change signal.
    server.answer(1, playedResponse(60, 0));
    ASSERT_TRUE(model->trackingResponse());
    EXPECT_EQ(model->trackingResponse()->overall.freePlayTime, 60);
    // The late answer must neither replace the data nor raise a signal, so the count below stays
    // at 3.
    server.answer(0, playedResponse(999, 0));
    EXPECT_EQ(model->trackingResponse()->overall.freePlayTime, 60) << "the newer period's answer stays";
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(ActivityModelTest, AFailedRequestLeavesTheAnswerEmptyAndSilent)
{
    auto model = makeModel();
    bool failed = false;
    // The lambda captures nothing and takes its objects as parameters, because the temporary
    // closure is gone after this statement while the coroutine still waits. Both references name
    // locals that live until the test ends.
    [](ActivityModel& model, bool& failed) -> QCoro::Task<> {
        try
        {
            co_await model.refreshData();
        }
        catch (const std::exception&)
        {
            failed = true;
        }
    }(*model, failed);
    // Attached after the request has started, so it counts only signals raised by the failure.
    QSignalSpy changes(model.get(), &ActivityModel::changed);
    server.answer(0, std::nullopt);
    ASSERT_TRUE(runMainLoopUntil([&] { return failed; }));
    EXPECT_FALSE(model->trackingResponse());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ActivityModelTest, TypeChangedReturnsToTodayEvenForTheSamePeriod)
{
    auto model = makeModel();
    // A past day without play counts as missed; today without play is merely no data yet.
    model->dateChanged(at(2025, 1, 3, 9));
    EXPECT_EQ(model->noDataType(), ActivityNoDataType::missed);
    bool called = false;
    // The type is already day, yet the call must go back to the clock's date, run the callback
    // before returning and send a second request.
    model->typeChanged(ActivityType::day, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(model->date(), clock.now().toTimeZone(berlin));
    EXPECT_EQ(model->noDataType(), ActivityNoDataType::noData);
    EXPECT_EQ(server.calls.size(), 2u);
}

TEST_F(ActivityModelTest, TheRecordsOfADayAndOfAWeek)
{
    auto model = makeModel();
    model->refreshData();
    // Seven intervals are included on purpose: a day must ignore them and build its single record
    // from the overall figures.
    TrackingResponse day = playedResponse(120, 300, 7);
    day.details = TrackingDetailsResponse { 0, 0, 0, 0, 0, 3 };
    // The value comes without any note counts, so it must not reach the total or mark the hands as
    // measured.
    day.overall.dynamicConsistencyHands = 0.8;
    server.answer(0, day);
    ASSERT_EQ(model->playtime().size(), 1u) << "a day is one interval, whatever the answer holds";
    EXPECT_EQ(model->playtime()[0].date, model->date());
    // Entry 1 is courses, entry 0 free play.
    EXPECT_EQ(model->playtime()[0].entries[1].seconds, 300);
    EXPECT_TRUE(model->timingAccuracyData().empty());
    EXPECT_TRUE(model->dynamicConsistencyData().empty());
    ASSERT_TRUE(model->timingAccuracy());
    EXPECT_EQ(model->timingAccuracy()->noteRatio, 0.0) << "misplayed notes alone give 0";
    EXPECT_EQ(model->timingAccuracy()->items.size(), 5u);
    ASSERT_TRUE(model->dynamicConsistency());
    EXPECT_EQ(model->dynamicConsistency()->total, 0.0) << "no hand or foot notes";
    EXPECT_FALSE(model->dynamicConsistency()->hands.measured);

    model->typeChanged(ActivityType::week);
    TrackingResponse week = playedResponse(10, 10, 7);
    week.overall.totalNotesHands = 3;
    week.overall.totalNotesFeet = 1;
    week.overall.dynamicConsistencyHands = 0.8;
    week.overall.dynamicConsistencyFeet = 0.4;
    server.answer(1, week);
    const auto accuracy = model->timingAccuracyData();
    ASSERT_EQ(accuracy.size(), 7u);
    // Interval 6 was given 6 / 10.
    EXPECT_EQ(accuracy[6].value, 0.6);
    EXPECT_EQ(accuracy[0].date, at(2025, 1, 6, 15)) << "Monday of the week, the time of day kept";
    EXPECT_EQ(model->dynamicConsistencyData()[3].values[1].type, DynamicConsistencyType::feet);
    // Hands and feet are weighted by their notes: (0.8 * 3 + 0.4 * 1) / 4 = 0.7, where a plain
    // mean would give 0.6.
    EXPECT_DOUBLE_EQ(model->dynamicConsistency()->total, 0.7);
    EXPECT_FALSE(model->timingAccuracy()) << "no details";

    model->typeChanged(ActivityType::month);
    server.answer(2, playedResponse(1, 1));
    EXPECT_TRUE(model->playtime().empty()) << "an answer without intervals";
}
