/*
 * Paints a setting's title with an orange dot behind it and opens the explanation sheet on a
 * click. sizeHint() and paintEvent() measure the same text in the same font, so a change to one
 * has to be made in the other.
 */
#include "PedalTitleWidget.h"

#include "PedalConfigurationDialog.h"
#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"

#include <QPainter>

PedalTitleWidget::PedalTitleWidget(PedalConfigurationType type, QWidget* parent) : QAbstractButton(parent), type(type)
{
    setObjectName(QStringLiteral("pedalTitleWidget"));
    setText(PedalConfigurationTypeContext::title(type, AppLocalization::instance()));
    setCursor(Qt::PointingHandCursor);
    // A QCoro task starts at once and runs on when its returned object is dropped, so the click
    // handler needn't wait for the sheet.
    connect(this, &QAbstractButton::clicked, this, [this] { PedalConfigurationDialog::show(this, this->type); });
}

QSize PedalTitleWidget::sizeHint() const
{
    const QFontMetrics metrics(Theme::text(Theme::TextRole::bodyLarge).font());
    // Text, a gap of 4 and the dot's 8: a title 100 wide asks for 112.
    return { metrics.horizontalAdvance(text()) + 4 + 8, metrics.height() };
}

void PedalTitleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TextStyle& style = Theme::text(Theme::TextRole::bodyLarge);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const int textWidth = QFontMetrics(style.font()).horizontalAdvance(text());
    painter.drawText(QRect(0, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFFFF7F00));
    // A radius of half the side makes the square a circle; at height 20 it starts at 6.
    painter.drawRoundedRect(QRectF(textWidth + 4, (height() - 8) / 2.0, 8, 8), 4, 4);
}
