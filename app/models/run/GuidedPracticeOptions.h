#pragma once

class SettingsStore;

// The learner's guided-practice preferences, read before the practice screen opens.
struct GuidedPracticeOptions
{
    bool adaptiveTempo = true;
    bool autoPause = true;
    double bpm = 0; // the chapter's tempo
    double tempoPercentage = 0.7;

    static GuidedPracticeOptions loadOptions(const SettingsStore& settings, double chapterBpm);
};
