#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

// The height of a line as it is drawn in this font, the fallback fonts of other scripts included: a
// Japanese line set in a Latin font takes the taller line of the font that draws its characters.
inline int drawnLineHeight(const QFont& font)
{
    QTextLayout layout(QStringLiteral("Ag\u6F22\u5B57"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return std::max(qCeil(line.height()), QFontMetrics(font).lineSpacing());
}
