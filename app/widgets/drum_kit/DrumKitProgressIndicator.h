#pragma once

#include "utils/painters/DrumKitProgressPainter.h"

#include <QWidget>

// The load ring over the kit while the engine loads its samples.
class DrumKitProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit DrumKitProgressIndicator(QWidget* parent = nullptr);

    // Repaints only when the progress differs from the previous one.
    void setProgress(qreal progress);
    qreal progress() const { return ring.progress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrumKitProgressPainter ring;
};
