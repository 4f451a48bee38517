/*
 * Paints a check mark and its ring from a single Tween. Each change of the tween asks for a
 * repaint, and paintEvent() takes the mark's opacity, its size and the ring from the same eased
 * value, so the three stay in step. The first show starts the run; hiding and showing the widget
 * again does not replay it.
 */
#include "CheckmarkAnimationWidget.h"

#include "utils/images/AssetPath.h"
#include "utils/painters/CheckmarkCirclePainter.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"

#include <QPainter>

CheckmarkAnimationWidget::CheckmarkAnimationWidget(QWidget* parent)
    : QWidget(parent), animation(new Tween(durationMs, this))
{
    setObjectName(QStringLiteral("checkmarkAnimation"));
    setFixedSize(side, side);
    connect(animation, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
}

double CheckmarkAnimationWidget::value() const { return animation->curved(Curves::easeOut()); }

QSizeF CheckmarkAnimationWidget::markSize() const
{
    // An eased value of 0 gives half size, 29 by 22; 0.5 gives 43.5 by 33; 1 gives the full 58 by
    // 44.
    const double scale = value() / 2 + 0.5;
    return { scale * 58, scale * 44 };
}

void CheckmarkAnimationWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs once, the first time it is shown.
    if (!started)
    {
        started = true;
        animation->forward();
    }
}

void CheckmarkAnimationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double v = value();
    const QSizeF mark = markSize();
    painter.setOpacity(v);
    const QRectF target((width() - mark.width()) / 2, (height() - mark.height()) / 2, mark.width(), mark.height());
    const QPixmap image = AssetPath::pixmap(QStringLiteral("assets/images/account/checkmark-done.png"), devicePixelRatioF());
    painter.drawPixmap(target, image, QRectF(image.rect()));
    // The fade is for the mark alone; the ring is painted at full opacity and gets the progress
    // through v.
    painter.setOpacity(1);
    CheckmarkCirclePainter(v).paint(painter, size());
}
