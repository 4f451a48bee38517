#pragma once

#include "models/enums/DrumKitExplanationItemType.h"

#include <QWidget>

class Tween;

// A labelled marker of the drum-kit tour at its drum in the kit area: the play marker, a line that fades
// towards the drum and the drum's name beside the marker. A visible marker opens the drum's explanation; a
// hidden one fades out over 300 ms and takes no taps.
class DrumKitExplanationItemWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 100;
    static constexpr int markerSize = 25;
    static constexpr int fadeMs = 300;

    DrumKitExplanationItemWidget(DrumKitExplanationItemType item, double halfHeight, double shift, bool hidden, bool coloured,
        QWidget* parent);

    DrumKitExplanationItemType item() const { return type; }
    void setHidden(bool hidden);
    bool isMarkerHidden() const { return hiddenFlag; }
    double opacity() const;
    QColor colour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DrumKitExplanationItemType type;
    bool hiddenFlag;
    bool coloured;
    Tween* fade;
};
