/*
 * Fills the practice options from stored settings, with both switches on and 0.7 of the tempo
 * where the store returns no value; the bpm comes from the caller.
 */
#include "GuidedPracticeOptions.h"

#include "utils/SettingsStore.h"

GuidedPracticeOptions GuidedPracticeOptions::loadOptions(const SettingsStore& settings, double chapterBpm)
{
    GuidedPracticeOptions options;
    options.adaptiveTempo = settings.getBool(QStringLiteral("adaptiveTempo")).value_or(true);
    options.autoPause = settings.getBool(QStringLiteral("autoPause")).value_or(true);
    options.tempoPercentage = settings.getDouble(QStringLiteral("tempoPercentage")).value_or(0.7);
    options.bpm = chapterBpm;
    return options;
}
