#pragma once

#include "utils/styles/Theme.h"

#include <QBrush>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// The row of series toggles under a summary graph: one button per series, spaced evenly, each a 10-point
// dot and the series' title. A dot keeps its colour while its series or no series is selected.
class SummarySeriesRow : public QWidget
{
    Q_OBJECT
public:
    struct Entry
    {
        QString title;
        QBrush dot;
    };

    static constexpr int dotSize = 10;

    SummarySeriesRow(std::vector<Entry> entries, TextStyle titleStyle, QMargins padding, std::function<void(int)> onTap,
        QWidget* parent = nullptr);

    // The selection after a tap: one selected series is cleared by any tap, otherwise the tapped one is.
    static std::optional<int> nextSelection(std::optional<int> selected, int tapped);

    void setSelected(std::optional<int> selected);
    std::optional<int> selected() const { return current; }
    // The dot's brush as shown now.
    QBrush dotBrush(int entry) const;
    QWidget* button(int entry) const { return buttons[size_t(entry)]; }

private:
    class Button;

    std::vector<Entry> entries;
    std::vector<QWidget*> buttons;
    std::optional<int> current;
};
