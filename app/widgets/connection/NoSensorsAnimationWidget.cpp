/*
 * Draws a sensor picture over one of three pulse pictures, which follow one another in a loop for
 * as long as the tweens run. The first show starts the pulse tween, and its end calls nextFrame,
 * which picks the next picture and starts both tweens again. Their value changes ask for repaints,
 * and paintEvent works out the opacities from the current tween values.
 */
#include "NoSensorsAnimationWidget.h"

#include "utils/images/AssetPath.h"
#include "widgets/animation/Tween.h"

#include <QEasingCurve>
#include <QPainter>

NoSensorsAnimationWidget::NoSensorsAnimationWidget(QWidget* parent)
    : QWidget(parent), pulse(new Tween(frameMs, this)), crossFade(new Tween(switchMs, this))
{
    setObjectName(QStringLiteral("noSensorsAnimation"));
    setFixedSize(side, side);
    // A missing picture leaves its place empty.
    sensor = AssetPath::pixmap(QStringLiteral("assets/images/connection/sensor-search-image.png"), devicePixelRatioF());
    for (int number = 1; number <= 3; ++number)
        frames[static_cast<size_t>(number - 1)] = AssetPath::pixmap(
            QStringLiteral("assets/images/connection/sensor-search-frame-%1.png").arg(number), devicePixelRatioF());
    connect(pulse, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    connect(crossFade, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    connect(pulse, &Tween::finished, this, &NoSensorsAnimationWidget::nextFrame);
}

void NoSensorsAnimationWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A later show must not start the pulse again, because the loop already keeps itself going
    // through nextFrame.
    if (started)
        return;
    started = true;
    pulse->forward();
}

void NoSensorsAnimationWidget::nextFrame()
{
    // The old number has to be saved before the next one is chosen, or paintEvent would fade a
    // picture into itself. The numbers run 1, 2, 3, 1.
    previousFrame = frameNumber;
    frameNumber = frameNumber == 3 ? 1 : frameNumber + 1;
    crossFade->setValue(0);
    crossFade->forward();
    pulse->setValue(0);
    pulse->forward();
    update();
}

QPixmap NoSensorsAnimationWidget::framePicture(int number) const
{
    // Picture numbers start at 1 and the array at 0, so number must be 1 to 3; the 0 of
    // previousFrame may not be passed here.
    return frames[static_cast<size_t>(number - 1)];
}

void NoSensorsAnimationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area(0, 0, side, side);
    const double shown = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(pulse->value());
    const double switched = crossFade->value();
    // Before the first switch previousFrame is 0, so the first picture is drawn alone.
    const bool switching = previousFrame != 0 && crossFade->isRunning();
    if (switching)
    {
        // With switched at 0.5 the old picture gets 1 - 0.25 = 0.75 and the new one 0.75, both
        // multiplied by shown.
        painter.setOpacity(shown * (1.0 - QEasingCurve(QEasingCurve::InQuad).valueForProgress(switched)));
        painter.drawPixmap(area, framePicture(previousFrame));
    }
    painter.setOpacity(shown * (switching ? QEasingCurve(QEasingCurve::OutQuad).valueForProgress(switched) : 1.0));
    painter.drawPixmap(area, framePicture(frameNumber));
    painter.setOpacity(1.0);
    if (!sensor.isNull())
        painter.drawPixmap(area, sensor);
}
