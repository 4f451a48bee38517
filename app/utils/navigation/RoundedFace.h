#pragma once

#include "utils/clippers/RoundedClipEffect.h"

#include <QBrush>
#include <QWidget>

// The face of a popup or sheet: its background colour under the page it holds, both clipped to rounded
// corners (all four, or the top two of a sheet). A transparent face paints and clips nothing: its page draws
// its own shape.
class RoundedFace : public QWidget
{
public:
    RoundedFace(const QColor& background, qreal radius, RoundedClipEffect::Corners corners, QWidget* parent);

    // Takes over the page's own filled background. Qt leaves the area of an opaque (self-filling) widget out
    // when it paints what lies behind it, so a self-filling page would keep the barrier from being drawn under
    // its clipped-off corners; the face paints the same brush instead.
    void adopt(QWidget* page);

protected:
    // Painted rather than filled automatically, for the same reason.
    void paintEvent(QPaintEvent*) override;

private:
    QColor background;
    QBrush pageBackground { Qt::NoBrush };
};
