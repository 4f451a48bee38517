/*
 * Runs the page on which the user practises hitting one drum until it counts as learnt. Changes in
 * the position and assignment models end in refresh, which passes the sticks to the scene and the
 * progress to the bottom panel, then lays everything out. Incoming notes go straight to the scene.
 * Pressing next moves the assignment model on, updates the note to practise and closes the page.
 */
#include "OnboardingPlayDrumScreen.h"

#include "models/classes/AssignmentStepPlacement.h"
#include "models/classes/HitTestProgress.h"
#include "models/provider/AssignmentModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PositionModel.h"
#include "models/provider/SharedModels.h"
#include "utils/LocalizationRefresh.h"
#include "utils/animation/ConfettiController.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageLife.h"
#include "widgets/hit_test/OnboardingPlayDrumBottom.h"
#include "widgets/hit_test/OnboardingPlayDrumScene.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingCard.h"
#include "widgets/onboarding/OnboardingLayout.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QPainter>

namespace {

constexpr int defaultTargetNote = 38;

} // namespace

OnboardingPlayDrumScreen::OnboardingPlayDrumScreen(QWidget* parent)
    : QWidget(parent),
      position(SharedModels::find<PositionModel>()),
      assignment(SharedModels::find<AssignmentModel>()),
      confettiController(new ConfettiController(29, this))
{
    setObjectName("onboardingPlayDrumScreen");
    // Kept for the page's whole life: nextPressed moves the model on while this page may still
    // show, and the scene must stay on its own drum.
    if (assignment != nullptr)
        pageDrum = assignment->currentDrum();
    // Each drum starts with empty bars.
    if (position != nullptr)
        position->clearAssignmentHits();

    card = new OnboardingCard(true, this);
    card->setObjectName("onboardingPlayDrumCard");
    sceneView = new OnboardingPlayDrumScene([this] { return position != nullptr ? position->assignmentNote() : 0; },
        confettiController, card);
    // The whole kit is wider and taller than the card, which shows the part around the drum under test.
    sceneView->setProperty("mayOverhang", true);
    bottomPanel = new OnboardingPlayDrumBottom([this] { static_cast<void>(nextPressed()); }, card);
    bottomPanel->preloadBars();
    back = new OnboardingBackButton(this);
    connect(back, &QAbstractButton::clicked, this, [this] {
        if (Navigator* navigator = Navigator::of(parentWidget()))
            navigator->popWithoutAsking();
    });
    if (pageDrum && pageDrum->step)
        confettiController->setOrigin(AssignmentStepPlacement::of(*pageDrum->step).centre());
    connect(confettiController, &ConfettiController::changed, sceneView->stickLayer(), [this] { sceneView->stickLayer()->update(); });

    if (position != nullptr)
        connect(position, &PositionTarget::changed, this, [this] { positionChanged(); });
    if (assignment != nullptr)
        connect(assignment, &AssignmentTarget::changed, this, [this] { refresh(); });
    if (auto* notes = SharedModels::find<NotesTarget>())
        connect(notes, &NotesTarget::changed, this, [this, notes] {
            if (const std::optional<Note> latest = notes->latestNote())
                sceneView->hit(latest->midiNote, latest->velocity);
        });
    LocalizationRefresh::install(this, [this] { refresh(); });
}

// The controller is a child object, deleted only later by the base destructor, so it is stopped
// while the page's members and child widgets still exist.
OnboardingPlayDrumScreen::~OnboardingPlayDrumScreen() { confettiController->stop(); }

void OnboardingPlayDrumScreen::positionChanged()
{
    // Once set, learnt stays set, so the confetti starts once however often the model changes
    // afterwards. It is set before refresh so that the panel gets it in the same pass.
    if (!learnt && position != nullptr && HitTestProgress::learnt(position->assignmentHits(), position->assignmentNote()))
    {
        learnt = true;
        confettiController->play();
    }
    refresh();
}

