/*
 * Turns incoming MIDI notes and taps on drum parts into a note mapping and hands it to the sensors
 * model. The mapping itself lives in setupState: hits, taps, edited notes and the edit toggle
 * change it first, and refresh() then copies the result into the widgets. A new input path has to
 * keep that order, or the buttons show the old mapping. Saving and a confirmed back request both
 * close the page with popWithoutAsking(), because an ordinary back request is routed to the
 * question.
 */
#include "ElectronicKitSetupScreen.h"

#include "ElectronicKitModels.h"
#include "models/classes/AssignmentContent.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/ConfirmationDialogs.h"
#include "widgets/dialogs/MidiNoteNumberDialog.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/MidiSetupNoteView.h"
#include "widgets/onboarding/MidiSetupPartButton.h"
#include "widgets/onboarding/OnboardingCardPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The picture shows what the next click does, not the current mode: while editing it is
// assets/images/general/cancel-button.png, otherwise edit-button.png.
QString editPicture(bool editing)
{
    return QStringLiteral("assets/images/general/") + (editing ? QStringLiteral("cancel") : QStringLiteral("edit"))
        + QStringLiteral("-button.png");
}

} // namespace

ElectronicKitSetupScreen::ElectronicKitSetupScreen(ElectronicKitSetup setup, Saved onSaved, QWidget* parent)
    : QWidget(parent), setupState(std::move(setup)), onSaved(std::move(onSaved))
{
    setObjectName("electronicKitSetupScreen");
    auto* content = new QWidget;
    content->setObjectName("electronicKitSetupContent");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(OnboardingCardPage::margin, OnboardingCardPage::margin, OnboardingCardPage::margin,
        OnboardingCardPage::margin);
    column->setSpacing(16);
    note = new MidiSetupNoteView;
    column->addWidget(note);
    explanation = new QLabel;
    explanation->setObjectName("drumHitExplanation");
    explanation->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    explanation->setAlignment(Qt::AlignHCenter);
    explanation->setWordWrap(true);
    column->addWidget(explanation);
    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    for (size_t index = 0; index < ElectronicKitSetup::partCount; ++index)
    {
        // The loop index doubles as the enum value, and partButton() and refresh() cast the same
        // way. The parts must therefore hold the AssignmentType values from 0 to partCount - 1,
        // and their enum order is also their order on the page.
        const auto part = static_cast<AssignmentType>(index);
        parts[index] = new MidiSetupPartButton([this, part] { partPressed(part); });
        // Two columns filled row by row: index 5 lands in row 2, column 1.
        grid->addWidget(parts[index], int(index / 2), int(index % 2));
    }
    column->addLayout(grid);
    save = new TambrixButton({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::small,
        .onPressed = [this] { savePressed(); } });
    save->setObjectName("savePresetButton");
    save->setMinimumWidth(220);
    column->addWidget(save, 0, Qt::AlignHCenter);
    column->addStretch(1);

    edit = new ImageButton(editPicture(false), QSize(29, 29));
    edit->setObjectName("editMidiSetupButton");
    connect(edit, &QAbstractButton::clicked, this, [this] { editPressed(); });
    PageScaffold::Options page;
    // Stays empty only until refresh() sets the title in the current language.
    page.title = QString();
    page.trailing = edit;
    page.child = new OnboardingCardPage(content);
    scaffold = new PageScaffold(std::move(page));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);

    // The page is left through the question only.
    Navigator::setBackRequestHandler(this, [this] { static_cast<void>(backPressed()); });
    if (auto* notes = SharedModels::find<NotesTarget>())
        connect(notes, &NotesTarget::changed, this, [this] { noteArrived(); });
    // Installed after all widgets exist, because refresh() uses the scaffold, the note view, the
    // explanation, the save button and every entry of parts without checking them for null.
    LocalizationRefresh::install(this, [this] { refresh(); });
}

// The signal handler takes no note from the signal and asks the model for its latest one instead.
// When there is none, the state is still told, with an empty value, and the page is redrawn.
void ElectronicKitSetupScreen::noteArrived()
{
    const NotesTarget* notes = SharedModels::find<NotesTarget>();
    const std::optional<Note> latest = notes != nullptr ? notes->latestNote() : std::nullopt;
    // Every input counts, whichever device it came from.
    setupState.hit(latest ? std::optional<int>(latest->midiNote) : std::nullopt);
    refresh();
}

