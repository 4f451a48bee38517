#pragma once

#include "models/enums/TutorialBubbleType.h"
#include "models/run/Midi.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class AppLocalizations;
class HighwayTutorialBubbleWidget;
class PlayAlongModel;
class QLabel;

// The tutorial run's speech bubble over the highway: which drum to hit next and how loud, praise, or the
// tutorial's instructions, pointing down at the lane concerned. It covers the highway area (the area's width
// places it) and lets every click through; the bubble stands 24 above the area's bottom at 0.7 of its size.
class HighwayTutorialBubble : public QWidget
{
    Q_OBJECT
    // What a learner reads: the text, whether the bubble is meant to be seen, and how often the song has
    // stopped at a note so far.
    Q_PROPERTY(QString shownText READ shownText)
    Q_PROPERTY(bool bubbleShown READ bubbleShown)
    Q_PROPERTY(int stopsAtNotes READ stopsAtNotes)
public:
    static constexpr double laneBandWidth = 375;
    static constexpr double laneInset = 16;
    static constexpr double bottomGap = 24;
    static constexpr double bubbleScale = 0.7;
    static constexpr int tutorialTextWidth = 200;

    // Where the bubble stands: its left edge from the area's left (unflipped) or its right edge from the
    // area's right (flipped), for the highest lane concerned.
    struct Placement
    {
        int lane = 0;
        bool flipped = false;
        double edge = 0;
    };
    static std::optional<Placement> placement(TutorialBubbleType type, const std::vector<Midi>& waiting, double areaWidth);
    static QString text(TutorialBubbleType type, const std::vector<Midi>& waiting, const AppLocalizations& catalogue);
    // The drum's name of a note number, or none for a number without one.
    static std::optional<QString> drumName(int note, const AppLocalizations& catalogue);

    explicit HighwayTutorialBubble(PlayAlongModel& run, QWidget* parent = nullptr);

    void refresh();
    HighwayTutorialBubbleWidget* bubble() const { return bubbleWidget; }
    QString shownText() const;
    bool bubbleShown() const;
    int stopsAtNotes() const;
    // The bubble's painted rectangle in this widget (none while there is no lane).
    std::optional<QRectF> bubbleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<PlayAlongModel> run;
    HighwayTutorialBubbleWidget* bubbleWidget = nullptr;
    QLabel* label = nullptr;
    std::optional<Placement> place;
};
