/*
 * Builds a row with a title at the left and two options at the right, and passes clicks on to a
 * callback. A click does not call setPosition; the owner does that to show the chosen position.
 */
#include "HeelPositionRow.h"

#include "RadioOption.h"
#include "widgets/dialogs/PedalTitleWidget.h"

#include <QHBoxLayout>

HeelPositionRow::HeelPositionRow(std::function<void(PedalHeelPosition)> onChanged, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new PedalTitleWidget(PedalConfigurationType::heelPosition));
    row->addStretch(1);
    downOption = new RadioOption;
    downOption->setObjectName(QStringLiteral("heelDownOption"));
    upOption = new RadioOption;
    upOption->setObjectName(QStringLiteral("heelUpOption"));
    // Each handler holds its own copy of the callback, which must not be empty, because calling an
    // empty std::function throws.
    connect(downOption, &QAbstractButton::clicked, this, [onChanged] { onChanged(PedalHeelPosition::down); });
    connect(upOption, &QAbstractButton::clicked, this, [onChanged] { onChanged(PedalHeelPosition::up); });
    row->addWidget(downOption);
    row->addWidget(upOption);
}

void HeelPositionRow::setPosition(std::optional<PedalHeelPosition> position)
{
    // An empty optional equals neither value, so both options are switched off.
    downOption->setOn(position == PedalHeelPosition::down);
    upOption->setOn(position == PedalHeelPosition::up);
}

void HeelPositionRow::setTexts(const QString& down, const QString& up)
{
    downOption->setText(down);
    upOption->setText(up);
    // Tells the layout to ask for the size hints again, as a new language can change the text
    // widths.
    downOption->updateGeometry();
    upOption->updateGeometry();
}
