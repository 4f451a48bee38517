/*
 * Exercises splitting a text into plain, tooltip and button pieces, and deciding whether a text is
 * long enough to collapse. The splitting test is a table: each row's pieces are flattened by
 * render() into one string and compared with the expected one, so order, kind, tooltip id and cut
 * points are checked together.
 */
#include "models/classes/TooltipText.h"

#include <gtest/gtest.h>

namespace {

using Kind = TooltipText::Piece::Kind;

Tooltip tooltip(int id, const char* text)
{
    Tooltip t;
    t.id = id;
    t.text = QString::fromUtf8(text);
    return t;
}

// The pieces as "text" for plain, "[text:id]" for a tooltip word and "text{B}after" for the button block.
QString render(const std::vector<TooltipText::Piece>& pieces)
{
    QString out;
    for (const TooltipText::Piece& piece : pieces)
    {
        switch (piece.kind)
        {
        case Kind::plain: out += piece.text; break;
        case Kind::tooltip: out += QString("[%1:%2]").arg(piece.text).arg(piece.tooltip->id); break;
        case Kind::button: out += piece.text + "{B}" + piece.after; break;
        }
        // The bar closes each piece, so an empty plain piece shows as a lone bar: "|[snare:5]||"
        // is empty text, the tooltip word, then empty text.
        out += "|";
    }
    return out;
}

} // namespace

TEST(TooltipTextTest, Pieces)
{
    const std::vector<Tooltip> drums { tooltip(3, "hi-hat"), tooltip(4, "hat"), tooltip(5, "snare") };
    struct Case
    {
        const char* name;
        std::vector<Tooltip> tooltips;
        QString text;
        QString expected;
    };
    // A match grows to the end of its word, as "snares" does for "snare". In "snaredrum" the match
    // for "snare" therefore takes the whole word, and "drum", lying inside it, gives no piece of
    // its own. A backslash-n pair is no separator, so "snare" and "hat" joined by one form a
    // single piece.
    const std::vector<Case> cases {
        { "longer tooltip first, the shorter one masked inside it", drums, "The hi-hat and the hat.",
            "The |[hi-hat:3]| and the |[hat:4]|.|" },
        { "a word is extended to the next separator", drums, "Two snares.", "Two |[snares:5]|.|" },
        { "case is ignored", { tooltip(5, "Snare") }, "snare SNARE", "|[snare:5]| |[SNARE:5]||" },
        { "first and last word", drums, "Snare and hat", "|[Snare:5]| and |[hat:4]||" },
        { "separators of other scripts", { tooltip(5, "snare") }, "snare\u3001snare\u3002snare\u30FBsnare,snare!",
            "|[snare:5]|\u3001|[snare:5]|\u3002|[snare:5]|\u30FB|[snare:5]|,|[snare:5]|!|" },
        { "backslash-n becomes a line break", drums, "snare\\nhat", "|[snare\nhat:5]||" },
        { "no tooltips: one plain piece", {}, "Plain text.", "Plain text.|" },
        { "empty text: one empty piece", drums, "", "|" },
        { "empty tooltip texts are ignored", { tooltip(9, ""), tooltip(5, "snare") }, "a snare", "a |[snare:5]||" },
        { "tooltips found nowhere change nothing", drums, "Kick drum.", "Kick drum.|" },
        { "the button marker", drums, "Look: [BUTTON] then go.", "Look: {B} then go.|" },
        { "two markers are plain", {}, "[BUTTON][BUTTON]", "[BUTTON][BUTTON]|" },
        { "a word overlapping the previous piece is skipped", { tooltip(1, "snare"), tooltip(2, "drum") }, "snaredrum kit",
            "|[snaredrum:1]| kit|" },
        // "İ" folds to a two-unit lower case; the cut must stay on the display text.
        { "a lower case of another length never shifts the cut", { tooltip(5, "snare") }, "\u0130 snare x",
            "\u0130 |[snare:5]| x|" },
    };
    // Compared as std::string so that a failing row prints readable text.
    for (const Case& row : cases)
        EXPECT_EQ(render(TooltipText::pieces(row.tooltips, row.text)).toStdString(), row.expected.toStdString()) << row.name;
}

TEST(TooltipTextTest, Collapsible)
{
    // 300 is the longest length that does not collapse; one more character tips it.
    const QString exactly300(300, QLatin1Char('a'));
    EXPECT_FALSE(TooltipText::isCollapsible(exactly300, true));
    EXPECT_TRUE(TooltipText::isCollapsible(exactly300 + "b", true));
    EXPECT_FALSE(TooltipText::isCollapsible(exactly300 + "b", false)) << "the caller does not allow it";
    // 308 characters, but the button marker rules collapsing out.
    EXPECT_FALSE(TooltipText::isCollapsible(exactly300 + "[BUTTON]", true));
    // 299 characters and one backslash-n pair: 301 as received, though 300 once shown.
    EXPECT_TRUE(TooltipText::isCollapsible(QString(299, QLatin1Char('a')) + "\\n", true));
}
