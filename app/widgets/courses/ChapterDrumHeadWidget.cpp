/*
 * Paints a shadowed tile and, while the level is not earned, a grey fill with a note picture on
 * it. Once earned, a child image placed exactly over the tile shows the art instead, so painting
 * stops after the shadow.
 */
#include "ChapterDrumHeadWidget.h"

#include "CoverArtImage.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/BoxShadow.h"

#include <QPainter>

ChapterDrumHeadWidget::ChapterDrumHeadWidget(const QString& imageUrl, bool earned, QWidget* parent)
    : QWidget(parent), art(new CoverArtImage(QUrl(), 10, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The widget is 100 + 2 * 40 = 180 on a side, and the tile starts at 40, 40.
    setFixedSize(tileSize + 2 * shadowMargin, tileSize + 2 * shadowMargin);
    art->setGeometry(tileRect().toRect());
    setInputs(imageUrl, earned);
}

void ChapterDrumHeadWidget::setInputs(const QString& imageUrl, bool earned)
{
    isEarned = earned;
    art->setVisible(earned);
    // An unearned tile gets an empty address, so the hidden child is not given the art.
    art->setAddress(earned ? QUrl(imageUrl) : QUrl());
    update();
}

QRectF ChapterDrumHeadWidget::tileRect() const
{
    return QRectF(shadowMargin, shadowMargin, tileSize, tileSize);
}

void ChapterDrumHeadWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(tileRect(), 10, 10);
    BoxShadow { QColor(0, 0, 0, 25), QPointF(0, 10), 30 }.paint(painter, tile);
    if (isEarned)
        return; // the album art on a transparent tile
    painter.fillPath(tile, QColor(0xFFC9C9C9));
    const QPixmap note = AssetPath::pixmap(QStringLiteral("assets/images/courses/music-note.png"), devicePixelRatioF());
    // Dividing by the pixel ratio gives the size in points: 60 pixels at ratio 2 are 30 points,
    // drawn at 42.
    const QSizeF noteSize = QSizeF(note.size()) / note.devicePixelRatio() * 1.4;
    QRectF target(QPointF(0, 0), noteSize);
    target.moveCenter(tileRect().center());
    painter.drawPixmap(target, note, QRectF(QPointF(0, 0), note.size()));
}
