/*
 * Lays out a pedal's label and two options, and sends the clicks of both to one callback. A click
 * only reports the item; the marks change when the owner calls setItem().
 */
#include "PedalAssignmentRow.h"

#include "RadioOption.h"
#include "utils/styles/Theme.h"
#include "widgets/dialogs/PopupColumn.h"

#include <QHBoxLayout>
#include <QLabel>

PedalAssignmentRow::PedalAssignmentRow(PedalAssignmentDirection pedal,
    std::function<void(PedalAssignmentItem, PedalAssignmentDirection)> onChanged, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // These names are the same in every language.
    const QString side = pedal == PedalAssignmentDirection::left ? QStringLiteral("Left") : QStringLiteral("Right");
    row->addWidget(PopupColumn::styledLabel(side + QStringLiteral(" Pedal"), Theme::TextRole::bodyMedium, this));
    row->addStretch(1);
    // Created without a parent; adding it to the row's layout below makes this widget its owner.
    hiHatOption = new RadioOption;
    hiHatOption->setText(QStringLiteral("Hi-Hat"));
    kickOption = new RadioOption;
    kickOption->setText(QStringLiteral("Kick"));
    for (auto [option, item] : { std::pair { hiHatOption, PedalAssignmentItem::hiHat }, std::pair { kickOption, PedalAssignmentItem::kick } })
    {
        // Captured by value, since the constructor's arguments are gone when a click comes. The
        // callback must not be empty: calling an empty std::function throws.
        connect(option, &QAbstractButton::clicked, this, [onChanged, item, pedal] { onChanged(item, pedal); });
        row->addWidget(option);
        row->addSpacing(12);
    }
}

void PedalAssignmentRow::setItem(std::optional<PedalAssignmentItem> item)
{
    // An empty optional equals neither item, so it turns both options off.
    hiHatOption->setOn(item == PedalAssignmentItem::hiHat);
    kickOption->setOn(item == PedalAssignmentItem::kick);
}
