#pragma once

#include "models/enums/ChapterLevel.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

// Where each tutorial bubble stands in the window: the box it is laid out in and the arrow's distance from the
// box's left edge. Pure functions of the window's size and its bottom safe-area inset P (0 on the desktop).
namespace TutorialPlacement {

enum class Arrow
{
    down, // hangs under the card
    up,   // stands over the card
};

struct Bubble
{
    QRectF box;
    double arrowOffset = 0;
    Arrow arrow = Arrow::down;
};

inline constexpr double columnWidth = 375;
// The arrow's size, and how far above the box's bottom edge a downward arrow's tip stands.
inline constexpr QSizeF arrowSize { 24, 21 };
inline constexpr double downArrowAboveBottom = 50;

// The chapter pop-up's bubbles, anchored to the window's top-left corner.
Bubble practice();
Bubble perform();
Bubble difficulty(ChapterLevel level);
Bubble info();
// The practice controls' bubbles, at the bottom-left: b = max(lift − P, 0) empty below the 290-point box.
// Given the pause button's box in the window, the pause bubble's arrow is centred over the button with its tip
// on the button's top edge, wherever the run page has put it.
Bubble pause(QSizeF window, double safeBottom, std::optional<QRectF> pauseButton = std::nullopt);
Bubble tempo(QSizeF window, double safeBottom);
Bubble volume(QSizeF window, double safeBottom);
Bubble loop(QSizeF window, double safeBottom);
double pauseLift(double safeBottom);
double practiceControlsLift(double safeBottom);
// A run-summary bubble over a panel whose top edge lies `distanceToBottom` above the screen's bottom.
Bubble summary(QSizeF window, double distanceToBottom);
// The bubble of the tab-bar tutorial over tab `tab` (0 to 3) of the tab column.
Bubble tabBar(QSizeF window, int tab);
// A panel's explanation on a statistics sheet: a box 375 wide and as high as the window, moved `gap` up
// (above its anchor, arrow down) or down (below it, arrow up); the arrow `arrowX` from the left.
Bubble panelInfo(QSizeF window, bool above, double gap, double arrowX);

// The achievement bubble under an anchor (in window coordinates): the arrow's left edge and top, and the
// card's top.
struct UnderAnchor
{
    QPointF arrowTopLeft;
    double cardTop = 0;
};
UnderAnchor underAnchor(const QRectF& anchor);

// The play area's centre when the tab column and its divider take the window's left 376 points.
double playAreaCentre(double windowWidth);

// The highway bubbles: left edge, top and width, and whether the tail sits on the right.
struct HighwayBubble
{
    double left = 0;
    double top = 0;
    double width = 0;
    bool tailRight = false;
    int closeAfterMs = 0;
};
enum class HighwayTopic
{
    tensionRod,
    songPassed,
    allTensionRods,
    progress,
    realtimeFeedback,
};
HighwayBubble highway(HighwayTopic topic, double windowWidth);

} // namespace TutorialPlacement
