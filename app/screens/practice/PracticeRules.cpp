/*
 * Stateless functions that turn loops, tempo values and icon positions into what the practice page
 * shows or starts. A start passes through chosenLoops and then firstChosenIndex, which finds the
 * first chosen loop again in the full list. startMode builds on startText, so the button's label
 * and the mode it starts agree.
 */
#include "PracticeRules.h"

#include "models/run/Midi.h"
#include "utils/AppLocalization.h"

#include <algorithm>
#include <cmath>

namespace PracticeRules {

std::vector<ChapterLoop> sortedLoops(std::vector<ChapterLoop> loops)
{
    // Stable, so loops with the same note and velocity keep their incoming order.
    std::stable_sort(loops.begin(), loops.end(), [](const ChapterLoop& a, const ChapterLoop& b) {
        return a.note != b.note ? a.note < b.note : a.velocity < b.velocity;
    });
    return loops;
}

StartText startText(const std::vector<ChapterLoop>& loops)
{
    const auto completed = std::count_if(loops.begin(), loops.end(), [](const ChapterLoop& loop) { return loop.completed; });
    // Tested before the size: an empty list has count 0 and size 0 and must give start, not
    // freePractice.
    if (completed == 0)
        return StartText::start;
    return completed == std::ssize(loops) ? StartText::freePractice : StartText::continuing;
}

QString startTextOf(StartText text, const AppLocalizations& texts)
{
    switch (text)
    {
    case StartText::start: return texts.startButton();
    case StartText::continuing: return texts.continueButton();
    case StartText::freePractice: return texts.freePracticeButton();
    }
    return texts.startButton();
}

PracticeMode startMode(const std::vector<ChapterLoop>& loops, PracticeMode selected)
{
    return !loops.empty() && startText(loops) == StartText::freePractice ? PracticeMode::freePractice : selected;
}

std::vector<ChapterLoop> chosenLoops(const std::vector<ChapterLoop>& all, const std::optional<std::vector<ChapterLoop>>& given)
{
    // A given list wins even when it is empty.
    if (given)
        return *given;
    std::vector<ChapterLoop> open;
    std::copy_if(all.begin(), all.end(), std::back_inserter(open), [](const ChapterLoop& loop) { return !loop.completed; });
    return open.empty() ? all : open;
}

int firstChosenIndex(const std::vector<ChapterLoop>& all, const std::vector<ChapterLoop>& chosen)
{
    if (chosen.empty())
        return 0;
    // Only the marker is compared, so a loop still matches when its completed flag differs.
    const auto found = std::find_if(all.begin(), all.end(), [&](const ChapterLoop& loop) {
        return loop.note == chosen.front().note && loop.velocity == chosen.front().velocity;
    });
    return found == all.end() ? 0 : int(found - all.begin());
}

// 0.8 gives about 0.33, while 0.5 would give about -0.67 and is clamped to 0.
double sliderPosition(double tempoPercentage) { return std::clamp((tempoPercentage - 0.7) * 3.3333333333333335, 0.0, 1.0); }

double tempoPercentage(double sliderPosition) { return sliderPosition + 0.7 - sliderPosition * 0.7; }

QString startTempoText(double bpm, double tempoPercentage, const QString& unit)
{
    // std::round rounds halves away from zero.
    QString text = QString::number(std::llround(bpm * tempoPercentage)) + QLatin1Char(' ') + unit;
    constexpr QChar figureSpace(0x2007);
    // "84 bpm" has 6 characters and gets one space; a longer text is never cut.
    while (text.size() < 7)
        text.prepend(figureSpace);
    return text;
}

QString loopTitle(const ChapterLoop& loop, const AppLocalizations& texts)
{
    Midi marker;
    marker.note = loop.note;
    return marker.noteName(texts) + QLatin1Char(' ') + QString::number(loop.velocity / 10);
}

InfoBubble infoBubble(QPointF icon, double rootHeight, double topInset)
{
    const double y = icon.y() - topInset;
    InfoBubble bubble;
    // With a root height of 800 and no inset, an icon at y 600 gives above and a gap of 800 - 600
    // - 40 = 160; one at y 100 gives below and 80.
    bubble.above = icon.y() > rootHeight / 2;
    bubble.gap = bubble.above ? rootHeight - y - 40 : y - 20;
    bubble.arrowX = icon.x() - 5;
    return bubble;
}

} // namespace PracticeRules
