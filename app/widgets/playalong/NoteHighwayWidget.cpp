#include "NoteHighwayWidget.h"

#include "utils/painters/NoteHighwayProjection.h"

#include <QPainter>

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
    previous.emplace(std::move(next));
    if (repaint)
        update();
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
    painter.setTransform(highwayTransform());
    painterOfFrame.paint(painter, QSizeF(width() / scale, boxHeight));
    ++frames;
}
