/*
 * Gives the summary tests surroundings they control: time, language, settings and analytics come
 * from objects that the fixture owns or installs. SetUp puts these behind process-wide hooks
 * before a test builds its widgets, and TearDown clears the hooks while the members still exist.
 * Tests make their data with the static helpers, place widgets under root or on the stack, and
 * move animations on with advance().
 */
#pragma once

#include "AppTestSupport.h"
#include "LocalizationScope.h"

#include "models/run/NoteHighwaySummary.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/styles/Theme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

// Keeps every analytics event with its parameters.
class SummaryAnalytics : public AnalyticsSink
{
public:
    void logEvent(const QString& name, const AnalyticsParameters& parameters) override
    {
        events.emplace_back(name, parameters);
    }
    std::vector<std::pair<QString, AnalyticsParameters>> events;
};

// A catalogue above a root, a manual scheduler, a fresh settings file and a recording analytics sink; the
// summaries are built from a small song of three sections and a transition.
class SummaryFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
        scope = new LocalizationScope(&root, { "en" });
        AppLocalization::setApplicationRoot(&root);
        auto sink = std::make_unique<SummaryAnalytics>();
        // The raw pointer is taken before the move, which leaves sink null; tests read the events
        // through it.
        analytics = sink.get();
        AnalyticsSink::install(std::move(sink));
    }
    // The scheduler and root are members, so the shared pointers to them must be cleared before
    // the fixture itself is destroyed.
    void TearDown() override
    {
        AnalyticsSink::install(nullptr);
        AppLocalization::setApplicationRoot(nullptr);
        Scheduler::setShared(nullptr);
    }

    void advance(int ms) { scheduler.advance(std::chrono::milliseconds(ms)); }

    static Midi marker(int index, double start, double length, int note) { return { index, start, length, note, 100 }; }

    static NoteHit hit(double time, std::optional<int> velocity, std::optional<double> consistency, QColor colour = QColor(0xFF7B00CC))
    {
        NoteHit entry;
        entry.timestamp = time;
        entry.velocity = velocity;
        entry.dynamicConsistency = consistency;
        entry.color = colour;
        entry.timingAccuracy = TimingAccuracy::perfect;
        return entry;
    }

    static NoteHighwaySummary summary(double grade, ChapterLevel level, bool freeCourse = false)
    {
        NoteHighwaySummary s;
        s.grade = grade;
        s.course.id = 3;
        s.course.title = "First Grooves";
        s.course.isFree = freeCourse ? 1 : 0;
        s.chapter.id = 31;
        s.chapter.level = 2;
        s.chapter.songTitle = "Steady Beat";
        s.difficulty.difficulty = chapterLevelText(level);
        // The sections cover 0 to 24, and the transition from 7 to 8 overlaps the end of the first
        // one. The indexes 0, 1, 2 and 4 return as the last number of each section score.
        s.sections = { marker(0, 0, 8, 1), marker(2, 8, 8, 4), marker(4, 16, 8, 1) };
        s.transitions = { marker(1, 7, 1, 25) };
        s.sectionScores = { { false, true, 0 }, { true, false, 1 }, { false, false, 2 }, { false, true, 4 } };
        s.timingAccuracy.noteRatio = grade;
        // 30 perfect, 6 early, 5 late and 7 missed make up the 48; the streak and misplayed counts
        // stand outside this sum.
        s.timingAccuracy.noteCount = 48;
        s.timingAccuracy.items = { { SummaryTimingAccuracyType::streak, 12 }, { SummaryTimingAccuracyType::perfect, 30 },
            { SummaryTimingAccuracyType::early, 6 }, { SummaryTimingAccuracyType::late, 5 },
            { SummaryTimingAccuracyType::missed, 7 }, { SummaryTimingAccuracyType::misplayed, 2 } };
        SummaryDynamicConsistency dynamics;
        dynamics.hands = { DynamicConsistencyType::hands, 0.72, true };
        dynamics.feet = { DynamicConsistencyType::feet, 0.41, true };
        dynamics.total = 0.63;
        s.dynamicConsistency = dynamics;
        // 48 hits from 0 to 23.5 stay inside the sections. Velocity keeps within 60 to 119, for
        // example 60 + 63 % 60 = 63 at i = 9.
        for (int i = 0; i < 48; ++i)
            s.noteHits.push_back(hit(i * 0.5, 60 + (i * 7) % 60, 0.5 + 0.4 * ((i * 5) % 9) / 9.0));
        return s;
    }

    static void save(QWidget& widget, const QString& name)
    {
        QDir().mkpath(QStringLiteral("artefacts"));
        widget.grab().save(QStringLiteral("artefacts/") + name + QStringLiteral(".png"));
    }

    // home must come before settings, whose initialiser reads its path.
    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/settings.ini" };
    ManualScheduler scheduler;
    QWidget root;
    LocalizationScope* scope = nullptr;
    SummaryAnalytics* analytics = nullptr;
};
