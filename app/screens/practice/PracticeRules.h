#pragma once

#include "models/classes/ChapterLoop.h"
#include "models/enums/PracticeMode.h"
#include <QPointF>

#include <QString>

#include <optional>
#include <vector>

class AppLocalizations;

// The practice page's rules, apart from its widgets: the order of the loops, what the guided start button
// says and starts, which loops a start practises, and the tempo card's slider and start tempo.
namespace PracticeRules {

// By marker note, then velocity, both ascending.
std::vector<ChapterLoop> sortedLoops(std::vector<ChapterLoop> loops);

enum class StartText
{
    start,        // no loop completed
    continuing,   // some completed
    freePractice, // all completed: the whole song without guidance
};
StartText startText(const std::vector<ChapterLoop>& loops);
QString startTextOf(StartText text, const AppLocalizations& texts);
// The mode the guided start button starts: free practice once every loop is completed.
PracticeMode startMode(const std::vector<ChapterLoop>& loops, PracticeMode selected);
// The loops a start practises: the given ones, else those not completed, else all.
std::vector<ChapterLoop> chosenLoops(const std::vector<ChapterLoop>& all, const std::optional<std::vector<ChapterLoop>>& given);
// The index in all of the first loop with the same marker as the first chosen one; 0 when there is none.
int firstChosenIndex(const std::vector<ChapterLoop>& all, const std::vector<ChapterLoop>& chosen);

// The step slider's position for a stored tempo percentage (0.7, 0.8, 0.9 and 1 fall on its stops); a stored
// value outside 0.7…1 is kept and the position is clamped.
double sliderPosition(double tempoPercentage);
// The tempo percentage of a slider position: 0.7 + 0.3 v.
double tempoPercentage(double sliderPosition);
// "bpm × percentage, rounded" + " " + the unit, padded on the left to 7 characters with figure spaces.
QString startTempoText(double bpm, double tempoPercentage, const QString& unit);

// The loop's title: its section name and its velocity over 10, truncated.
QString loopTitle(const ChapterLoop& loop, const AppLocalizations& texts);

// Where an option's explanation bubble stands for its info icon, whose top-left corner lies at `icon` in the
// window, in a box 375 wide and as high as the root view (`rootHeight`, 0 without one): above the icon (arrow
// down) when the icon lies in the lower half, `gap` above the box's bottom edge; else below it (arrow up),
// `gap` below the box's top edge. `topInset` is the top safe-area inset.
struct InfoBubble
{
    bool above = false;
    double gap = 0;
    double arrowX = 0;
    bool operator==(const InfoBubble&) const = default;
};
InfoBubble infoBubble(QPointF icon, double rootHeight, double topInset = 0);

} // namespace PracticeRules
