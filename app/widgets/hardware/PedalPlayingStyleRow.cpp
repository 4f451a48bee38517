/*
 * Creates one tile per style and forwards its clicks to the callback. A click does not select the
 * tile; the owner does that through setStyle().
 */
#include "PedalPlayingStyleRow.h"

#include "PedalPlayingStyleWidget.h"
#include "models/classes/PedalPlayingStyleContent.h"

#include <QHBoxLayout>

PedalPlayingStyleRow::PedalPlayingStyleRow(std::function<void(PedalPlayingStyle)> onChanged, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    // The tiles' shadow room (4 points each side) makes the 8-point gaps.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (PedalPlayingStyle style : { PedalPlayingStyle::soft, PedalPlayingStyle::medium, PedalPlayingStyle::hard })
    {
        auto* tile = new PedalPlayingStyleWidget(style);
        connect(tile, &QAbstractButton::clicked, this, [onChanged, style] { onChanged(style); });
        row->addWidget(tile, 1);
        // Indexed by the enum's value, as in tile(), so the three styles must have the values 0 to
        // 2. The loops below use each slot without a null check.
        tiles[size_t(style)] = tile;
    }
}

void PedalPlayingStyleRow::setStyle(std::optional<PedalPlayingStyle> style)
{
    // An empty optional matches no tile and so clears the selection.
    for (PedalPlayingStyleWidget* tile : tiles)
        tile->setSelected(style == tile->style());
}

void PedalPlayingStyleRow::setTexts(const AppLocalizations& texts)
{
    for (PedalPlayingStyleWidget* tile : tiles)
        tile->setText(PedalPlayingStyleContent::title(tile->style(), texts));
}
