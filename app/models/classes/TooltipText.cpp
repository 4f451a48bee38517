#include "TooltipText.h"

#include <algorithm>

namespace TooltipText {

namespace {

bool isSeparator(QChar c)
{
    static const QString separators = QStringLiteral(" .\u3002\u30FB\u3001,!");
    return separators.contains(c);
}

struct Occurrence
{
    qsizetype start;
    qsizetype end;
};

Piece pieceFor(const QString& text, const std::vector<Tooltip>& longestFirst)
{
    Piece piece;
    piece.text = text;
    for (const Tooltip& tooltip : longestFirst)
        if (text.contains(tooltip.text, Qt::CaseInsensitive))
        {
            piece.kind = Piece::Kind::tooltip;
            piece.tooltip = tooltip;
            return piece;
        }
    const QStringList parts = text.split(buttonMarker);
    if (parts.size() == 2)
    {
        piece.kind = Piece::Kind::button;
        piece.text = parts[0];
        piece.after = parts[1];
    }
    return piece;
}

} // namespace

QString displayText(const QString& received)
{
    QString text = received;
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

std::vector<Piece> pieces(std::vector<Tooltip> tooltips, const QString& received)
{
    // An empty tooltip text would match everywhere: it is no tooltip.
    std::erase_if(tooltips, [](const Tooltip& tooltip) { return tooltip.text.isEmpty(); });
    std::stable_sort(tooltips.begin(), tooltips.end(), [](const Tooltip& a, const Tooltip& b) { return a.text.size() > b.text.size(); });

    const QString text = displayText(received);
    // Found occurrences are masked in the working copy with as many code units as they cover, and the
    // search runs on the display text itself without case, so positions always refer to the display text.
    QString working = text;
    std::vector<Occurrence> found;
    for (const Tooltip& tooltip : tooltips)
    {
        std::vector<Occurrence> ofThis;
        for (qsizetype at = working.indexOf(tooltip.text, 0, Qt::CaseInsensitive); at >= 0;
             at = working.indexOf(tooltip.text, at + tooltip.text.size(), Qt::CaseInsensitive))
            ofThis.push_back({ at, at + tooltip.text.size() });
        for (const Occurrence& occurrence : ofThis)
            working.replace(occurrence.start, occurrence.end - occurrence.start, QString(occurrence.end - occurrence.start, QLatin1Char('-')));
        found.insert(found.end(), ofThis.begin(), ofThis.end());
    }
    std::sort(found.begin(), found.end(), [](const Occurrence& a, const Occurrence& b) { return a.start < b.start; });

    std::vector<Piece> result;
    qsizetype cut = 0;
    for (const Occurrence& occurrence : found)
    {
        // An occurrence inside the previous tooltip word belongs to that word.
        if (occurrence.start < cut)
            continue;
        qsizetype end = occurrence.end;
        while (end < text.size() && !isSeparator(text.at(end)))
            ++end;
        result.push_back(pieceFor(text.mid(cut, occurrence.start - cut), tooltips));
        result.push_back(pieceFor(text.mid(occurrence.start, end - occurrence.start), tooltips));
        cut = end;
    }
    result.push_back(pieceFor(text.mid(cut), tooltips));
    return result;
}

bool isCollapsible(const QString& received, bool collapsingAllowed)
{
    return collapsingAllowed && !received.contains(buttonMarker) && received.size() >= collapsibleLength;
}

} // namespace TooltipText
