/*
 * Lays out two stacked labels beside a switch and forwards texts and value to them. The row holds
 * no value of its own: it lives in the switch, which starts off until setValue is called, and the
 * toggle callback is handed to the switch unchanged.
 */
#include "TwistGestureRow.h"

#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixSwitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TwistGestureRow::TwistGestureRow(std::function<void(bool wanted)> onToggled, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    title = new QLabel(this);
    title->setFont(Theme::text(Theme::TextRole::titleMedium).heavier().font());
    // Plain text keeps markup-like characters in a caller's string from being interpreted.
    title->setTextFormat(Qt::PlainText);
    description = new QLabel(this);
    description->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(description);
    // The stretch gives the texts the spare width, and the switch keeps its own.
    row->addLayout(texts, 1);
    switchControl = new TambrixSwitch(false, std::move(onToggled), Theme::accentBlue, this);
    row->addWidget(switchControl, 0, Qt::AlignVCenter);
}

void TwistGestureRow::setTexts(const QString& titleText, const QString& descriptionText)
{
    title->setText(titleText);
    description->setText(descriptionText);
}

void TwistGestureRow::setValue(bool on) { switchControl->setValue(on); }

bool TwistGestureRow::value() const { return switchControl->value(); }
