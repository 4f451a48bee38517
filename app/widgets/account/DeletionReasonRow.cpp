/*
 * Draws a radio mark beside a wrapping text and works out the row's height from the width it is
 * given. The label sits in no layout, so heightForWidth() and resizeEvent() must reserve the same
 * space for the mark. A click only emits the button's signal: the selected flag is separate from
 * the button's checked state, and the owner sets it through setSelected().
 */
#include "DeletionReasonRow.h"

#include "utils/styles/Theme.h"
#include "widgets/elements/StyledText.h"

#include <QPainter>

namespace {

constexpr int markGap = 12;
constexpr int verticalPadding = 8;

} // namespace

DeletionReasonRow::DeletionReasonRow(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    label = new StyledText(text, Theme::text(Theme::TextRole::bodyLarge), this);
    label->setWordWrap(true);
    // Without this the label could take the clicks on the text before the button sees them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString DeletionReasonRow::reasonText() const { return label->text(); }

void DeletionReasonRow::setSelected(bool value)
{
    if (selected == value)
        return;
    selected = value;
    update();
}

int DeletionReasonRow::heightForWidth(int width) const
{
    const int textWidth = std::max(1, width - markSize - markGap);
    // At a width of 343 the text gets 311. A text 48 high makes a row of 64; one 20 high would
    // make 36 and is raised to 40.
    return std::max(minimumHeight, label->heightForWidth(textWidth) + 2 * verticalPadding);
}

QSize DeletionReasonRow::sizeHint() const { return { 343, heightForWidth(343) }; }

void DeletionReasonRow::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    const int left = markSize + markGap;
    const int textHeight = label->heightForWidth(std::max(1, width() - left));
    label->setGeometry(left, (height() - textHeight) / 2, std::max(1, width() - left), textHeight);
}

void DeletionReasonRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is 2 wide and centred on its path, so the ellipse is inset by 1 to keep the
    // stroke within markSize. The dot inside has a radius of 5.
    const QRectF mark(1, (height() - markSize) / 2.0 + 1, markSize - 2, markSize - 2);
    painter.setPen(QPen(markColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(mark);
    if (selected)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(markColour);
        painter.drawEllipse(mark.center(), markSize / 4.0, markSize / 4.0);
    }
}
