/*
 * Builds the button face once in the constructor: a name label over a centred row of notes and
 * icon, all inside the child widget handed to the base button. After that, setLook() is the one
 * way to change it: it stores the look, then derives texts, visibility, colour and enabled state
 * from it.
 */
#include "MidiSetupPartButton.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Everything but edit maps to the undo picture, so the caller rules out none first.
QString iconPicture(MidiSetupPartButton::Icon icon)
{
    return QStringLiteral("assets/images/connection/")
        + (icon == MidiSetupPartButton::Icon::edit ? QStringLiteral("edit") : QStringLiteral("undo")) + QStringLiteral(".png");
}

} // namespace

MidiSetupPartButton::MidiSetupPartButton(std::function<void()> onPressed, QWidget* parent)
    : TambrixButton({ .style = TambrixButtonStyle::secondaryAssignment, .child = new QWidget, .onPressed = std::move(onPressed) },
          parent)
{
    setObjectName(QStringLiteral("midiSetupPartButton"));
    setMinimumHeight(height + 2 * shadowMargin);
    // The content widget was created inside the base's options, so it is fetched back here as the
    // first direct child.
    QWidget* body = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    nameView = new QLabel(body);
    nameView->setObjectName(QStringLiteral("partName"));
    nameView->setAlignment(Qt::AlignCenter);
    nameView->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    column->addWidget(nameView);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addStretch(1);
    notesView = new QLabel(body);
    notesView->setObjectName(QStringLiteral("partNotes"));
    notesView->setFont(Theme::text(Theme::TextRole::bodySmall).font());
    row->addWidget(notesView);
    iconView = new QLabel(body);
    iconView->setObjectName(QStringLiteral("partIcon"));
    iconView->setFixedSize(14, 14);
    iconView->setScaledContents(true);
    row->addWidget(iconView);
    row->addStretch(1);
    column->addLayout(row);
    // Presses on the labels pass through to what lies beneath them.
    for (QLabel* label : { nameView, notesView, iconView })
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString MidiSetupPartButton::notesText() const
{
    QStringList numbers;
    for (const int note : shown.notes)
        numbers << QString::number(note);
    return numbers.join(QLatin1Char('/'));
}

void MidiSetupPartButton::setLook(const Look& look)
{
    // Stored first, because notesText() reads the stored look and not the argument.
    shown = look;
    nameView->setText(look.name);
    notesView->setText(look.showsNotes ? notesText() : QString());
    notesView->setVisible(look.showsNotes);
    // An empty style sheet takes the grey off again when the part becomes enabled.
    notesView->setStyleSheet(look.enabled ? QString() : QStringLiteral("color: %1;").arg(disabledNotes.name()));
    iconView->setVisible(look.icon != Icon::none);
    // With no icon the label keeps its last picture, but stays hidden.
    if (look.icon != Icon::none)
        iconView->setPixmap(QPixmap(AssetPath::resource(iconPicture(look.icon))));
    setButtonEnabled(look.enabled);
}
