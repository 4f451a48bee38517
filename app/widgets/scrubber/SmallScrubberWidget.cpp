/*
 * Draws the run's progress over its section track and turns left-button drags into seeks. Any
 * change in the three models schedules a repaint, and painting reads their state afresh, so no
 * progress is stored here. A drag goes the other way: the pointer's x becomes a fraction of the
 * track, the run turns that into a timestamp, and the duration model receives it.
 */
#include "SmallScrubberWidget.h"

#include "models/provider/DurationModel.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "utils/painters/ScrubberThumbImage.h"
#include "utils/painters/ScrubberTrackImage.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

const QColor SmallScrubberWidget::stripColour(0xFFEFEFEF);

SmallScrubberWidget::SmallScrubberWidget(PlayAlongMode mode, ScrubberModels models, QWidget* parent)
    : QWidget(parent), mode(mode), models(models)
{
    setObjectName(QStringLiteral("smallScrubber"));
    setFixedHeight(stripHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto repaint = [this] { update(); };
    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, repaint);
    if (models.playback != nullptr)
        connect(models.playback, &PlaybackTarget::changed, this, repaint);
    if (models.duration != nullptr)
        connect(models.duration, &DurationTarget::changed, this, repaint);
}

// With a loop from 30 s lasting 20 s, a current time of 35 s gives 5 / 20 = 0.25. Without a
// duration model, or with a zero length, the value is 0.
double SmallScrubberWidget::value() const
{
    const DurationModel* duration = models.duration;
    if (duration == nullptr)
        return 0;
    double v = 0;
    if (duration->loopStart() && duration->loopLength())
        v = *duration->loopLength() != 0 ? (duration->currentTime() - *duration->loopStart()) / *duration->loopLength() : 0;
    else
        v = duration->duration() != 0 ? duration->currentTime() / duration->duration() : 0;
    // The finite check must come first, because clamping does not remove a NaN.
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

// dragTo() relies on this check for a run that is not null.
bool SmallScrubberWidget::acceptsDrags() const
{
    return mode == PlayAlongMode::practice && models.run != nullptr && !models.run->currentLoop();
}

ScrubberTrackImage SmallScrubberWidget::trackShape() const
{
    ScrubberTrackImage::Inputs inputs;
    // While a loop is set the track gets no sections.
    if (models.run != nullptr && !models.run->currentLoop())
        inputs.sections = models.run->getMidiSections();
    inputs.letterStyle = Theme::text(Theme::TextRole::labelLarge);
    inputs.mode = mode;
    inputs.jazzSectionNames = models.run != nullptr && models.run->jazzSectionNames();
    return ScrubberTrackImage(std::move(inputs));
}

void SmallScrubberWidget::paintStrip(QPainter& painter, const QRectF& box, const ScrubberTrackImage& track, double value,
    const SliderThumbShape* thumb)
{
    painter.fillRect(box, stripColour);
    // fractionAt() asks for the same rectangle, so the pointer and the painted position agree; a
    // change to one must be made in both.
    const QRectF rect = track.getPreferredRect(box, stripHeight);
    const QPointF centre(rect.left() + value * rect.width(), rect.center().y());
    track.paint(painter, box, centre, stripHeight);
    if (thumb != nullptr)
        thumb->paint(painter, centre);
}

double SmallScrubberWidget::fractionAt(qreal x) const
{
    const QRectF track = trackShape().getPreferredRect(QRectF(rect()), stripHeight);
    if (track.width() <= 0)
        return 0;
    // Points left or right of the track count as its ends: with a track from 8 to 208, x = 58
    // gives 0.25 and x = 300 gives 1.
    return std::clamp((x - track.left()) / track.width(), 0.0, 1.0);
}

void SmallScrubberWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (mode == PlayAlongMode::practice && models.playback != nullptr)
    {
        const ScrubberThumbImage thumb(models.playback->thumbImage());
        paintStrip(painter, QRectF(rect()), trackShape(), value(), &thumb);
        return;
    }
    paintStrip(painter, QRectF(rect()), trackShape(), value(), nullptr);
}

void SmallScrubberWidget::dragTo(qreal x)
{
    if (!acceptsDrags() || models.playback == nullptr || models.duration == nullptr)
        return;
    // Playback is paused before the seek; later moves of the same drag find it paused and skip
    // this.
    if (models.playback->playbackType() != PlaybackType::paused)
        models.playback->pausePressed();
    const double seconds = models.run->getTimestampForValue(fractionAt(x));
    // A drag across one section lands on its start once.
    if (lastSeek && *lastSeek == seconds)
        return;
    lastSeek = seconds;
    models.duration->updateProgress(seconds);
}

void SmallScrubberWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging = true;
    // Forgetting the last seek lets a new press seek again even when it lands on the same start as
    // the drag before.
    lastSeek.reset();
    dragTo(event->position().x());
}

void SmallScrubberWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging)
        dragTo(event->position().x());
}

void SmallScrubberWidget::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
    lastSeek.reset();
}
