#pragma once

#include "ScrubberModels.h"

#include "models/enums/PlayAlongMode.h"

#include <QWidget>

#include <optional>

class ScrubberTrackImage;
class SliderThumbShape;

// The run's thin song strip: the sections and the played part (Part of the track image), and in practice
// runs a thumb the learner drags to a section's start. Performance and tutorial runs, and practice runs
// with a loop, ignore the pointer.
class SmallScrubberWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int stripHeight = 16;
    static const QColor stripColour;

    SmallScrubberWidget(PlayAlongMode mode, ScrubberModels models, QWidget* parent = nullptr);

    // The strip's value: the loop's progress while a loop is set, else the song's, 0 to 1.
    double value() const;
    bool acceptsDrags() const;
    // The strip and its track at `value`, with a thumb or without; shared with the summary's strip.
    static void paintStrip(QPainter& painter, const QRectF& box, const ScrubberTrackImage& track, double value,
        const SliderThumbShape* thumb);
    // The fraction of the song under a point of the strip.
    double fractionAt(qreal x) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dragTo(qreal x);
    ScrubberTrackImage trackShape() const;

    PlayAlongMode mode;
    ScrubberModels models;
    bool dragging = false;
    std::optional<double> lastSeek;
};
