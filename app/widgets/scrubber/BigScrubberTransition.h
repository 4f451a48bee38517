#pragma once

#include "ScrubberTileLook.h"

#include "models/run/Midi.h"

#include <QImage>
#include <QWidget>

#include <functional>

class BigScrubberText;
class Tween;

// A transition marker over the joint between two section tiles of the big strip. It stands at
// a + 300 × k from the strip's start (a = 178 on a run; on the summary 146 while selected, 156 otherwise)
// and slides between those places; a tap hands its marker to the strip's callback, like a tile.
class BigScrubberTransition : public QWidget
{
    Q_OBJECT
public:
    static constexpr int padding = 6;
    static constexpr int innerHeight = 36;
    static constexpr int border = 3;
    static constexpr int moveMs = 300;

    using State = ScrubberTileLook::State;

    BigScrubberTransition(Midi marker, int position, bool summary, State state, std::function<void(const Midi&)> onTap,
        QWidget* parent = nullptr);

    // Where the marker's left edge belongs.
    static qreal leftFor(int position, bool summary, bool selected);

    void setState(State state);
    const Midi& marker() const { return transition; }
    State state() const { return current; }
    QColor fillColour() const;
    QColor borderColour() const;
    BigScrubberText* textRow() const { return row; }
    qreal targetLeft() const { return toX; }
    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layoutRow();
    QRectF innerRect() const;

    Midi transition;
    int position;
    bool summary;
    State current;
    std::function<void(const Midi&)> onTap;
    BigScrubberText* row;
    Tween* slide;
    qreal fromX = 0;
    qreal toX = 0;
    QImage shadedInner;
    QString shadedKey;
};
