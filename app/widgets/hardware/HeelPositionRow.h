#pragma once

#include "models/enums/PedalHeelPosition.h"

#include <QWidget>

#include <functional>
#include <optional>

class RadioOption;

// "Heel Position" with its explanation, then the two options "Heel Down" and "Heel Up"; neither is on while
// the position is unset.
class HeelPositionRow : public QWidget
{
    Q_OBJECT
public:
    explicit HeelPositionRow(std::function<void(PedalHeelPosition)> onChanged, QWidget* parent = nullptr);

    void setPosition(std::optional<PedalHeelPosition> position);
    void setTexts(const QString& down, const QString& up);
    RadioOption* option(PedalHeelPosition position) const { return position == PedalHeelPosition::up ? upOption : downOption; }

private:
    RadioOption* downOption = nullptr;
    RadioOption* upOption = nullptr;
};