// The state decides what a tap means, and this method only carries out the answer. Undoing and
// assigning have already changed the mapping, so they need just a redraw. Opening the editor
// changes no notes yet, so its redraw waits for the dialog's callback, and an ignored tap leaves
// the page as it is.
void ElectronicKitSetupScreen::partPressed(AssignmentType part)
{
    switch (setupState.tap(part))
    {
    case ElectronicKitSetupState::Tap::openEditor:
    {
        // The dialog is not awaited, so its callback can run after this screen is destroyed. The
        // guarded pointer is null by then and the callback returns; a captured this would dangle.
        const QPointer<ElectronicKitSetupScreen> self(this);
        static_cast<void>(MidiNoteNumberDialog::show(this, AssignmentContent::name(localizations(), part),
            setupState.setup().of(part), [self, part](std::vector<int> notes) {
                if (self.isNull())
                    return;
                self->setupState.setNotes(part, std::move(notes));
                self->refresh();
            }));
        break;
    }
    case ElectronicKitSetupState::Tap::undone:
    case ElectronicKitSetupState::Tap::assigned:
        refresh();
        break;
    case ElectronicKitSetupState::Tap::ignored:
        break;
    }
}

// The mode is toggled before the picture is chosen, since editPicture() gets the new mode. The
// picture is set here because refresh() does not touch this button; it updates the icons on the
// part buttons.
void ElectronicKitSetupScreen::editPressed()
{
    setupState.toggleEditing();
    edit->setAssetPath(editPicture(setupState.isEditing()));
    refresh();
}

void ElectronicKitSetupScreen::savePressed()
{
    SensorsModel* sensors = ElectronicKitModels::sensors();
    // The save button is disabled when canSave() is false, but the method is public and can be
    // called without it, so the test is repeated. The empty-list test also protects the front()
    // call below, which is undefined on an empty list.
    if (!setupState.canSave() || sensors == nullptr || sensors->items().empty())
        return;
    const DeviceName saved { std::nullopt, sensors->items().front().name, true };
    // Stored and sent without waiting: the callback and the close come first.
    static_cast<void>(sensors->insertAssignments(setupState.setup().notesPerPad(), ElectronicKitModels::electronicDrumKit()));
    // The callback may be left empty, and calling an empty std::function throws
    // std::bad_function_call.
    if (onSaved)
        onSaved(saved);
    if (Navigator* navigator = Navigator::of(parentWidget()))
        navigator->popWithoutAsking();
}

// Leaving happens in the dialog's first callback, which pops this page without asking a second
// time. The second callback does nothing, so the page and its unsaved mapping stay. The first one
// checks the guarded pointer because the page may be gone when the answer comes.
QCoro::Task<> ElectronicKitSetupScreen::backPressed()
{
    const QPointer<ElectronicKitSetupScreen> self(this);
    ConfirmationDialog* dialog = ConfirmationDialogs::midiPresetConfirmationDialog(
        localizations(),
        [self] {
            if (self.isNull())
                return;
            if (Navigator* navigator = Navigator::of(self->parentWidget()))
                navigator->popWithoutAsking();
        },
        [] {});
    co_await DismissibleDialogRoute::show(this, dialog);
}

// Repaints everything that depends on the language or on setupState, so it serves both a language
// change and a change of the mapping. It only reads the state and can be called any number of
// times.
void ElectronicKitSetupScreen::refresh()
{
    // Without texts nothing is drawn, not even the notes; the state keeps the change for the next
    // refresh.
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    scaffold->setTitle(texts.midiSetupTitle());
    explanation->setText(texts.drumHitExplanation());
    note->setPendingNote(setupState.pendingNote());
    for (size_t index = 0; index < ElectronicKitSetup::partCount; ++index)
    {
        const auto part = static_cast<AssignmentType>(index);
        MidiSetupPartButton::Look look;
        look.name = AssignmentContent::name(texts, part);
        look.notes = setupState.setup().of(part);
        look.showsNotes = setupState.showsNotes(part);
        // showsIcon() is asked first and overrides the mode. A part that shows an icon gets the
        // edit icon in edit mode and the undo icon outside it.
        look.icon = !setupState.showsIcon(part) ? MidiSetupPartButton::Icon::none
            : setupState.isEditing()            ? MidiSetupPartButton::Icon::edit
                                                : MidiSetupPartButton::Icon::undo;
        look.enabled = setupState.partEnabled(part);
        parts[index]->setLook(look);
    }
    save->setTitle(texts.savePresetTitle());
    save->setButtonEnabled(setupState.canSave());
}
