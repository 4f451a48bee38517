/*
 * Lets the user edit the notes of one pad with a row of slot boxes above a note wheel. The slot
 * state is the single source for both: clicking a box selects a slot and moves the wheel to its
 * row, while choosing a row updates the state and reports the resulting notes to the caller. After
 * either step refreshSlots() copies the state back into the boxes. Changes are reported as they
 * happen, so closing the sheet has nothing left to submit.
 */
#include "MidiNoteNumberDialog.h"

#include "NoteWheel.h"
#include "PopupColumn.h"
#include "models/enums/utils/TopBarStyle.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/PageScaffold.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One slot box, 36 by 26: white when selected, else 0xFFF8F8F8, with its note or nothing.
class SlotBox : public QPushButton
{
public:
    explicit SlotBox(QWidget* parent) : QPushButton(parent) { setFixedSize(36, 26); }
    // A plain member, so changing it does not repaint; refreshSlots() calls update() for that.
    bool selected = false;

protected:
    // Replaces the button's own drawing entirely, while clicks still come from QPushButton.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(selected ? QColor(Qt::white) : QColor(0xFFF8F8F8));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
        const TextStyle& style = Theme::text(Theme::TextRole::bodyLarge);
        painter.setFont(style.font());
        painter.setPen(style.color);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

MidiNoteNumberDialog::MidiNoteNumberDialog(const QString& padName, const std::vector<int>& notes, Change change, QWidget* parent)
    : QWidget(parent), state(notes), onChange(std::move(change))
{
    setObjectName(QStringLiteral("midiNoteNumberDialog"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(16);
    QLabel* name = PopupColumn::styledLabel(padName, Theme::TextRole::titleMedium, body);
    name->setObjectName(QStringLiteral("padName"));
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch(1);
    for (int slot = 0; slot < MidiNoteSlots::slotCount; ++slot)
    {
        auto* box = new SlotBox(body);
        box->setObjectName(QStringLiteral("slot%1").arg(slot));
        // The wheel does not exist yet at this point; the handler reads the picker member at click
        // time, after the constructor has set it.
        connect(box, &QPushButton::clicked, this, [this, slot] {
            picker->setRow(state.select(slot));
            refreshSlots();
        });
        slotButtons[size_t(slot)] = box;
        row->addWidget(box);
    }
    row->addStretch(1);
    column->addLayout(row);
    picker = new NoteWheel(body);
    column->addWidget(picker);
    // The boxes are refreshed before the callback, so they already show the new note when the
    // caller's code runs.
    connect(picker, &NoteWheel::rowChosen, this, [this](int chosen) {
        std::vector<int> filled = state.choose(chosen);
        refreshSlots();
        if (onChange)
            onChange(std::move(filled));
    });
    // Puts the wheel on the initially selected slot's row before the sheet is shown.
    picker->setRow(state.selectedRow());

    auto* scaffold = new PageScaffold({ .title = QStringLiteral("Edit MIDI Note Number"),
        .automaticallyImplyLeading = false,
        .trailingStyle = TopBarStyle::close,
        .onTrailingPressed = [this] { OwnRoute::close(this); },
        .child = body });
    scaffold->topBar()->setFixedHeight(48);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    // Adds up the layout from top to bottom: bar 48, margin 16, name 30, gap 16, boxes 26, gap 16,
    // wheel 200, bottom margin 24, 376 in all. A change to the bar height, margins, spacing or box
    // size has to be repeated here.
    setMinimumHeight(48 + 16 + 30 + 16 + 26 + 16 + 200 + 24);
    refreshSlots();
}

QCoro::Task<> MidiNoteNumberDialog::show(QWidget* context, QString padName, std::vector<int> notes, Change onChange)
{
    auto* dialog = new MidiNoteNumberDialog(padName, notes, std::move(onChange));
    co_await ModalBottomSheetRoute::show(context, dialog);
}

// Rewrites the whole row, because a new selection changes two boxes: the one losing the highlight
// and the one gaining it.
void MidiNoteNumberDialog::refreshSlots()
{
    for (int slot = 0; slot < MidiNoteSlots::slotCount; ++slot)
    {
        // The cast holds because the constructor stores nothing but SlotBox objects in this array.
        auto* box = static_cast<SlotBox*>(slotButtons[size_t(slot)]);
        const std::optional<int> note = state.note(slot);
        // A slot without a note shows an empty box, which keeps it apart from a slot holding note
        // 0.
        box->setText(note ? QString::number(*note) : QString());
        box->selected = slot == state.selected();
        box->update();
    }
}
