#include "ProfilePictureDetailWidget.h"

#include "utils/navigation/Navigator.h"
#include "widgets/courses/CoverArtSource.h"

#include <QMouseEvent>
#include <QPainter>

ProfilePictureDetailWidget::ProfilePictureDetailWidget(const QString& imageUrl, const QString& heroTag, QWidget* parent)
    : QWidget(parent), source(new CoverArtSource(this)), tag(heroTag)
{
    setObjectName(QStringLiteral("profilePictureDetail"));
    connect(source, &CoverArtSource::changed, this, qOverload<>(&QWidget::update));
    source->setAddress(QUrl(imageUrl));
}

bool ProfilePictureDetailWidget::showsPicture() const
{
    return source->image().has_value();
}

void ProfilePictureDetailWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const auto& image = source->image();
    if (!image)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF shown = QSizeF(image->size()) / image->devicePixelRatio();
    if (shown.width() > width() || shown.height() > height())
        shown.scale(QSizeF(size()), Qt::KeepAspectRatio);
    const QPointF corner((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.drawImage(QRectF(corner, shown), *image);
}

// A press and its release close the page: a tap, and equally the end of a drag in any direction.
void ProfilePictureDetailWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ProfilePictureDetailWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        close();
    event->accept();
}

void ProfilePictureDetailWidget::close()
{
    if (closing)
        return;
    if (Navigator* navigator = Navigator::of(this); navigator && navigator->pop())
        closing = true;
}
