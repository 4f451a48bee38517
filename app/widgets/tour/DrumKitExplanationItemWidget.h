#pragma once

#include "models/enums/DrumKitExplanationItemType.h"

#include <QPainterPath>
#include <QWidget>

#include <vector>

class Tween;

// A labelled marker of the drum-kit tour at its drum in the kit area: the play marker, a line that fades
// towards the drum and the drum's name beside the marker. A visible marker opens the drum's explanation; a
// hidden one fades out over 300 ms and takes no taps. The widget covers only its marker, line and name, so a
// press beside them reaches the marker underneath.
class DrumKitExplanationItemWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 100;
    static constexpr int markerSize = 25;
    static constexpr int fadeMs = 300;

    DrumKitExplanationItemWidget(DrumKitExplanationItemType item, double halfHeight, double shift, bool hidden, bool coloured,
        QWidget* parent);

    // Where the name stands: beside the marker by default, on its other side or away from the drum when a
    // neighbour's marker or name is in the way.
    enum class LabelSide
    {
        right,
        left,
        // Above an upper marker, below a lower one (the side its line does not run to): centred on it, or
        // starting at its left edge, or ending at its right edge.
        away,
        awayRight,
        awayLeft,
    };

    DrumKitExplanationItemType item() const { return type; }
    LabelSide labelSide() const { return side; }
    void setLabelSide(LabelSide labelSide);
    // The play marker, its line and the name as drawn (tilted, and the box around it), in the parent's
    // coordinates.
    QRectF markerRect() const;
    QRectF lineRect() const;
    QPainterPath labelShape() const { return labelShape(side); }
    QPainterPath labelShape(LabelSide labelSide) const;
    QRectF labelRect() const { return labelShape().boundingRect(); }

    // Gives the markers of one kit area sides for their names so that no name meets another name, another
    // marker or its line, or leaves the area; the first such choice in the order of the sides above, taken
    // marker by marker. Where there is none, every name stands at the right.
    static void placeLabels(const std::vector<DrumKitExplanationItemWidget*>& markers, const QRectF& area);
    void setHidden(bool hidden);
    bool isMarkerHidden() const { return hiddenFlag; }
    double opacity() const;
    QColor colour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void place();
    QString name() const;
    QSizeF labelSize() const;

    DrumKitExplanationItemType type;
    QPointF origin;
    LabelSide side = LabelSide::right;
    bool hiddenFlag;
    bool coloured;
    Tween* fade;
};
