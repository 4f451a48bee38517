#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// One text style of the application's text theme: the WorkSans family at a size in points (one point is one
// logical pixel here), a weight on the 100..900 scale, optional letter spacing and line height.
struct TextStyle
{
    qreal size = 13;
    int weight = 400;
    qreal letterSpacing = 0; // in points; 0 is the font's normal spacing
    qreal lineHeight = 0;    // multiple of the size; 0 is the font's normal line height
    QColor color = QColor(0xFF696969);

    // "One weight step heavier" is the next hundred on the weight scale.
    TextStyle heavier(int steps = 1) const;
    TextStyle lighter(int steps = 1) const;
    TextStyle withSize(qreal points) const;
    TextStyle withWeight(int weight) const;
    TextStyle withColor(const QColor& colour) const;

    QFont font() const;
    // Height of one line in logical pixels, the line height applied.
    qreal lineHeightPixels() const;
};

// The application's colours and text theme, read by every control.
namespace Theme {

inline const QColor accentBlue { 0, 127, 213 };
inline const QColor grey { 0xFF696969 };        // primary colour and body text
inline const QColor darkGrey { 0xFF464646 };    // outlines, title medium's declared colour
inline const QColor lightGrey { 0xFFACACAC };   // disabled fill, hints
inline const QColor paleGrey { 0xFFC9C9C9 };    // dividers, bullets
inline const QColor background { 0xFFEFEFEF };  // page and popup background
inline const QColor surface { 0xFFF8F8F8 };     // cards, banners
inline const QColor errorRed { 0xFFD50000 };
inline const QColor green { 0xFF2F8400 };
inline const QColor red { 0xFFFF1644 };
inline const QColor orange { 0xFFFF7F00 };

inline const QString fontFamily = QStringLiteral("WorkSans");

enum class TextRole
{
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
};

// The style as the application shows it: the body colour applied over body, label, title and headline-small.
const TextStyle& text(TextRole role);

// Registers the embedded WorkSans faces with the font database; returns how many faces were added.
// The root calls it once before the first page is built; calling it again adds nothing.
int registerFonts();

} // namespace Theme
