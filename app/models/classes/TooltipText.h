#pragma once

#include "models/database/Tooltip.h"

#include <QString>

#include <optional>
#include <vector>

// A course or chapter text cut into its pieces: plain text, tooltip words (each a word that holds a
// tooltip's text, extended to the next separator) and the drum-kit button marker. Matching ignores case;
// longer tooltips are matched first and masked, so a shorter one is never found inside a longer one.
namespace TooltipText {

inline const QString buttonMarker = QStringLiteral("[BUTTON]");
constexpr int collapsibleLength = 301; // UTF-16 code units of the text as received

struct Piece
{
    enum class Kind
    {
        plain,
        tooltip,
        button, // `text` before the button, `after` after it
    };

    Kind kind = Kind::plain;
    QString text;
    QString after;
    std::optional<Tooltip> tooltip;
};

// The received text with every backslash-n pair turned into a line break.
QString displayText(const QString& received);

// The text's pieces in order: plain text before the first tooltip word, the word, the plain text up to the
// next one, and so on; pieces may be empty. A text without tooltip words is one piece.
std::vector<Piece> pieces(std::vector<Tooltip> tooltips, const QString& received);

bool isCollapsible(const QString& received, bool collapsingAllowed);

} // namespace TooltipText
