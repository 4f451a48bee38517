#pragma once

#include "TutorialPlacement.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <functional>

class QWidget;

// The first-use bubbles, one operation per topic, each at its fixed place above everything (the root
// navigator), with its texts from the catalogue in the language in force. Each completes when the bubble has
// closed: by its button or a click outside it, or, for the highway bubbles, by itself after 7 or 5 seconds.
// The callers decide when a topic is due and await each bubble before the next one.
class TutorialDialogs
{
public:
    // The bottom safe-area inset; a desktop window has none.
    static constexpr double safeAreaBottom = 0;

    // The chapter pop-up of a course page.
    static QCoro::Task<> showPracticeDialog();
    static QCoro::Task<> showPerformDialog();
    // `levelName` is the level's localised name, `description` its description.
    static QCoro::Task<> showDifficultyDialog(ChapterLevel level, const QString& levelName, const QString& description);
    static QCoro::Task<> showInfoDialog();
    // The play-along screen and its practice controls.
    // `pauseButton`, when the page shows one, is what the arrow points at.
    static QCoro::Task<> showPauseDialog(QWidget* pauseButton = nullptr);
    static QCoro::Task<> showTempoDialog();
    static QCoro::Task<> showVolumeDialog();
    static QCoro::Task<> showLoopDialog();
    // The practice controls' three bubbles, one after the other.
    static QCoro::Task<> showPracticeControlsTutorial();
    // The run summary's panels; `distanceToBottom` is the screen's height less the panel's top, plus 10.
    static QCoro::Task<> showSummaryProgressDialog(double distanceToBottom);
    static QCoro::Task<> showSongSection(double distanceToBottom);
    static QCoro::Task<> showTimingAccuracy(double distanceToBottom);
    static QCoro::Task<> showDynamicConsistency(double distanceToBottom);
    // A panel's explanation on a statistics sheet, over (`above`) or under its anchor; Done closes it.
    static QCoro::Task<> showPanelInfo(bool above, double gap, double arrowX, QString title, QString text);
    // The orange bubbles over the highway.
    static QCoro::Task<> showTensionRodDialog();
    static QCoro::Task<> showSongPassedDialog();
    static QCoro::Task<> showAllTensionRodDialog();
    static QCoro::Task<> showProgressDialog();
    static QCoro::Task<> showRealtimeFeedbackDialog();

    // One bubble at a place of its caller's (the statistics pages' explanation bubbles).
    static QCoro::Task<> showCard(const TutorialPlacement::Bubble& place, QString title, QString text, bool isLast);

private:
    static QCoro::Task<> showAt(std::function<TutorialPlacement::Bubble(QSizeF window)> place, QString title,
        QString text, bool isLast);
    static QCoro::Task<> showHighway(TutorialPlacement::HighwayTopic topic, QString text);
};
