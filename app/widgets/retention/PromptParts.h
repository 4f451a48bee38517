#pragma once

#include "utils/styles/Theme.h"

#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

// Small pieces the review and survey prompts share.
namespace PromptParts {

// A wrapped plain-text label in the style's font and colour.
QLabel* textLabel(const QString& text, const TextStyle& style, Qt::Alignment alignment, QWidget* parent);
// A picture of the resources, read once and kept in the pixmap cache.
QPixmap cachedPixmap(const QString& path);
// The texts of the labels below the widget, top to bottom (for tests and the screen reader).
QStringList shownTexts(const QWidget* content);

} // namespace PromptParts
