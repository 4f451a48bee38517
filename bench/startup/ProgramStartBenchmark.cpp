// From the start of the program (the host, which then loads the application library) to the end of the
// first frame that shows the main layout: a fresh home with the onboarding done, an X display of its own,
// the account server's double and silent audio, as the end-to-end flows run it. The program's test probe
// tells when that frame was drawn, on the steady clock both processes share. Goal: under 1 s.
#include "E2eSession.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// A "VmRSS:"-like line of the process's status, in megabytes; -1 when unreadable.
double statusMegabytes(qint64 processId, const QByteArray& field)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).simplified().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void ProgramStartToFirstMainLayoutFrame(benchmark::State& state)
{
    std::vector<double> startMs;
    std::vector<double> residentMb;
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
        residentMb.push_back(statusMegabytes(session.programProcessId(), "VmRSS:"));
    }
    if (startMs.empty())
        return;
    state.counters["median_ms"] = median(startMs);
    state.counters["worst_ms"] = *std::max_element(startMs.begin(), startMs.end());
    // What the program holds once it is up (the kit may still be loading).
    state.counters["resident_MB"] = median(residentMb);
}
BENCHMARK(ProgramStartToFirstMainLayoutFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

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
