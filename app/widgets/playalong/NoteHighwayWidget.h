#pragma once

#include "utils/painters/NoteHighwayCache.h"
#include "utils/painters/NoteHighwayInputs.h"
#include "utils/painters/NoteHighwayPainter.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <tuple>

// The note highway of a run: builds a painter from the run's state on every frame and shows it through the
// perspective projection, its 1200-high box standing on the hit line. The band reaches below the box towards
// the player, so the view keeps room beneath the box for it.
class NoteHighwayWidget : public QWidget
{
    Q_OBJECT
public:
    // Fills a frame's inputs from the run's models (everything but the display time and the view's own parts).
    using InputsSource = std::function<void(NoteHighwayInputs&)>;

    explicit NoteHighwayWidget(InputsSource source, QWidget* parent = nullptr);

    // The display time and whether the run animates back to a paused position; repaints when the frame
    // differs from the last one painted.
    void showFrame(double seconds, bool rewinding);

    // Where the box's bottom centre lies in the view and how the box is scaled (1 and the bottom edge less the
    // room below unless set).
    void setPlacement(double scale, std::optional<double> boxBottom);
    QPointF boxBottomCentre() const;
    double placementScale() const { return scale; }
    // The view transform of a highway point.
    QTransform highwayTransform() const;

    // The room kept below the box for the near part of the band, by default.
    static constexpr double roomBelow = 340;
    static constexpr double boxHeight = 1200;

    int paintedFrames() const { return frames; }

    // The band's shadow and the floor stand still under everything else a frame draws: a still picture
    // beneath this view (the run's stage) can hold them, painted there by this call in this view's
    // coordinates (the painter moved to the view by the caller), and the frames then leave them out.
    void paintBackdropBeneath(QPainter& painter);
    // The picture beneath no longer holds them: the frames paint them again.
    void leaveBackdropToFrames() { backdropBeneath = 0; }
    // What that picture depends on: when it differs from the one painted beneath, the picture is made again.
    using BackdropPlacement = std::tuple<QTransform, QSize, QSize, qreal>;
    BackdropPlacement backdropPlacement() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NoteHighwayInputs buildInputs() const;
    // Where a frame paints, in this view's coordinates.
    QRect paintedArea(bool countingIn) const;
    // How far below the hit line a frame's moving parts reach, with room to spare: a late flash, moved back by
    // a quarter lane, reaches about 20 below it, the heads at the line and the pads' glow about 11.
    static constexpr double lowestMovingBelowHitLine = 30;

    InputsSource source;
    double seconds = 0;
    bool rewinding = false;
    double scale = 1;
    std::optional<double> bottom;
    mutable NoteHighwayCache cache;
    // The last frame decided on; only its time and hit-list identity are read again.
    std::optional<NoteHighwayPainter> previous;
    int frames = 0;
    // The cache key of the shadow and floor picture painted beneath the view; 0 while none is.
    qint64 backdropBeneath = 0;
};
