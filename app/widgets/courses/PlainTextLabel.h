#pragma once

#include "utils/styles/Theme.h"

#include <QLabel>
#include <QString>

// A label of a server's or the user's text in one text style: always plain text, never rich text.
namespace PlainTextLabel {

QLabel* make(const QString& text, const TextStyle& style, QWidget* parent);

} // namespace PlainTextLabel
