/*
 * Adjusts a practice loop's tempo and note stops from the share reached in each completed pass.
 * onLoopComplete takes the decisions: it settles the stopping first, then the tempo, and marks the
 * loop mastered only at full tempo or when the tempo is fixed. Moving on is left to the caller,
 * through reset and removeSection.
 */
#include "GuidedPracticeModel.h"

#include "utils/Scheduler.h"

#include <cmath>

using namespace std::chrono_literals;

std::unique_ptr<GuidedPracticeModel> GuidedPracticeModel::createModel(std::vector<ChapterLoop> loops,
    bool customSelection, const GuidedPracticeOptions& options, int loopCount, int loopIndex)
{
    std::unique_ptr<GuidedPracticeModel> model(new GuidedPracticeModel);
    model->remaining = std::move(loops);
    model->chosenByLearner = customSelection;
    model->adaptive = options.adaptiveTempo;
    model->pauses = options.autoPause;
    model->start = options.adaptiveTempo ? adaptiveStartFactor : options.tempoPercentage;
    model->count = loopCount;
    model->index = loopIndex;
    model->stopping = options.autoPause;
    model->factor = model->start;
    return model;
}

void GuidedPracticeModel::onLoopComplete(double share)
{
    if (stopping)
    {
        // While the song waits at every note, a fair pass only lets it run again.
        if (share >= weakPassBelow)
        {
            stopping = false;
            weakPasses = 0;
        }
        // The pass that ends the stopping does not also count towards tempo or mastery.
        return;
    }
    if (pauses)
    {
        if (share >= weakPassBelow)
            weakPasses = 0;
        else if (++weakPasses >= 1)
        {
            stopping = true;
            weakPasses = 0;
        }
    }
    if (share < goodPassFrom)
        return;
    // With adaptive tempo the factor goes 0.7, 0.8, 0.9, 1.0, so three good passes raise it and a
    // fourth masters the loop.
    if (adaptive && factor < 1.0)
    {
        raiseTempo();
        return;
    }
    if (!switching)
        mastered = true;
}

void GuidedPracticeModel::raiseTempo()
{
    // The nudge keeps a factor stored as 0.6999… from truncating back to itself.
    factor = std::trunc(factor * 10 + 1 + 1e-9) / 10;
    raised = factor;
    weakPasses = 0;
    Scheduler& scheduler = Scheduler::shared();
    // The timer of an earlier raise would otherwise clear this newer value before its three
    // seconds are over.
    scheduler.cancel(raisedTimer);
    raisedTimer = scheduler.schedule(3s, this, [this] { raised.reset(); });
}

void GuidedPracticeModel::reset()
{
    switching = false;
    stopping = pauses;
    if (adaptive)
        factor = start;
}

void GuidedPracticeModel::removeSection()
{
    if (!remaining.empty())
        remaining.erase(remaining.begin());
    ++index;
}
