/*
 * Debounces hover reports: a report is committed only if its key still has that state when its
 * deadline comes. Reports queue up with equal delays, so the front one is due first and a single
 * timer is enough; each run commits or drops what is due and arms the timer again for the rest.
 */
#include "HoverModel.h"

#include "utils/Clock.h"

#include <algorithm>

HoverModel::HoverModel(Clock& clock, Scheduler& scheduler) : clock(clock), scheduler(scheduler) {}

HoverModel::~HoverModel()
{
    if (timer != 0)
        scheduler.cancel(timer);
}

std::unique_ptr<HoverModel> HoverModel::create()
{
    // Static because the model keeps only a reference to its clock.
    static SystemClock systemClock;
    return std::make_unique<HoverModel>(systemClock, Scheduler::shared());
}

void HoverModel::handleHoverStateChanged(const QString& key, int state)
{
    pendingStates[key] = state;
    reports.push_back({ clock.elapsedMs() + commitAfterMs, key, state });
    if (timer == 0)
        armTimer();
}

void HoverModel::armTimer()
{
    const qint64 wait = std::max<qint64>(0, reports.front().due - clock.elapsedMs());
    timer = scheduler.schedule(std::chrono::milliseconds(wait), this, [this] {
        timer = 0;
        commitDueReports();
    });
}

void HoverModel::commitDueReports()
{
    const qint64 now = clock.elapsedMs();
    while (!reports.empty() && reports.front().due <= now)
    {
        const Report report = reports.front();
        reports.pop_front();
        const auto pendingState = pendingStates.find(report.key);
        // If a key reports 1 at 0 ms and 2 at 100 ms, the first no longer matches at 150 and is
        // dropped, and the 2 is committed at 250.
        if (pendingState != pendingStates.end() && pendingState->second == report.state)
        {
            committedStates[report.key] = report.state;
            emit changed();
        }
    }
    if (!reports.empty())
        armTimer();
}

void HoverModel::updateDevices(const QStringList& ids)
{
    std::erase_if(committedStates, [&ids](const auto& entry) { return !ids.contains(entry.first); });
    emit changed();
}

std::optional<int> HoverModel::committedState(const QString& key) const
{
    const auto found = committedStates.find(key);
    if (found == committedStates.end())
        return std::nullopt;
    return found->second;
}
