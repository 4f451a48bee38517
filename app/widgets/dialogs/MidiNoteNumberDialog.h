#pragma once

#include "MidiNoteSlots.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <functional>

class NoteWheel;
class QAbstractButton;

// The editor of the MIDI notes an electronic kit's pad sends, in a bottom sheet: the pad's name, three slot
// boxes (the selected one white) and a wheel of "---" and 0 to 127. Every stop of the wheel sets the selected
// slot and at once hands the filled slots, in slot order, to the change callback.
class MidiNoteNumberDialog : public QWidget
{
    Q_OBJECT
public:
    using Change = std::function<void(std::vector<int> notes)>;

    MidiNoteNumberDialog(const QString& padName, const std::vector<int>& notes, Change onChange, QWidget* parent = nullptr);

    // Opens the editor as a modal bottom sheet on the context's navigator; completes when it has closed.
    static QCoro::Task<> show(QWidget* context, QString padName, std::vector<int> notes, Change onChange);

    const MidiNoteSlots& noteSlots() const { return state; }
    NoteWheel* wheel() const { return picker; }
    QAbstractButton* slotButton(int slot) const { return slotButtons[size_t(slot)]; }

private:
    void refreshSlots();

    MidiNoteSlots state;
    Change onChange;
    NoteWheel* picker = nullptr;
    std::array<QAbstractButton*, MidiNoteSlots::slotCount> slotButtons {};
};
