#pragma once

#include "models/classes/DeviceName.h"
#include "models/classes/ElectronicKitSetupState.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <array>
#include <functional>

class ImageButton;
class QLabel;
class MidiSetupPartButton;
class MidiSetupNoteView;
class PageScaffold;
class TambrixButton;

// The user's own MIDI set-up of the connected kit: a hit shows the note that arrived, a tap on one of the ten
// drum parts assigns it (at most three notes a part), the edit mode opens the note editor of a part. Save
// stores the set-up for the first listed device without waiting; leaving any other way asks first and drops
// the changes.
class ElectronicKitSetupScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    using Saved = std::function<void(DeviceName)>;

    ElectronicKitSetupScreen(ElectronicKitSetup setup, Saved onSaved, QWidget* parent = nullptr);

    void partPressed(AssignmentType part);
    void editPressed();
    // Stores and closes; with no device listed it does nothing.
    void savePressed();
    // The back item: asks before leaving.
    QCoro::Task<> backPressed();

    const ElectronicKitSetupState& state() const { return setupState; }
    MidiSetupPartButton* partButton(AssignmentType part) const { return parts[static_cast<size_t>(part)]; }
    TambrixButton* saveButton() const { return save; }
    ImageButton* editButton() const { return edit; }
    MidiSetupNoteView* noteView() const { return note; }

private:
    void noteArrived();
    void refresh();

    ElectronicKitSetupState setupState;
    Saved onSaved;
    PageScaffold* scaffold = nullptr;
    ImageButton* edit = nullptr;
    MidiSetupNoteView* note = nullptr;
    std::array<MidiSetupPartButton*, ElectronicKitSetup::partCount> parts {};
    TambrixButton* save = nullptr;
    QLabel* explanation = nullptr;
};
