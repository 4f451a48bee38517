/*
 * Paints a slider and turns presses and drags into values from 0 to 1. The geometry is worked out
 * in a horizontal frame, from paintBox() through trackRect() to thumbCentre(); an upright slider
 * rotates the painter and reads the other mouse axis. Mouse events go through valueAt() to the
 * virtual moved(), which reports to onChanged, while setValue() goes straight to setShownValue()
 * and reports nothing. The thumb picture is requested on the first show.
 */
#include "TambrixSlider.h"

#include "utils/images/ImageLoader.h"
#include "utils/painters/ThumbImage.h"
#include "utils/painters/TrackImage.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

TambrixSlider::TambrixSlider(Options given, QWidget* parent) : QWidget(parent), options(std::move(given))
{
    shown = std::clamp(options.value, 0.0, 1.0);
    setCursor(Qt::PointingHandCursor);
}

void TambrixSlider::setValue(double value)
{
    options.value = value;
    setShownValue(value);
}

// The comparison comes after the clamp, so a value beyond an end costs no repaint: with 1.0 shown,
// 1.3 clamps to 1.0 and returns.
void TambrixSlider::setShownValue(double value)
{
    const double clamped = std::clamp(value, 0.0, 1.0);
    if (clamped == shown)
        return;
    shown = clamped;
    update();
}

void TambrixSlider::setTrackColour(const QColor& colour)
{
    options.trackColour = colour;
    update();
}

QSize TambrixSlider::sizeHint() const { return options.upright ? QSize(48, 200) : QSize(200, 48); }

// Upright swaps the sides: a widget 48 wide and 200 high gives a frame 200 wide and 48 high.
QRectF TambrixSlider::paintBox() const
{
    return options.upright ? QRectF(0, 0, height(), width()) : QRectF(rect());
}

QRectF TambrixSlider::trackRect() const { return TrackImage(options.trackColour).getPreferredRect(paintBox(), trackHeight); }

QPointF TambrixSlider::thumbCentre() const
{
    const QRectF track = trackRect();
    return QPointF(track.left() + shown * track.width(), track.center().y());
}

// With a track from 20 to 180, a point at 60 gives 40 / 160 = 0.25, and a point at 10 clamps to 0.
double TambrixSlider::valueAt(QPointF point) const
{
    // Upright, the horizontal frame's x runs up the widget from its bottom edge.
    const double along = options.upright ? height() - point.y() : point.x();
    const QRectF track = trackRect();
    // A widget too narrow for its insets would otherwise divide by zero.
    if (track.width() <= 0)
        return 0;
    return std::clamp((along - track.left()) / track.width(), 0.0, 1.0);
}

// The shown value changes first, so a callback that reads value() gets the new one.
void TambrixSlider::moved(double value)
{
    setShownValue(value);
    if (options.onChanged)
        options.onChanged(value);
}

void TambrixSlider::paintSlider(QPainter& painter) const
{
    const QRectF box = paintBox();
    const QPointF centre = thumbCentre();
    TrackImage(options.trackColour).paint(painter, box, centre, trackHeight);
    // Turned with the slider, the thumb is turned back so it stands upright.
    ThumbImage(thumb, options.upright).paint(painter, centre);
}

void TambrixSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (options.upright)
    {
        // A quarter turn counter-clockwise: the frame's left end sits at the widget's bottom.
        painter.translate(0, height());
        painter.rotate(-90);
    }
    paintSlider(painter);
}

void TambrixSlider::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    moved(valueAt(event->position()));
}

void TambrixSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!isEnabled() || !(event->buttons() & Qt::LeftButton))
        return;
    moved(valueAt(event->position()));
}

void TambrixSlider::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setupImage();
}

void TambrixSlider::setupImage()
{
    if (imageRequested)
        return;
    // Set before the load and kept after a failure, so a later show does not ask again.
    imageRequested = true;
    QPointer<TambrixSlider> self(this);
    const QString name = options.light ? QStringLiteral("slider-thumb-light.png") : QStringLiteral("slider-thumb.png");
    // Pointer and name are parameters, not captures: the coroutine frame keeps its own copies,
    // while the lambda object is gone after this statement.
    [](QPointer<TambrixSlider> slider, QString file) -> QCoro::Task<> {
        try
        {
            QImage image = co_await ImageLoader::loadImage(slider, QStringLiteral("learn"), file);
            // The widget may have been destroyed while the load was awaited.
            if (!slider)
                co_return;
            slider->thumb = std::move(image);
            slider->update();
        }
        catch (const std::exception& error)
        {
            // Without its picture the slider draws no thumb.
            qWarning() << "Slider thumb:" << error.what();
        }
    }(self, name);
}
