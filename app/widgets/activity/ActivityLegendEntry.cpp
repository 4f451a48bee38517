/*
 * Shows a name and an optional total as labels in a column and paints a coloured dot in the margin
 * beside the name. The colour, texts and action are fixed at construction, so an owner builds a
 * new entry to show a change. A left-button release inside the entry ends in tap(), which runs the
 * action if there is one.
 */
#include "ActivityLegendEntry.h"

#include "utils/styles/Theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int dotSize = 10;
constexpr int dotGap = 8;

QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font());
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(style.color.name()));
    return label;
}

} // namespace

ActivityLegendEntry::ActivityLegendEntry(QColor dotColour, const QString& name, const QString& total, std::function<void()> action, QWidget* parent)
    : QWidget(parent), dot(dotColour), onTap(std::move(action))
{
    setObjectName(QStringLiteral("legendEntry"));
    if (onTap)
        setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    // The left margin of 10 + 8 = 18 keeps the labels clear of the dot, which paintEvent() draws
    // at x from 0 to 10.
    column->setContentsMargins(dotSize + dotGap, 0, 0, 0);
    column->setSpacing(2);
    nameLabel = plainLabel(name, Theme::text(Theme::TextRole::bodyMedium), this);
    column->addWidget(nameLabel);
    // An empty total gets no label, so totalLabel stays null and total() returns an empty string.
    if (!total.isEmpty())
    {
        totalLabel = plainLabel(total, Theme::text(Theme::TextRole::titleSmall), this);
        totalLabel->setObjectName(QStringLiteral("legendTotal"));
        column->addWidget(totalLabel);
    }
}

QString ActivityLegendEntry::name() const { return nameLabel->text(); }

QString ActivityLegendEntry::total() const { return totalLabel != nullptr ? totalLabel->text() : QString(); }

void ActivityLegendEntry::tap()
{
    if (onTap)
        onTap();
}

void ActivityLegendEntry::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    // QRect::center() gives whole pixels, so half a pixel is added: a name label 21 high at the
    // top has its centre at 10.5, and the dot spans 5.5 to 15.5.
    const qreal centreY = nameLabel->geometry().center().y() + 0.5;
    painter.drawEllipse(QRectF(0, centreY - dotSize / 2.0, dotSize, dotSize));
}

void ActivityLegendEntry::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging out of the entry before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}
