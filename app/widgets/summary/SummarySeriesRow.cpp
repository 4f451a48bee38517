/*
 * Lays out tappable dot-and-title buttons and remembers which entry is selected. A button only
 * reports its position to the callback; the row does not select by itself, so the owner works out
 * the next selection and hands it to setSelected(), which repaints the buttons.
 */
#include "SummarySeriesRow.h"

#include "SummaryPanelStyle.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

class SummarySeriesRow::Button : public QWidget
{
public:
    Button(SummarySeriesRow* row, int position, TextStyle style, std::function<void(int)> onTap)
        : QWidget(row), row(row), position(position), style(std::move(style)), onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        const QFontMetricsF metrics(this->style.font());
        // Reads row->entries, so the row must have filled them before it creates a button. The
        // height is the taller of dot and text plus 32, which widens the tap area: a text height
        // of 20 gives 52.
        setFixedSize(int(std::ceil(dotSize + 6 + metrics.horizontalAdvance(row->entries[size_t(position)].title))) + 1,
            int(std::ceil(std::max<qreal>(dotSize, metrics.height()))) + 32);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal middle = height() / 2.0;
        QBrush dot = row->dotBrush(position);
        // gradient() is null for a plain colour, which is painted as it is. Of a gradient only the
        // stops are kept; its own direction is replaced.
        if (dot.gradient() != nullptr)
        {
            // The gradient runs across the dot itself.
            QLinearGradient across(QPointF(0, 0), QPointF(dotSize, 0));
            across.setStops(dot.gradient()->stops());
            dot = QBrush(across);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(QRectF(0, middle - dotSize / 2.0, dotSize, dotSize));
        painter.setFont(style.font());
        painter.setPen(style.color);
        painter.drawText(QRectF(dotSize + 6, 0, width() - dotSize - 6, height()), Qt::AlignVCenter | Qt::AlignLeft,
            row->entries[size_t(position)].title);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap)
            onTap(position);
    }

private:
    SummarySeriesRow* row;
    int position;
    TextStyle style;
    std::function<void(int)> onTap;
};

SummarySeriesRow::SummarySeriesRow(std::vector<Entry> given, TextStyle titleStyle, QMargins padding,
    std::function<void(int)> onTap, QWidget* parent)
    : QWidget(parent), entries(std::move(given))
{
    setObjectName(QStringLiteral("seriesRow"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(padding);
    layout->setSpacing(0);
    layout->addStretch(1);
    for (int i = 0; i < int(entries.size()); ++i)
    {
        auto* entry = new Button(this, i, titleStyle, onTap);
        buttons.push_back(entry);
        layout->addWidget(entry);
        layout->addStretch(1);
    }
}

std::optional<int> SummarySeriesRow::nextSelection(std::optional<int> selected, int tapped)
{
    // With entry 0 selected, a tap on entry 1 gives no selection, and only a further tap on 1
    // selects it.
    if (selected)
        return std::nullopt;
    return tapped;
}

// Does not call onTap, so the owner can use it from within that callback without a loop.
void SummarySeriesRow::setSelected(std::optional<int> selected)
{
    current = selected;
    for (QWidget* entry : buttons)
        entry->update();
}

QBrush SummarySeriesRow::dotBrush(int entry) const
{
    if (current && *current != entry)
        return SummaryPanelStyle::inactiveDot;
    // The index is not checked, so entry must be a valid position in entries.
    return entries[size_t(entry)].dot;
}
