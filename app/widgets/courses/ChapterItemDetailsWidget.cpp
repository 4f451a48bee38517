/*
 * Paints a rounded box with three rows of text that fades out towards the drum head. The inputs
 * are replaced as a whole and followed by a repaint; colour, count and box are worked out from
 * them each time they are asked for. The side of the drum head decides the box's position, the
 * direction of the fade and the alignment of the rows. Row heights are measured before anything is
 * written, so that the block can be centred.
 */
#include "ChapterItemDetailsWidget.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Blends each channel, alpha included, in a straight line. A t outside 0 to 1 is clamped: halfway
// from E8 to F8 gives F0.
QColor mix(const QColor& from, const QColor& to, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t), float(from.greenF() + (to.greenF() - from.greenF()) * t),
        float(from.blueF() + (to.blueF() - from.blueF()) * t), float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

} // namespace

ChapterItemDetailsWidget::ChapterItemDetailsWidget(Inputs inputs, QWidget* parent) : QWidget(parent), current(std::move(inputs))
{
    // Taps pass through to the parent, which handles them for the whole item.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChapterItemDetailsWidget::setInputs(Inputs inputs)
{
    current = std::move(inputs);
    update();
}

QColor ChapterItemDetailsWidget::backgroundColour() const
{
    // An unlock value outranks the locked flag: at 0 the box has the locked colour, at 1 the open
    // one.
    if (current.unlockValue)
        return mix(lockedColour, openColour, *current.unlockValue);
    return current.locked ? lockedColour : openColour;
}

QString ChapterItemDetailsWidget::rodsText() const
{
    // Basic and moderate rods count together: 3 and 2 give "5 / 8".
    return QString::number(current.chapter.earnedBasicTensionRods + current.chapter.earnedModerateTensionRods) + QStringLiteral(" / 8");
}

QRectF ChapterItemDetailsWidget::boxRect() const
{
    // In a width of 400 the box is 272 wide and starts at 128 or at 0. A widget no wider than the
    // gap gives an empty box, and paintEvent then draws nothing.
    const qreal w = std::max(0, width() - headGap);
    return current.headOnLeft ? QRectF(headGap, 0, w, height()) : QRectF(0, 0, w, height());
}

void ChapterItemDetailsWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    if (box.width() <= 0)
        return;
    // The colour fades out towards the drum head.
    const QColor colour = backgroundColour();
    QColor clear = colour;
    clear.setAlpha(0);
    // The gradient starts at the drum head's side and has its full colour from 35 percent on,
    // about 95 points into a box of 272.
    QLinearGradient fade(current.headOnLeft ? box.topLeft() : box.topRight(), current.headOnLeft ? box.topRight() : box.topLeft());
    fade.setColorAt(0, clear);
    fade.setColorAt(0.35, colour);
    fade.setColorAt(1, colour);
    QPainterPath shape;
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    painter.fillPath(shape, fade);

    const qreal margin = 16;
    const QRectF text = box.adjusted(margin, 0, -margin, 0);
    const Qt::Alignment side = current.headOnLeft ? Qt::AlignRight : Qt::AlignLeft;
    const TextStyle song = Theme::text(Theme::TextRole::titleMedium).heavier();
    const TextStyle title = Theme::text(Theme::TextRole::bodyMedium);
    const TextStyle rods = Theme::text(Theme::TextRole::bodyMedium).heavier();

    const QFontMetricsF songMetrics(song.font());
    const QFontMetricsF titleMetrics(title.font());
    const QFontMetricsF rodMetrics(rods.font());
    // At most two lines of the chapter title.
    QString titleText = current.chapter.title;
    // The height of 1000 leaves room to measure the wrapped title in full; the next step limits it
    // to two lines.
    const QRectF titleBound = titleMetrics.boundingRect(QRectF(0, 0, text.width(), 1000), Qt::TextWordWrap, titleText);
    const qreal titleHeight = std::min(titleBound.height(), titleMetrics.lineSpacing() * 2);
    // The gaps of 2 and 4 and the row minimum of 16 return in the steps of y and in rowHeight
    // below; change them together or the block is no longer centred.
    const qreal total = songMetrics.height() + 2 + titleHeight + 4 + std::max<qreal>(16, rodMetrics.height());
    qreal y = box.top() + (box.height() - total) / 2;

    painter.setFont(song.font());
    painter.setPen(song.color);
    painter.drawText(QRectF(text.left(), y, text.width(), songMetrics.height()), side | Qt::AlignVCenter,
        songMetrics.elidedText(current.chapter.songTitle, Qt::ElideRight, text.width()));
    y += songMetrics.height() + 2;

    painter.setFont(title.font());
    painter.setPen(title.color);
    // The half point absorbs rounding in the measured height. A longer title is cut to two lines'
    // width less two average characters, as wrapping leaves space unused at line ends: 240 wide
    // with characters of 7 gives 466.
    if (titleBound.height() > titleHeight + 0.5)
        titleText = titleMetrics.elidedText(titleText, Qt::ElideRight, text.width() * 2 - titleMetrics.averageCharWidth() * 2);
    painter.drawText(QRectF(text.left(), y, text.width(), titleHeight), side | Qt::TextWordWrap, titleText);
    y += titleHeight + 4;

    const QPixmap icon = AssetPath::pixmap(QStringLiteral("assets/images/courses/tension-rod.png"), devicePixelRatioF());
    const QSizeF iconSize = icon.deviceIndependentSize();
    const QString count = rodsText();
    const qreal countWidth = rodMetrics.horizontalAdvance(count);
    const qreal rowWidth = iconSize.width() + 8 + countWidth;
    // On the right side the icon and count move as one row: an icon of 16 and a count of 40 take
    // 64, so the row starts 64 before the text's right edge.
    const qreal rowLeft = current.headOnLeft ? text.right() - rowWidth : text.left();
    const qreal rowHeight = std::max<qreal>(16, rodMetrics.height());
    painter.drawPixmap(QPointF(rowLeft, y + (rowHeight - iconSize.height()) / 2), icon);
    painter.setFont(rods.font());
    painter.setPen(rods.color);
    painter.drawText(QRectF(rowLeft + iconSize.width() + 8, y, countWidth + 1, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, count);
}
