/*
 * Creates a label whose font and colour come from a text style and whose text is shown literally,
 * markup included.
 */
#include "PlainTextLabel.h"

namespace PlainTextLabel {

QLabel* make(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font());
    // name() gives the colour as #RRGGBB, so an alpha value in the style is not carried over.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(style.color.name()));
    return label;
}

} // namespace PlainTextLabel
