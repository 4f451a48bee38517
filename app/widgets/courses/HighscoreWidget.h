#pragma once

#include "models/responses/HighscoreEntryResponse.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class HighscoreColumn;
class QLabel;

// A chapter level's leaderboard: a podium of the first three (second left, first in the middle, third
// right), the 4th to 15th entries as rows, and after three dots every entry from the 16th on.
class HighscoreWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int placeWidth = 100;
    static constexpr size_t podiumSize = 3;
    static constexpr size_t firstColumnEnd = 15;

    explicit HighscoreWidget(std::vector<HighscoreEntryResponse> entries, QWidget* parent = nullptr);

    // The entry at each podium place, left to right (none for an empty place).
    std::array<std::optional<HighscoreEntryResponse>, 3> podium() const;
    QWidget* place(int position) const { return places[size_t(position)]; }
    bool emptyTextShown() const;
    bool dotsShown() const;
    HighscoreColumn* firstColumn() const { return upper; }
    HighscoreColumn* secondColumn() const { return lower; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<HighscoreEntryResponse> entries;
    std::array<QWidget*, 3> places {};
    QLabel* emptyText = nullptr;
    QWidget* dots = nullptr;
    HighscoreColumn* upper = nullptr;
    HighscoreColumn* lower = nullptr;
};
