// How long the window stands frozen while the program starts a run or signs a user in: the longest time its
// event loop went without a turn, from the click to the moment the run's song clock moves (or the log-in page
// has gone), as the program's test probe measured it. The program runs as the end-to-end flows run it. Goal:
// no gap above 50 ms.
#include "E2eSession.h"
#include "FlowSteps.h"
#include "Median.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

double longestGapMs(E2eSession& session)
{
    return session.ask("gap").value(0).section(' ', 1).toDouble();
}

void reportGaps(benchmark::State& state, const std::vector<double>& gapsMs)
{
    if (gapsMs.empty())
        return;
    state.counters["median_longest_gap_ms"] = median(gapsMs);
    state.counters["worst_longest_gap_ms"] = *std::max_element(gapsMs.begin(), gapsMs.end());
}

// The first course's first chapter, its basic level performed; argument 1 plays it on the finger-drumming
// pads, 0 without them.
void LongestFreezeFromPerformToTheMovingRun(benchmark::State& state)
{
    std::vector<double> gapsMs;
    for (auto _ : state)
    {
        E2eSession session(E2eSession::Options { .onboardingDone = true, .drumPads = state.range(0) == 1 });
        if (!session.startError().isEmpty() || !session.waitFor("name=mainLayout").isValid())
        {
            state.SkipWithError(("the main layout never showed: " + session.startError()).toStdString().c_str());
            break;
        }
        openFirstChapterOfCourse(session, 1);
        if (::testing::Test::HasFailure() || !session.waitFor("name=ChapterPopoverWidget > name=performButton").isValid())
        {
            state.SkipWithError(("the level rows never showed: " + describeWindow(session)).c_str());
            break;
        }
        // The kit of the main layout has settled before the click.
        E2eSession::waitUntil([] { return false; }, 2000);
        session.ask("gap reset");
        if (!session.click("name=ChapterPopoverWidget > name=performButton"))
        {
            state.SkipWithError("the perform button went away");
            break;
        }
        const bool moving = E2eSession::waitUntil([&] {
            return session.property("judgingTime", "name=playAlongWidget").toDouble() > 0.1;
        }, 60'000);
        if (!moving)
        {
            state.SkipWithError(("the run never moved: " + describeWindow(session)).c_str());
            break;
        }
        gapsMs.push_back(longestGapMs(session));
        state.SetIterationTime(gapsMs.back() / 1000.0);
    }
    reportGaps(state, gapsMs);
}
BENCHMARK(LongestFreezeFromPerformToTheMovingRun)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the intro page: the log-in page filled in and sent, until the page has gone and the main layout shows.
void LongestFreezeDuringASignIn(benchmark::State& state)
{
    std::vector<double> gapsMs;
    for (auto _ : state)
    {
        E2eSession session(E2eSession::Options {});
        if (!session.startError().isEmpty() || !session.waitFor("name=introLogIn").isValid())
        {
            state.SkipWithError(("the intro page never showed: " + session.startError()).toStdString().c_str());
            break;
        }
        E2eSession::waitUntil([] { return false; }, 2000);
        session.ask("gap reset");
        signIn(session, "drummer1@tambrix.example", "drumming1");
        if (::testing::Test::HasFailure())
        {
            state.SkipWithError(("the sign-in did not finish: " + describeWindow(session)).c_str());
            break;
        }
        // What a completed sign-in loads (the user's kit, the courses) comes in just after the page goes.
        E2eSession::waitUntil([] { return false; }, 3000);
        gapsMs.push_back(longestGapMs(session));
        state.SetIterationTime(gapsMs.back() / 1000.0);
    }
    reportGaps(state, gapsMs);
}
BENCHMARK(LongestFreezeDuringASignIn)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
