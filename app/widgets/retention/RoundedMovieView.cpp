/*
 * Plays an animation and paints its current frame, fitted and centred, through a rounded clip. The
 * movie's frame signal asks for a repaint, and the paint then takes whatever frame is current.
 */
#include "RoundedMovieView.h"

#include <QMovie>
#include <QPainter>
#include <QPainterPath>

RoundedMovieView::RoundedMovieView(const QString& path, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), player(new QMovie(path, QByteArray(), this)), radius(cornerRadius)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(player, &QMovie::frameChanged, this, [this] { update(); });
    if (!player->isValid())
        qWarning() << "Animation not readable:" << path;
    player->start();
}

QSize RoundedMovieView::sizeHint() const
{
    const QSize frame = player->currentPixmap().size();
    // Half the frame's pixel size, or 240 by 180 while there is no frame to measure.
    return frame.isEmpty() ? QSize(240, 180) : frame / 2;
}

void RoundedMovieView::paintEvent(QPaintEvent*)
{
    const QPixmap frame = player->currentPixmap();
    if (frame.isNull())
        return;
    // A 400x200 frame in a 300x300 widget becomes 300x150 at (0, 75). The clip follows that
    // rectangle, not the widget's, so the rounding lands on the picture's own corners.
    const QSizeF fitted = QSizeF(frame.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(target, radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(target, frame, QRectF(frame.rect()));
}
