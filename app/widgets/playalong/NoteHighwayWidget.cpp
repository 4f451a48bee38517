#include "NoteHighwayWidget.h"

#include "utils/painters/NoteHighwayProjection.h"

#include "utils/painters/NoteHighwayGeometry.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

NoteHighwayWidget::NoteHighwayWidget(InputsSource source, QWidget* parent) : QWidget(parent), source(std::move(source))
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setObjectName(QStringLiteral("noteHighway"));
}

NoteHighwayInputs NoteHighwayWidget::buildInputs() const
{
    NoteHighwayInputs inputs;
    if (source)
        source(inputs);
    inputs.seconds = seconds;
    inputs.rewinding = rewinding;
    inputs.cache = &cache;
    inputs.backdropBeneath = backdropBeneath;
    const QWidget* top = window();
    inputs.nearClipY = NoteHighwayProjection::nearestVisibleY(NoteHighwayProjection::tilt(top->width(), top->height()));
    return inputs;
}

void NoteHighwayWidget::showFrame(double newSeconds, bool newRewinding)
{
    seconds = newSeconds;
    rewinding = newRewinding;
    NoteHighwayPainter next(buildInputs());
    const bool repaint = !previous || next.shouldRepaint(*previous) || previous->inputs().rewinding != rewinding;
    const bool countingIn = next.inputs().countdownIndex.has_value();
    previous.emplace(std::move(next));
    if (repaint)
        update(paintedArea(countingIn));
}

QRect NoteHighwayWidget::paintedArea(bool countingIn) const
{
    // The band with its shadow, as the view shows it: a frame changes nothing outside it, so the views beside
    // and above the band are not painted again. Below the hit line only the pads, their flashes and the
    // heads reaching the line move; the floor further down stands still, except in a count-in, whose notes
    // are drawn below the line.
    const QWidget* top = window();
    const NoteHighwayGeometry g = NoteHighwayGeometry::of(QSizeF(width() / scale, boxHeight), 0);
    const double tilt = NoteHighwayProjection::tilt(top->width(), top->height());
    double nearest = std::max(-g.height, NoteHighwayProjection::nearestVisibleY(tilt));
    constexpr double margin = 40;
    if (!countingIn)
        nearest = std::max(nearest, g.hitLine - lowestMovingBelowHitLine + margin);
    const QRectF band(QPointF(g.left - margin, nearest - margin),
        QPointF(g.left + NoteHighwayGeometry::bandWidth + margin, g.farEnd() + margin));
    const QRectF shown = highwayTransform().map(QPolygonF(band)).boundingRect();
    if (!std::isfinite(shown.left()) || !std::isfinite(shown.right()) || !std::isfinite(shown.top())
        || !std::isfinite(shown.bottom()))
        return rect();
    return shown.toAlignedRect().adjusted(-4, -4, 4, 4).intersected(rect());
}

void NoteHighwayWidget::setPlacement(double newScale, std::optional<double> boxBottom)
{
    scale = newScale > 0 ? newScale : 1;
    bottom = boxBottom;
    update();
}

QPointF NoteHighwayWidget::boxBottomCentre() const
{
    return QPointF(width() / 2.0, bottom.value_or(height() - roomBelow));
}

QTransform NoteHighwayWidget::highwayTransform() const
{
    const QWidget* top = window();
    const double boxWidth = width() / scale;
    const QTransform projection = NoteHighwayProjection::transform(boxWidth, QPointF(0, 0),
        NoteHighwayProjection::tilt(top->width(), top->height()));
    const QPointF anchor = boxBottomCentre();
    return projection * QTransform::fromScale(scale, scale) * QTransform::fromTranslate(anchor.x(), anchor.y());
}

void NoteHighwayWidget::paintEvent(QPaintEvent*)
{
    // Built afresh: the run's lists may have changed since the frame was decided.
    const NoteHighwayPainter painterOfFrame(buildInputs());
    QPainter painter(this);
    // Nothing is drawn outside the band: clipped to it, a repaint that also covers another part of the window
    // (the live score above) leaves the highway one rectangle to draw in, which its copies fill much faster
    // than a region.
    painter.setClipRect(paintedArea(true));
    painter.setTransform(highwayTransform());
    painterOfFrame.paint(painter, QSizeF(width() / scale, boxHeight));
    ++frames;
}

void NoteHighwayWidget::paintBackdropBeneath(QPainter& painter)
{
    // Under the same clip as a frame's, through the same view: the picture beneath gets the very pixels a
    // frame would draw there.
    painter.save();
    painter.setClipRect(paintedArea(true), Qt::IntersectClip);
    const NoteHighwayPainter still(buildInputs());
    backdropBeneath = still.paintBackdrop(painter, highwayTransform(), QSizeF(size()), devicePixelRatioF(),
        QSizeF(width() / scale, boxHeight));
    painter.restore();
}

NoteHighwayWidget::BackdropPlacement NoteHighwayWidget::backdropPlacement() const
{
    return { highwayTransform(), size(), window()->size(), devicePixelRatioF() };
}
