#pragma once

#include "ScrubberTileLook.h"

#include "models/run/Midi.h"

#include <QImage>
#include <QWidget>

#include <functional>

class BigScrubberText;

// One section tile of the big strip: 48 high, 220 wide at either end of the strip and 300 in between,
// rounded only at the strip's ends. A tap hands its marker to the strip's callback.
class BigScrubberItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int tileHeight = 48;
    static constexpr int endWidth = 220;
    static constexpr int middleWidth = 300;
    static constexpr qreal endRadius = 24;

    using State = ScrubberTileLook::State;

    BigScrubberItem(Midi marker, int position, int count, QString letter, bool summary, State state,
        std::function<void(const Midi&)> onTap, QWidget* parent = nullptr);

    static int widthFor(int position, int count);

    void setState(State state);
    const Midi& marker() const { return section; }
    State state() const { return current; }
    QColor fillColour() const;
    BigScrubberText* textRow() const { return row; }
    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPainterPath shape() const;

    Midi section;
    int position;
    int count;
    bool summary;
    State current;
    std::function<void(const Midi&)> onTap;
    BigScrubberText* row;
    QImage shadedTile;
    QString shadedKey;
};
