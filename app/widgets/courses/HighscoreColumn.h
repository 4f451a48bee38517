#pragma once

#include "models/responses/HighscoreEntryResponse.h"

#include <QWidget>

#include <vector>

class QLabel;

// Leaderboard rows in list order: the dense position (wider from 100 on), the picture, the name and the
// score; the user's own row in blue. A tap opens that player's profile.
class HighscoreColumn : public QWidget
{
    Q_OBJECT

public:
    static constexpr int positionWidth = 24;
    static constexpr int widePositionWidth = 36;

    explicit HighscoreColumn(std::vector<HighscoreEntryResponse> entries, QWidget* parent = nullptr);

    int rowCount() const { return int(rows.size()); }
    QWidget* row(int index) const { return rows[size_t(index)]; }
    QLabel* positionLabel(int index) const { return positions[size_t(index)]; }
    static int positionWidthFor(qint64 densePosition) { return densePosition >= 100 ? widePositionWidth : positionWidth; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<HighscoreEntryResponse> entries;
    std::vector<QWidget*> rows;
    std::vector<QLabel*> positions;
};
