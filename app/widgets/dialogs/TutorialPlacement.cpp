/*
 * Turns the window's size, and for some bubbles an inset, a button's box or a tab index, into
 * bubble geometry by arithmetic alone, so the calls need no order. The bottom-left bubbles share
 * one helper, which takes the empty height to leave below the box. Clamps at zero keep lifts and
 * summary heights from going negative.
 */
#include "TutorialPlacement.h"

#include <algorithm>

namespace TutorialPlacement {

namespace {

constexpr double highwayWidth = 616; // the highway's reference width
constexpr double tabColumnAndDivider = 376;
constexpr double controlsBoxHeight = 290;

// A window 800 high and a lift of 44 give a box from 466 down to 756.
Bubble atBottomLeft(QSizeF window, double lift, double arrowOffset)
{
    return { QRectF(0, window.height() - lift - controlsBoxHeight, columnWidth, controlsBoxHeight), arrowOffset, Arrow::down };
}

} // namespace

Bubble practice() { return { QRectF(0, 0, columnWidth, 537), 103.75, Arrow::down }; }

Bubble perform() { return { QRectF(0, 0, columnWidth, 537), 253.25, Arrow::down }; }

Bubble difficulty(ChapterLevel level)
{
    const int i = static_cast<int>(level);
    // The level's numeric value picks one of three equal parts of 311 points, starting at 16: 0
    // gives about 67.8, 1 gives 171.5.
    return { QRectF(0, 0, columnWidth, 347), (i + 0.5) * 311.0 / 3.0 + 16, Arrow::down };
}

Bubble info() { return { QRectF(0, 0, columnWidth, 300), 315, Arrow::down }; }

double pauseLift(double safeBottom) { return std::max(44 - safeBottom, 0.0); }

double practiceControlsLift(double safeBottom) { return std::max(50 - safeBottom, 0.0); }

Bubble pause(QSizeF window, double safeBottom, std::optional<QRectF> pauseButton)
{
    if (!pauseButton)
        return atBottomLeft(window, pauseLift(safeBottom), 320);
    // The tip stands 50 above the box's bottom, so a button top at 700 in a window 800 high needs
    // a lift of 50. A button nearer the bottom gets 0.
    const double lift = std::max(window.height() - pauseButton->top() - downArrowAboveBottom, 0.0);
    const double offset = std::clamp(pauseButton->center().x() - arrowSize.width() / 2, 0.0, columnWidth - arrowSize.width());
    return atBottomLeft(window, lift, offset);
}

Bubble tempo(QSizeF window, double safeBottom) { return atBottomLeft(window, practiceControlsLift(safeBottom), 41); }

Bubble volume(QSizeF window, double safeBottom) { return atBottomLeft(window, practiceControlsLift(safeBottom), 97); }

Bubble loop(QSizeF window, double safeBottom) { return atBottomLeft(window, practiceControlsLift(safeBottom), 255); }

Bubble summary(QSizeF window, double distanceToBottom)
{
    constexpr double width = 340;
    // The 60 is the 50 below the arrow's tip plus the 10 included in the dialogs' distance: 410 in
    // a window 800 high gives a box 450 high, its tip at 400.
    const double inset = std::max(distanceToBottom - 60, 0.0);
    return { QRectF((window.width() - width) / 2, 0, width, std::max(window.height() - inset, 0.0)), 276, Arrow::down };
}

Bubble tabBar(QSizeF window, int tab)
{
    return { QRectF(0, 0, columnWidth, window.height()), (tab + 0.5) * (columnWidth / 4) - 12, Arrow::down };
}

UnderAnchor underAnchor(const QRectF& anchor)
{
    return { QPointF(anchor.x() + anchor.width() / 2 - 12, anchor.y() + anchor.height()), anchor.y() + 18 + anchor.height() };
}

double playAreaCentre(double windowWidth) { return tabColumnAndDivider + (windowWidth - tabColumnAndDivider) / 2; }

HighwayBubble highway(HighwayTopic topic, double windowWidth)
{
    const double c = playAreaCentre(windowWidth);
    // The bubbles point at the run's top overlay, which a play area narrower than the highway narrows with it;
    // measured on the overlay as it is, the rightmost bubble ends at the window's edge, not past it.
    const double overlay = std::clamp(windowWidth - tabColumnAndDivider, 0.0, highwayWidth);
    switch (topic)
    {
    case HighwayTopic::tensionRod:
        // In a window 1376 wide the centre is 876 and the overlay 616, so the left edge is 876 -
        // 154 - 24 = 698.
        return { c - overlay / 4 - 24, 60, 240, false, 7000 };
    case HighwayTopic::songPassed:
        return { c + overlay / 4 - 240 + 24, 60, 240, true, 7000 };
    case HighwayTopic::allTensionRods:
        return { c + overlay / 2 - 240, 60, 240, true, 7000 };
    case HighwayTopic::progress:
        return { c - 24, 60, 200, false, 5000 };
    case HighwayTopic::realtimeFeedback:
        break;
    }
    return { c - 24, 120, 200, false, 5000 };
}

// The whole box shifts: above its anchor with a gap of 300, an 800-high window gives -300 to 500.
Bubble panelInfo(QSizeF window, bool above, double gap, double arrowX)
{
    return { QRectF(0, above ? -gap : gap, columnWidth, window.height()), arrowX, above ? Arrow::down : Arrow::up };
}

} // namespace TutorialPlacement
