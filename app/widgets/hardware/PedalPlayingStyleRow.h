#pragma once

#include "models/enums/PedalPlayingStyle.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class AppLocalizations;
class PedalPlayingStyleWidget;

// The three playing-style tiles, soft, medium and hard, 8 points apart; a tap reports its style.
class PedalPlayingStyleRow : public QWidget
{
    Q_OBJECT
public:
    explicit PedalPlayingStyleRow(std::function<void(PedalPlayingStyle)> onChanged, QWidget* parent = nullptr);

    void setStyle(std::optional<PedalPlayingStyle> style);
    void setTexts(const AppLocalizations& texts);
    PedalPlayingStyleWidget* tile(PedalPlayingStyle style) const { return tiles[size_t(style)]; }

private:
    std::array<PedalPlayingStyleWidget*, 3> tiles {};
};
