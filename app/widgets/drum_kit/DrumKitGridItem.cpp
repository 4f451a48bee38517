#include "DrumKitGridItem.h"

#include "models/classes/ColoredDrumKitItemContent.h"
#include "utils/WorkerPool.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr qreal topGap = 24;
constexpr qreal bottomGap = 29;
constexpr qreal padSpacing = 3;

} // namespace

DrumKitGridItem::DrumKitGridItem(QWidget* parent) : QWidget(parent)
{
    setObjectName("drumKitTile");
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(qRound(cellHeight));
    connect(&decoding, &QFutureWatcher<QImage>::finished, this, &DrumKitGridItem::takeDecodedPicture);
}

void DrumKitGridItem::setContent(Content content)
{
    // The grid refreshes on every device report, once a second with nothing connected: a tile shown as it
    // was is not painted again.
    if (content == shown)
        return;
    if (content.pictureAsset != shown.pictureAsset || content.pads)
        forgetPicture();
    shown = std::move(content);
    update();
}

const QPixmap& DrumKitGridItem::pictureFor(const QRectF& area)
{
    // Decoded at the drawn size, not the file's: the file is made for far larger screens. The decoding runs on
    // a worker, so the window's first frame does not wait for five pictures: the card shows without its
    // picture for the few milliseconds it takes.
    const Decode wanted { shown.pictureAsset, area.size(), devicePixelRatioF() };
    if (!wanted.asset.isEmpty() && !(wanted == decodedAs) && !(wanted == pending))
    {
        pending = wanted;
        decoding.setFuture(QtConcurrent::run(&workerPool(), [wanted] {
            return AssetPath::imageFittedInto(wanted.asset, wanted.box, wanted.ratio);
        }));
    }
    return decoded;
}

void DrumKitGridItem::takeDecodedPicture()
{
    // A picture that arrives once the tile is hidden or its content was replaced is dropped (a newer size's
    // decoding replaces the watched one).
    QImage image = decoding.result();
    if (!isVisible() || pending.asset.isEmpty() || pending.asset != shown.pictureAsset)
        return;
    decoded = QPixmap::fromImage(std::move(image));
    decodedAs = pending;
    update();
}

void DrumKitGridItem::forgetPicture()
{
    decoded = QPixmap();
    decodedAs = Decode {};
    pending = Decode {};
}

void DrumKitGridItem::hideEvent(QHideEvent* event)
{
    // Nothing of the chooser's pictures stays behind it while another page (a run) is shown.
    forgetPicture();
    QWidget::hideEvent(event);
}

void DrumKitGridItem::setBackground(const QColor& colour)
{
    if (colour == background)
        return;
    background = colour;
    update();
}

QRectF DrumKitGridItem::cardRect() const
{
    const qreal left = shown.leftColumn ? 16 : 8;
    const qreal right = shown.leftColumn ? 8 : 16;
    return QRectF(left, 10, width() - left - right, height() - 10 - 6);
}

void DrumKitGridItem::paintPads(QPainter& painter, const QRectF& area) const
{
    const qreal side = (padBox - 3 * padSpacing) / 4.0;
    const QPointF origin(area.center().x() - padBox / 2.0, area.center().y() - padBox / 2.0);
    for (int i = 0; i < 16 && i < static_cast<int>(shown.pads->size()); ++i)
    {
        const QRectF pad(origin.x() + (i % 4) * (side + padSpacing), origin.y() + (i / 4) * (side + padSpacing), side, side);
        QPainterPath shape;
        shape.addRoundedRect(pad, 3, 3);
        const auto& drum = (*shown.pads)[i];
        if (drum)
        {
            BoxShadow { QColor(0, 0, 0, 41), QPointF(0, 2), 5 }.paint(painter, shape);
            painter.fillPath(shape, ColoredDrumKitItemContent::color(*drum));
            painter.setPen(QPen(Qt::white, 1));
        }
        else
        {
            painter.fillPath(shape, QColor(0xFFEBEBEB));
            painter.setPen(QPen(QColor(0xFFF8F8F8), 1));
        }
        painter.drawPath(shape);
    }
}

void DrumKitGridItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card = cardRect();
    QPainterPath shape;
    shape.addRoundedRect(card, 20, 20);
    BoxShadow { QColor(0, 0, 0, 0x10), QPointF(2, 2), 12 }.paint(painter, shape);
    painter.fillPath(shape, background);
    if (shown.selected)
    {
        painter.setPen(QPen(Theme::accentBlue, 1));
        painter.drawPath(shape);
    }

    const TextStyle titleStyle = Theme::text(Theme::TextRole::titleSmall).withColor(Theme::darkGrey);
    const QFontMetricsF metrics(titleStyle.font());
    const QRectF titleBox(card.left() + 8, card.bottom() - bottomGap - metrics.height(), card.width() - 16, metrics.height());
    const QRectF pictureArea(card.left() + 8, card.top() + topGap, card.width() - 16, titleBox.top() - card.top() - topGap - 4);

    painter.save();
    // A left-handed kit is shown mirrored about the picture's centre.
    if (shown.leftHanded)
    {
        painter.translate(pictureArea.center().x() * 2, 0);
        painter.scale(-1, 1);
    }
    if (shown.pads)
        paintPads(painter, pictureArea);
    else if (const QPixmap& picture = pictureFor(pictureArea); !picture.isNull())
    {
        const QSizeF size = picture.deviceIndependentSize().scaled(pictureArea.size(), Qt::KeepAspectRatio);
        const QRectF box(pictureArea.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawPixmap(box, picture, QRectF());
    }
    painter.restore();

    painter.setFont(titleStyle.font());
    painter.setPen(titleStyle.color);
    painter.drawText(titleBox, Qt::AlignCenter, metrics.elidedText(shown.title, Qt::ElideRight, titleBox.width()));
}

void DrumKitGridItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && cardRect().contains(event->position()) && onTap)
        onTap();
}
