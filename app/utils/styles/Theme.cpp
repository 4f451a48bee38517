#include "Theme.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <array>

TextStyle TextStyle::heavier(int steps) const { return withWeight(weight + 100 * steps); }

TextStyle TextStyle::lighter(int steps) const { return withWeight(weight - 100 * steps); }

TextStyle TextStyle::withSize(qreal points) const
{
    TextStyle copy = *this;
    copy.size = points;
    return copy;
}

TextStyle TextStyle::withWeight(int newWeight) const
{
    TextStyle copy = *this;
    copy.weight = std::clamp(newWeight, 100, 900);
    return copy;
}

TextStyle TextStyle::withColor(const QColor& colour) const
{
    TextStyle copy = *this;
    copy.color = colour;
    return copy;
}

QFont TextStyle::font() const
{
    QFont font(Theme::fontFamily);
    font.setPixelSize(qRound(size));
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

qreal TextStyle::lineHeightPixels() const
{
    if (lineHeight > 0)
        return size * lineHeight;
    return QFontMetricsF(font()).height();
}

namespace Theme {

const TextStyle& text(TextRole role)
{
    // Declared grey except title medium (0xFF464646); the body colour then goes over the body, label, title
    // and headline-small styles, so only the display and headline-medium styles keep their declared colour,
    // which is the same grey.
    static const std::array<TextStyle, 14> styles = { {
        { 38, 600, 0, 0, grey },   // display large
        { 28, 700, 0, 0, grey },   // display medium
        { 24, 700, 0, 0, grey },   // display small
        { 32, 400, 0, 0, grey },   // headline large
        { 21, 600, 0, 0, grey },   // headline medium
        { 18, 600, 0, 0, grey },   // headline small
        { 18, 600, 0.2, 1.5, grey }, // title large
        { 16, 600, 0.2, 1.5, grey }, // title medium
        { 14, 600, 0.2, 1.5, grey }, // title small
        { 15, 400, 0.2, 1.5, grey }, // body large
        { 13, 400, 0.2, 1.5, grey }, // body medium
        { 11, 600, 0, 0, grey },   // body small
        { 11, 600, 0.2, 1.38, grey }, // label large
        { 9, 400, 0.2, 0, grey },  // label medium
    } };
    return styles[static_cast<size_t>(role)];
}

int registerFonts()
{
    static int registered = -1;
    if (registered >= 0)
        return registered;
    registered = 0;
    const QDir fonts(QStringLiteral(":/fonts"));
    QStringList families;
    for (const QString& name : fonts.entryList({ QStringLiteral("*.ttf") }, QDir::Files, QDir::Name))
    {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        if (id < 0)
            continue;
        ++registered;
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    // The faces call their family "Work Sans"; styles ask for "WorkSans". Japanese text falls back to Noto CJK.
    families.append(QStringLiteral("Noto Sans CJK JP"));
    QFont::insertSubstitutions(fontFamily, families);
    return registered;
}

} // namespace Theme
