#pragma once

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QWidget>

class TutorialCard;

// The bubble a course page opens under its tension-rod or drum-head element: the arrow directly under the
// element's middle, the card ("Tension Rods" or "Drum Heads", "OK" and how the reward is earned) 18 points
// below the element, across the tab column less 16 on each side. It covers the whole window so the element's
// place in the window is its place in the bubble; a click beside the card closes it as "OK" does.
class AchievementTutorialDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int columnWidth = 375;

    AchievementTutorialDialog(bool isTensionRods, QWidget* anchor);

    // Opens the bubble above everything; completes when it has closed.
    static QCoro::Task<> show(bool isTensionRods, QWidget* anchor);

    // The anchor's rectangle in the bubble (the window's coordinates), as it was laid out when built.
    QRectF anchorRect() const { return anchorInWindow; }
    QRectF arrowRect() const;
    TutorialCard* card() const { return cardWidget; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF anchorInWindow;
    TutorialCard* cardWidget = nullptr;
};
