/*
 * Feeds an address to a CoverArtSource and repaints whenever that source reports a change, so each
 * paint shows whatever image the source holds at that moment.
 */
#include "ProfilePicturePlaceholder.h"

#include "widgets/courses/CoverArtSource.h"

#include <QPainter>
#include <QPainterPath>

ProfilePicturePlaceholder::ProfilePicturePlaceholder(std::optional<QString> address, int radius, QWidget* parent)
    : QWidget(parent), source(new CoverArtSource(this))
{
    setObjectName(QStringLiteral("profilePicturePlaceholder"));
    // A radius of 40 gives a fixed square of 80 by 80.
    setFixedSize(2 * radius, 2 * radius);
    connect(source, &CoverArtSource::changed, this, qOverload<>(&QWidget::update));
    // An absent or empty address is not passed on.
    if (address && !address->isEmpty())
        source->setAddress(QUrl(*address));
}

QUrl ProfilePicturePlaceholder::address() const { return source->address(); }

bool ProfilePicturePlaceholder::showsPicture() const { return source->image().has_value(); }

void ProfilePicturePlaceholder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    // The clip must be set before drawing, because the image fills the whole square and would
    // otherwise show its corners.
    painter.setClipPath(circle);
    if (const std::optional<QImage>& picture = source->image())
        painter.drawImage(QRectF(rect()), *picture);
    else
        painter.fillPath(circle, QColor(0xFFD9D9D9));
}