void OnboardingPlayDrumScreen::refresh()
{
    if (!LocalizationRefresh::available(this))
        return;
    const bool shown = pageDrum && pageDrum->step;
    // Without a drum the page is empty, its back arrow included.
    card->setVisible(shown);
    back->setVisible(shown);
    if (!shown)
        return;
    // Without a position model both sticks keep these zero values. The array has two slots, so
    // stickCount must not exceed two.
    std::array<HitTestStickLayer::Stick, 2> sticks {};
    const int ownNote = AssignmentStepPlacement::of(*pageDrum->step).note;
    if (position != nullptr)
        for (int index = 0; index < PositionModel::stickCount; ++index)
        {
            const auto& zone = position->hoveredZone(index);
            // The flag is true only while the stick hovers over this page's own drum; no zone, or
            // another drum's zone, gives false.
            sticks[size_t(index)] = { position->yaw(index), position->pitch(index), zone && zone->noteNormal == ownNote };
        }
    sceneView->update(*pageDrum->step, sticks);

    // The panel names the model's current drum, read now.
    OnboardingPlayDrumBottom::State state;
    state.learnt = learnt;
    // This may differ from pageDrum once nextPressed has moved the model on. With no current drum
    // the step is empty and both bars keep their default state.
    const std::optional<AssignmentDrumKit> current = assignment != nullptr ? assignment->currentDrum() : std::nullopt;
    state.step = current ? current->step : std::nullopt;
    if (current && position != nullptr)
    {
        state.leftBar = HitTestProgress::barPicture(position->assignmentHits(), current->item.midiNote, true);
        state.rightBar = HitTestProgress::barPicture(position->assignmentHits(), current->item.midiNote, false);
    }
    bottomPanel->setState(state);
    // Comes last because place reads the panel's size hint, which the new state may have changed.
    place();
}

int OnboardingPlayDrumScreen::sceneLeft() const
{
    // The shift cancels the drum's own offset in the scene. If learningLeft were 300 and the
    // drum's x 420, the shift would be -120; with a card 800 wide and a scene 1200 wide, the
    // scene's left edge would be at -200 - 120 = -320.
    const int shift = pageDrum && pageDrum->step
        ? int(AssignmentStepPlacement::learningLeft - AssignmentStepPlacement::of(*pageDrum->step).position.x())
        : 0;
    return (card->width() - sceneView->width()) / 2 + shift;
}

void OnboardingPlayDrumScreen::place()
{
    // Leaves at least 20 points on each side: a page 500 wide gives a card of at most 460. Below
    // 40 the result is negative, which the clamp to 0 in setGeometry catches.
    const int cardWidth = std::min(OnboardingLayout::cardMaxWidth, width() - 40);
    const int cardHeight = std::min(OnboardingLayout::cardMaxHeight, height() - 40);
    // The card is sized first, since sceneLeft and the panel's placement below both read its new
    // size.
    card->setGeometry((width() - cardWidth) / 2, (height() - cardHeight) / 2, std::max(0, cardWidth), std::max(0, cardHeight));
    // Top centre, allowed to overflow the card, moved so the drum under test is always in the same place.
    sceneView->move(sceneLeft(), 0);
    const int panelWidth = std::min(OnboardingPlayDrumBottom::maximumWidth, card->width());
    const int panelHeight = bottomPanel->sizeHint().height();
    bottomPanel->setGeometry((card->width() - panelWidth) / 2, card->height() - panelHeight, panelWidth, panelHeight);
    bottomPanel->raise();
    back->raise();
}

QCoro::Task<> OnboardingPlayDrumScreen::nextPressed()
{
    // Copied before the wait because the page and the models may be destroyed during it. After
    // co_await only these locals may be used, never the members; each turns null when its object
    // goes.
    const QPointer<OnboardingPlayDrumScreen> self(this);
    const QPointer<AssignmentModel> model = assignment;
    const QPointer<PositionModel> sticks = position;
    if (model != nullptr)
        co_await model->nextAssignment();
    const std::optional<AssignmentDrumKit> next = model != nullptr ? model->currentDrum() : std::nullopt;
    // Done even if the page closed during the wait, so that the position model's note matches the
    // assignment model's new drum. When no drum follows, the default note is set.
    if (sticks != nullptr)
        sticks->setAssignmentNote(next ? next->item.midiNote : defaultTargetNote);
    // A page that has gone during the wait must not close another one in its place.
    if (PageLife::isShown(QPointer<QWidget>(self.data())))
        if (Navigator* navigator = Navigator::of(self->parentWidget()))
            navigator->popWithoutAsking();
}

void OnboardingPlayDrumScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnboardingSheetWidget::paintPageBackground(painter, size());
}

// Without a drum, refresh returns before laying out, so this is then the only call to place;
// sceneLeft uses a shift of 0 for that case.
void OnboardingPlayDrumScreen::resizeEvent(QResizeEvent*) { place(); }
