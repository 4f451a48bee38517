#pragma once

#include "utils/styles/Theme.h"

#include <QLabel>

// A label of plain text in one of the theme's styles: server and user texts are never read as markup.
inline QLabel* activityLabel(const QString& text, const TextStyle& style, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font());
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(style.color.name()));
    return label;
}
