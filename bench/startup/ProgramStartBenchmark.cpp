// From the start of the program (the host, which then loads the application library) to the end of the
// first frame that shows the main layout: a fresh home with the onboarding done, an X display of its own,
// the account server's double and silent audio, as the end-to-end flows run it. The program's test probe
// tells when that frame was drawn, on the steady clock both processes share. Goal: under 250 ms.
#include "E2eSession.h"
#include "FlowSteps.h"
#include "Median.h"
#include "ProcessStatus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <vector>

namespace {

// The program's resident memory once it has stopped growing for two seconds (the kit loaded, the pictures
// decoded), or after 30 s.
double settledResidentMegabytes(const QString& program)
{
    double last = processStatusMegabytes(program, "VmRSS:");
    int steady = 0;
    QDeadlineTimer limit(30'000);
    while (steady < 8 && !limit.hasExpired())
    {
        E2eSession::waitUntil([] { return false; }, 250);
        const double now = processStatusMegabytes(program, "VmRSS:");
        steady = std::abs(now - last) < 1.0 ? steady + 1 : 0;
        last = now;
    }
    return last;
}

void ProgramStartToFirstMainLayoutFrame(benchmark::State& state)
{
    std::vector<double> startMs;
    std::vector<double> residentMb;
    std::vector<double> settledMb;
    for (auto _ : state)
    {
        E2eSession session(E2eSession::Options { .onboardingDone = true });
        if (!session.startError().isEmpty())
        {
            state.SkipWithError(session.startError().toStdString().c_str());
            break;
        }
        qint64 drawnNs = -1;
        E2eSession::waitUntil([&] {
            const QString answer = session.ask("painted name=mainLayout").value(0);
            if (answer.startsWith("painted "))
                drawnNs = answer.section(' ', 1).toLongLong();
            return drawnNs >= 0;
        });
        if (drawnNs < 0)
        {
            state.SkipWithError("the main layout was never drawn");
            break;
        }
        const auto started = std::chrono::duration_cast<std::chrono::nanoseconds>(
            session.programStartedAt().time_since_epoch()).count();
        const double elapsedMs = double(drawnNs - started) / 1e6;
        state.SetIterationTime(elapsedMs / 1000.0);
        startMs.push_back(elapsedMs);
        const QString program = QString::number(session.programProcessId());
        residentMb.push_back(processStatusMegabytes(program, "VmRSS:"));
        settledMb.push_back(settledResidentMegabytes(program));
    }
    if (startMs.empty())
        return;
    state.counters["median_ms"] = median(startMs);
    state.counters["goal_ms"] = 250;
    state.counters["worst_ms"] = *std::max_element(startMs.begin(), startMs.end());
    // What the program holds at that frame (the kit is still loading), and once it has settled.
    state.counters["resident_MB"] = median(residentMb);
    state.counters["settled_resident_MB"] = median(settledMb);
}
BENCHMARK(ProgramStartToFirstMainLayoutFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program's resident memory with the Standard kit loaded and a run open: the first course's first
// chapter, its basic level performed, measured once the song has played for a few seconds. The level is
// opened through the window with the flows' own steps. Goal: under 200 MB.
void ResidentMemoryWithTheKitLoadedAndARunOpen(benchmark::State& state)
{
    std::vector<double> residentMb;
    std::vector<double> peakMb;
    for (auto _ : state)
    {
        E2eSession session(E2eSession::Options { .onboardingDone = true });
        if (!session.startError().isEmpty())
        {
            state.SkipWithError(session.startError().toStdString().c_str());
            break;
        }
        if (!session.waitFor("name=mainLayout").isValid())
        {
            state.SkipWithError("the main layout never showed");
            break;
        }
        openFirstChapterOfCourse(session, 1);
        if (::testing::Test::HasFailure()
            || !session.click("name=ChapterPopoverWidget > name=performButton")
            || !session.waitFor("name=playAlongScreen > name=playAlongWidget").isValid())
        {
            state.SkipWithError(("the run never opened: " + describeWindow(session)).c_str());
            break;
        }
        const bool playing = E2eSession::waitUntil([&] {
            return session.property("judgingTime", "name=playAlongWidget").toDouble() >= 3.0;
        }, 30'000);
        if (!playing)
        {
            state.SkipWithError("the song never played");
            break;
        }
        const QString program = QString::number(session.programProcessId());
        residentMb.push_back(processStatusMegabytes(program, "VmRSS:"));
        peakMb.push_back(processStatusMegabytes(program, "VmHWM:"));
        // TAMBRIX_BENCH_HOLD_S keeps the program open that many seconds, to read its /proc maps by hand.
        if (qEnvironmentVariableIsSet("TAMBRIX_BENCH_HOLD_S"))
            E2eSession::waitUntil([] { return false; }, qEnvironmentVariableIntValue("TAMBRIX_BENCH_HOLD_S") * 1000);
        state.SetIterationTime(1.0);
    }
    if (residentMb.empty())
        return;
    state.counters["resident_MB"] = median(residentMb);
    state.counters["goal_MB"] = 200;
    state.counters["peak_MB"] = median(peakMb);
}
BENCHMARK(ResidentMemoryWithTheKitLoadedAndARunOpen)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
