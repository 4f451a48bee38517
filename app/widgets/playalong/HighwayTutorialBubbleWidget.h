#pragma once

#include "utils/painters/HighwayBubblePainter.h"
#include "widgets/animation/Tween.h"

#include <QWidget>

class QGraphicsOpacityEffect;

// A tutorial speech bubble around any content: the content padded by 24 at the sides and 8 above and below,
// the orange bubble behind it with its tail pointing out of the chosen edge. The widget keeps room for the
// tail below (down) or above (up) the body. It fades in and out over 300 ms as it becomes visible or not.
class HighwayTutorialBubbleWidget : public QWidget
{
    Q_OBJECT
public:
    using Direction = HighwayBubblePainter::Direction;
    static constexpr int fadeMs = 300;
    static constexpr int sidePadding = 24;
    static constexpr int endPadding = 8;

    struct Options
    {
        bool visible = true;
        Direction direction = Direction::down;
        QWidget* content = nullptr; // taken over
        bool flipped = false;
        // False when a holder paints the bubble itself (at opacity()) instead of it fading as a child.
        bool fadesItself = true;
    };

    explicit HighwayTutorialBubbleWidget(Options options, QWidget* parent = nullptr);

    void setBubbleVisible(bool visible);
    void setFlipped(bool flipped);
    bool bubbleVisible() const { return shown; }
    bool flipped() const { return options.flipped; }
    double opacity() const { return fade.value(); }
    QWidget* content() const { return options.content; }
    // The body's rectangle in this widget (the rest is the tail's room).
    QRect bodyRect() const;

signals:
    void opacityChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyOpacity();

    Options options;
    bool shown;
    Tween fade { fadeMs };
    QGraphicsOpacityEffect* effect = nullptr;
};
