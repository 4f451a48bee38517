/*
 * Turns a picture of the drum head once in simulated depth. Showing the widget schedules the
 * start, the tween's changing value then triggers repaints, and paintEvent() derives both the look
 * and the transform from that single value. The head is a hidden child rendered into an image
 * first, since a child widget in place cannot be given a perspective transform.
 */
#include "AnimatedChapterDrumHeadWidget.h"

#include "utils/Scheduler.h"
#include "widgets/animation/Tween.h"
#include "widgets/courses/ChapterDrumHeadWidget.h"

#include <QImage>
#include <QPainter>
#include <QPointer>

#include <chrono>
#include <cmath>
#include <numbers>

AnimatedChapterDrumHeadWidget::AnimatedChapterDrumHeadWidget(const QString& coverArtUrl, bool passedRun, QWidget* parent)
    : QWidget(parent), coverArt(coverArtUrl), passed(passedRun)
{
    setObjectName(QStringLiteral("animatedChapterDrumHead"));
    // The head is painted through the turn, never shown itself.
    head = new ChapterDrumHeadWidget(coverArt, showsEarned(0, passed), this);
    head->hide();
    controller = new Tween(turnMs, this);
    connect(controller, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    setFixedSize(head->size());
}

QTransform AnimatedChapterDrumHeadWidget::turn(double a, QPointF centre)
{
    const double angle = a * 2 * std::numbers::pi;
    // Rotation about the y axis, then the perspective entry: w = 1 + perspective · z with z = −x · sin.
    const QTransform rotation(std::cos(angle), 0, -perspective * std::sin(angle), 0, 1, 0, 0, 0, 1);
    // Qt applies the left factor first: centre to the origin, rotate, move back. At a = 0.125 (45
    // degrees) a point 50 right of the centre gets w = 1 - 0.002 * 0.707 * 50 = 0.929 and lands at
    // 35.4 / 0.929 = 38.1, while one 50 to the left lands at -33.0.
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * rotation * QTransform::fromTranslate(centre.x(), centre.y());
}

double AnimatedChapterDrumHeadWidget::animationValue() const { return controller->value(); }

bool AnimatedChapterDrumHeadWidget::earnedLookShown() const { return showsEarned(controller->value(), passed); }

QSize AnimatedChapterDrumHeadWidget::sizeHint() const { return head->size(); }

void AnimatedChapterDrumHeadWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (started || !passed)
        return;
    // Set before the delay runs, so a repeated show event schedules no second turn.
    started = true;
    QPointer<AnimatedChapterDrumHeadWidget> self(this);
    Scheduler::shared().schedule(std::chrono::milliseconds(startDelayMs), this, [self] {
        if (self && self->isVisible())
            self->controller->forward();
    });
}

void AnimatedChapterDrumHeadWidget::paintEvent(QPaintEvent*)
{
    const double a = controller->value();
    head->setInputs(coverArt, showsEarned(a, passed));
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels to stay sharp: a 100-point head at ratio 2 needs a 200-pixel image.
    QImage face((QSizeF(head->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so the area around the head stays
    // transparent.
    head->render(&face, QPoint(), QRegion(), QWidget::DrawChildren);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(turn(a, QRectF(rect()).center()));
    painter.drawImage(QPointF(0, 0), face);
}
