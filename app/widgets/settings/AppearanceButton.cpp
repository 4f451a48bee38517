/*
 * Draws a preview card with its radio row and reports clicks to the given callback. setState()
 * stores what the next paint reads, and the click itself does not select the card: the owner has
 * to call setState() again. Painting goes from back to front, with the outline or shadow first,
 * then the preview, then the row.
 */
#include "AppearanceButton.h"

#include "models/enums/AppearanceContent.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/painters/AppearancePreviewPainter.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"

#include <QPainter>
#include <QPainterPath>

AppearanceButton::AppearanceButton(AppearanceType type, std::function<void()> onPressed, QWidget* parent)
    : QAbstractButton(parent), appearance(type)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [action = std::move(onPressed)] {
        // An empty callback is allowed; the click then does nothing.
        if (action)
            action();
    });
}

void AppearanceButton::setState(std::vector<QColor> newColors, bool isCurrent, int accentIndex)
{
    colors = std::move(newColors);
    selected = isCurrent;
    accent = accentIndex;
    update();
}

QRectF AppearanceButton::previewRect() const { return { qreal(margin), qreal(margin), qreal(previewWidth), qreal(previewHeight) }; }

// 140 + 16 = 156 wide and 190 + 16 + 24 = 230 high. The constructor fixes the widget to this size,
// and the painting below counts on it.
QSize AppearanceButton::sizeHint() const { return { previewWidth + 2 * margin, previewHeight + 2 * margin + choiceRowHeight }; }

void AppearanceButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = previewRect();
    QPainterPath shape;
    shape.addRoundedRect(box, AppearancePreviewPainter::cornerRadius, AppearancePreviewPainter::cornerRadius);
    if (selected)
    {
        // Drawn outside the edge: the preview covers the inner half of the stroke.
        painter.setPen(QPen(outlineColour, 2 * outlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    else
        BoxShadow { QColor(0, 0, 0, 41), QPointF(0, 3), 6 }.paint(painter, shape);

    // The preview paints from its own origin; restoring brings back the widget's coordinates,
    // which the row below uses.
    painter.save();
    painter.translate(box.topLeft());
    const std::vector<QColor> gradient = AppearancePreviewPainter::gradientColors(colors, AppearanceContent::background(appearance));
    AppearancePreviewPainter(gradient).paint(painter, box.size());
    painter.restore();

    // The choice row: the radio mark, 8 points, the title, centred under the preview.
    const TextStyle titleStyle = Theme::text(Theme::TextRole::titleMedium);
    const QString title = AppearanceContent::title(appearance, LocalizationHelperStateless::localizations(this));
    painter.setFont(titleStyle.font());
    const qreal radio = 18;
    const qreal textWidth = painter.fontMetrics().horizontalAdvance(title);
    // With a title 62 wide the row is 18 + 8 + 62 = 88, and round the preview's centre at 78 it
    // starts at 34.
    const qreal rowWidth = radio + 8 + textWidth;
    // The preview ends at 198, so the row runs from 206 to 230, the widget's lower edge.
    const qreal rowTop = box.bottom() + margin;
    const qreal left = box.center().x() - rowWidth / 2;
    const QRectF mark(left, rowTop + (choiceRowHeight - radio) / 2, radio, radio);
    painter.setPen(QPen(selected ? outlineColour : QColor(0xFFACACAC), 1.5));
    painter.setBrush(Qt::white);
    // Pulled in by half the 1.5 stroke, so the ring stays within its 18 points.
    painter.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
    if (selected)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(outlineColour);
        painter.drawEllipse(mark.center(), radio / 4, radio / 4);
    }
    painter.setPen(titleStyle.color);
    // One extra point of width leaves room for rounding in the measured text.
    painter.drawText(QRectF(left + radio + 8, rowTop, textWidth + 1, choiceRowHeight), Qt::AlignCenter, title);
}
