#pragma once

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/enums/ChapterLevel.h"
#include "models/enums/PlayAlongMode.h"
#include "models/enums/PracticeMode.h"
#include "models/responses/ChapterProgressResponse.h"
#include "models/responses/ProfileResponse.h"
#include "models/run/GuidedPracticeOptions.h"
#include "models/run/SummaryDynamicConsistency.h"
#include "models/run/SummaryTimingAccuracy.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// What the course page, its pop-up and its sheets open of other areas: the run's start and screens, the
// walk-through bubbles, the onboarding's explore page, profile pictures and pages, and the run summary's
// panels. The run's start is the application's own; the others are installed at start by the areas that
// own them (the start checks that none is left empty).
struct CoursePageHooks
{
    // Shows an explanation bubble at an anchor (title, text); handed to the summary panels.
    using OpenTooltip = std::function<void(QWidget* anchor, QString title, QString text)>;

    // The run's start: the run's page, or nothing after a failure the user has already seen.
    std::function<QCoro::Task<QWidget*>(QWidget* context, PlayAlongMode mode, Course course, Chapter chapter,
        ChapterLevel level)> loadSong;
    // The practice screen over the run's page, as a full-screen modal page on the context's navigator;
    // completes when it is closed. Takes the run's page.
    std::function<QCoro::Task<>(QWidget* context, QWidget* run, PracticeMode mode, GuidedPracticeOptions options)>
        openPracticeScreen;
    // The run's page as a full-screen modal page on the navigator of the context; completes when it closes.
    std::function<QCoro::Task<>(QWidget* context, QWidget* run)> openRunScreen;
    // The highway's animation frames dropped.
    std::function<void()> clearNoteHighway;
    // Reloads the kit at a position of the kit list (user, notes and positions from the registry), not
    // animated; its failures stay with the kit model.
    std::function<QCoro::Task<>(int kitPosition)> restoreDrumKit;
    // The position of the selected kit in the kit list (0 when none is selected).
    std::function<int()> selectedKitPosition;

    // A chapter's song preview (the song path "/courses/{c}/chapters/{ch}"), and the engine's song calls of
    // the preview: the preview as the looping instrumental track with the metronome silent, start, stop.
    std::function<QCoro::Task<QByteArray>(QString songPath)> previewFile;
    std::function<void(QByteArray preview)> sendPreview;
    std::function<void()> playSong;
    std::function<void()> stopSong;
    // "stopPlayingSong" to the host once a run of the courses is over.
    std::function<void()> stopPlayingSong;

    // The first-use walk-through bubbles; each completes when its bubble closes.
    std::function<QCoro::Task<>(QWidget* context, ChapterLevel level)> showDifficultyDialog;
    std::function<QCoro::Task<>(QWidget* context)> showInfoDialog;
    std::function<QCoro::Task<>(QWidget* context)> showPracticeDialog;
    std::function<QCoro::Task<>(QWidget* context)> showPerformDialog;
    // The explanation of a header counter at its icon: tension rods (true) or drum heads (false).
    std::function<QCoro::Task<>(QWidget* context, bool tensionRods, QWidget* anchor)> showAchievementTutorial;
    // The bubble of the statistics sheet's panels in a box 375 points wide and as high as the root view:
    // above its anchor (arrow down) with `gap` points below it, or below it with `gap` points above it.
    std::function<QCoro::Task<>(QWidget* context, bool above, qreal gap, qreal arrowX, QString title, QString text)>
        showTooltipBubble;

    // The onboarding's explore-courses page ("what's next"), modal with cross-dissolve; completes when closed.
    std::function<QCoro::Task<>(QWidget* context)> openExploreCourses;

    // A round profile picture of a size (the placeholder picture when the address is none).
    std::function<QWidget*(QWidget* parent, std::optional<QString> address, int size)> profilePicture;
    // The profile page of a leaderboard entry, as a sliding page.
    std::function<QCoro::Task<>(QWidget* context, ProfileResponse profile)> openProfile;

    // The run summary's views: a level's tension-rod rating, the progress graph (highlighting the best point
    // or the newest), the timing panel (none without details) and the dynamics panel.
    std::function<QWidget*(QWidget* parent, int rods)> tensionRodsRating;
    std::function<QWidget*(QWidget* parent, std::vector<ChapterProgressResponse> points, bool best, OpenTooltip open)>
        progressGraph;
    std::function<QWidget*(QWidget* parent, std::optional<SummaryTimingAccuracy> timing, OpenTooltip open)> timingPanel;
    std::function<QWidget*(QWidget* parent, SummaryDynamicConsistency dynamics, OpenTooltip open)> dynamicsPanel;

    static CoursePageHooks& shared();
    // Every hook back to its default (tests start from here).
    static void reset();
};
