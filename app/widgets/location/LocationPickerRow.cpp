/*
 * Draws one picker row as a button that contains a text label, an arrow and a clear button.
 * setShown() is the single entry for new content: it stores the uncut text, fits it to the label
 * and switches between arrow and clear button. A resize fits the stored text again. Presses on the
 * row arrive as clicked, presses on the clear button as cleared.
 */
#include "LocationPickerRow.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QTransform>

#include <algorithm>

LocationPickerRow::LocationPickerRow(QWidget* parent)
    : QAbstractButton(parent), text(new QLabel(this)), arrow(new QLabel(this)), clear(new QToolButton(this))
{
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(rowHeight);
    // As wide as the column it stands in, however narrow: a long name ends in an ellipsis instead.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    // Names are shown literally, even if they contain something that looks like markup.
    text->setTextFormat(Qt::PlainText);
    text->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    // Ignored keeps a long text's own width out of the layout; the label takes what the arrow or
    // clear button leaves over.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(text, 1);
    const QPixmap right = AssetPath::pixmap(arrowAsset, devicePixelRatioF());
    if (!right.isNull())
    {
        // The arrow points right; a quarter turn makes it point down.
        QPixmap down = right.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
        // Keeps the turned picture at the same logical size on high-density screens.
        down.setDevicePixelRatio(right.devicePixelRatio());
        arrow->setPixmap(down);
    }
    row->addWidget(arrow);
    clear->setObjectName(QStringLiteral("locationClear"));
    clear->setIcon(QIcon(AssetPath::pixmap(clearAsset, devicePixelRatioF())));
    clear->setIconSize(QSize(18, 18));
    clear->setAutoRaise(true);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // The tool button handles its own mouse press, so clearing does not also click the row and
    // open the picker.
    connect(clear, &QAbstractButton::clicked, this, &LocationPickerRow::cleared);
    row->addWidget(clear);
    setShown(std::nullopt, QString());
}

void LocationPickerRow::setShown(const std::optional<QString>& value, const QString& hint)
{
    // Presence decides, not content: an empty string passed as a value still shows the clear
    // button.
    hasValue = value.has_value();
    fullText = value.value_or(hint);
    fitText();
    text->setStyleSheet(hasValue ? QStringLiteral("color: #696969;") : QStringLiteral("color: #ACACAC;"));
    arrow->setVisible(!hasValue);
    clear->setVisible(hasValue);
}

QString LocationPickerRow::shownText() const
{
    return fullText;
}

void LocationPickerRow::fitText()
{
    // Cuts from fullText rather than from the label's text, so a row that grows wider gets its
    // hidden letters back.
    text->setText(text->fontMetrics().elidedText(fullText, Qt::ElideRight, std::max(0, text->width())));
}

void LocationPickerRow::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    fitText();
}

QSize LocationPickerRow::sizeHint() const
{
    return { 343, rowHeight };
}

void LocationPickerRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 20, 20);
    painter.fillPath(box, Qt::white);
}

QAbstractButton* LocationPickerRow::clearButton() const
{
    return clear;
}
