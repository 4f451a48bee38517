/*
 * Stacks the small drum kit over the transport pieces and ties them to the run's models through
 * change signals. A change either refreshes the lit drums, opens the pause popup or, when the
 * device count has dropped, opens the disconnection popup. Both popups share one flag, raised
 * before a popup shows and dropped once it has closed, so the listeners open no second one
 * meanwhile. Popup buttons call back into this widget to play on or to leave: leaving settles the
 * results, resets the models, then closes the popup and the run's page. The widget's coroutines
 * check that it still exists after each wait.
 */
#include "HighwayBottomWidget.h"

#include "models/provider/CourseTarget.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/DurationTarget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackTarget.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/drum_kit/DrumKitWidget.h"

#include <QLoggingCategory>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(highwayFrame, "tambrix.highway")

using Drum = ColoredDrumKitItemType;

// The small kit fills the bottom block's box.
constexpr double kitScale = 0.7;

template <class Model>
Model* orShared(Model* given)
{
    return given != nullptr ? given : SharedModels::find<Model>();
}

// Ends the guided run's tracking without waiting; a failure is only logged.
QCoro::Task<> endTracking(NotesTarget* notes, ActivityTrackingHandler::Hits hits,
    ConnectedSensors sensors, CourseModelUpdates* course)
{
    // Nobody awaits this task, so an exception has to be caught here to reach the log.
    try
    {
        // The hits and sensors are parameters by value because the caller returns while this call
        // may still be waiting. The notes and course pointers are not owned and must outlive it.
        co_await notes->activityTrackingHandler().endActivityTracking(std::move(hits), sensors, course, std::nullopt,
            std::nullopt);
    }
    catch (const std::exception& error)
    {
        qCWarning(highwayFrame) << "ending the guided run's tracking failed:" << error.what();
    }
}

} // namespace

std::optional<ColoredDrumKitItemType> HighwayBottomWidget::litDrumOf(int note)
{
    switch (note)
    {
    case 36: return Drum::kick;
    case 38: return Drum::snare;
    case 41: return Drum::lowFloorTom;
    case 42: return Drum::closedHiHat;
    case 43: return Drum::hiFloorTom;
    case 44: return Drum::hiHatPedal;
    case 45: return Drum::lowTom;
    case 46: return Drum::openHiHat;
    case 49: return Drum::crash1;
    case 50: return Drum::hiTom;
    case 51: case 53: return Drum::ride;
    case 52: return Drum::china;
    case 57: return Drum::crash2;
    default: return std::nullopt;
    }
}

// Gives one entry per lit note, in song order. With notes 38 at 0.5 and 20, 36, 42 at 1.2,
// position 1.0 skips the 38, passes over marker 20 to reach 36, and then collects the whole moment
// 1.2: kick and closed hi-hat. The list must be sorted by timestamp, or the binary search lands
// anywhere. Past the last drum note the result is empty.
std::vector<ColoredDrumKitItemType> HighwayBottomWidget::nextNoteDrums(const std::vector<Midi>& notes, double position)
{
    // Song notes are in time order: the first at or after the position, then the first drum note from there.
    auto next = std::partition_point(notes.begin(), notes.end(), [&](const Midi& n) { return n.timestamp < position; });
    next = std::find_if(next, notes.end(), [](const Midi& n) { return n.note > 29; });
    std::vector<ColoredDrumKitItemType> drums;
    if (next == notes.end())
        return drums;
    // Timestamps are compared exactly, so notes struck together must carry the identical value.
    const double moment = next->timestamp;
    // Notes of one moment are neighbours; markers among them light nothing.
    auto first = next;
    while (first != notes.begin() && (first - 1)->timestamp == moment)
        --first;
    // A moment whose only drum note is 37 gives an empty list; the search does not go on to a
    // later one. Notes 51 and 53 together list the ride twice.
    for (auto it = first; it != notes.end() && it->timestamp == moment; ++it)
        if (const auto drum = litDrumOf(it->note))
            drums.push_back(*drum);
    return drums;
}

HighwayBottomWidget::HighwayBottomWidget(Models given, QWidget* parent) : QWidget(parent), models(given)
{
    setObjectName(QStringLiteral("highwayBottom"));
    // Only these four fall back to the registry. Run, playback and duration stay as given, and a
    // null playback or duration leaves its signal unconnected below.
    models.sensors = orShared(models.sensors);
    models.course = orShared(models.course);
    models.notes = orShared(models.notes);
    models.drumKit = orShared(models.drumKit);
    // Read before the signal is connected, so the first change is compared with the devices
    // present at construction.
    sensorCount = models.sensors != nullptr ? models.sensors->inputCount() : 0;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* band = new QWidget;
    band->setFixedHeight(qRound(bandHeight));
    auto* bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(0, 0, 0, 0);
    // The kit's box never scrolls and shows no scroll bars: it only cuts the kit to its size.
    auto* box = new QScrollArea;
    box->setObjectName(QStringLiteral("highwayKitBox"));
    box->setFixedSize(qRound(kitBoxWidth), qRound(kitBoxHeight));
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setStyleSheet(QStringLiteral("background: transparent;"));
    kitView = new DrumKitWidget(DrumKitWidget::Inputs::atScale(kitScale));
    // The scroll area takes ownership of the kit, so the two plain pointers kept here live as long
    // as this widget.
    box->setWidget(kitView);
    kitBox = box;
    bandLayout->addWidget(box, 0, Qt::AlignCenter);
    column->addWidget(band);
    // The run page's transport pieces; none outside a run page.
    for (QWidget* transport : { HighwayFrameHooks::makeSongScrubber(), HighwayFrameHooks::makePlaybackControls() })
        if (transport != nullptr)
            column->addWidget(transport, 0, Qt::AlignHCenter);

    if (models.playback != nullptr)
        connect(models.playback, &PlaybackTarget::changed, this, &HighwayBottomWidget::playbackModelListener);
    if (models.sensors != nullptr)
        connect(models.sensors, &SensorsTarget::changed, this, &HighwayBottomWidget::sensorsListener);
    if (models.duration != nullptr)
        connect(models.duration, &DurationTarget::changed, this, &HighwayBottomWidget::refreshKit);
    if (models.drumKit != nullptr)
        connect(models.drumKit, &DrumKitTarget::changed, this, &HighwayBottomWidget::refreshKit);
    // Comes last because it uses both the box and the kit; it lights a tutorial's first drums
    // without waiting for a model to change.
    refreshKit();
}

HighwayBottomWidget::~HighwayBottomWidget() = default;

bool HighwayBottomWidget::isTutorial() const { return models.run != nullptr && models.run->mode() == PlayAlongMode::tutorial; }

bool HighwayBottomWidget::isGuided() const { return models.run != nullptr && models.run->guidedPractice() != nullptr; }

// Builds the inputs the kit should have now and compares them with those it shows. Outside a
// tutorial they are the plain scaled ones the constructor used, so nothing is rebuilt there.
void HighwayBottomWidget::refreshKit()
{
    // In a tutorial the drums of the next note are lit, each with its stick or foot animation over it.
    DrumKitWidget::Inputs inputs = DrumKitWidget::Inputs::atScale(kitScale);
    if (isTutorial() && models.duration != nullptr)
    {
        inputs.coloredItemTypes = nextNoteDrums(models.run->midiNotes(), models.duration->currentTime());
        inputs.stickAnimations = true;
    }
    // Alignment is set ahead of the early return below, since finger drumming can be switched
    // while the lit drums stay the same.
    const bool centred = models.drumKit != nullptr && models.drumKit->fingerDrummingEnabled();
    kitBox->setAlignment(centred ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop);
    // The duration model notifies many times a second; the kit is rebuilt only when the lit drums change.
    const DrumKitWidget::Inputs& shown = kitView->inputs();
    if (inputs.coloredItemTypes == shown.coloredItemTypes && inputs.stickAnimations == shown.stickAnimations)
        return;
    kitView->setInputs(std::move(inputs));
}

// Runs on every playback change, not just on a pause, so it filters: the run must be paused, not
// finished, and without an open popup.
void HighwayBottomWidget::playbackModelListener()
{
    if (models.playback == nullptr || models.run == nullptr || !models.playback->isPaused())
        return;
    if (models.playback->finished() || dialogIsOpen)
        return;
    const bool tutorial = isTutorial();
    const bool guided = isGuided();
    if ((tutorial || guided) && models.run->pauseDialogDue())
    {
        // The due flag is used up before the popup opens, so one request gives one popup. A
        // tutorial takes precedence over guided practice when both hold.
        models.run->setPauseDialogDue(false);
        showPauseDialog(tutorial ? PauseDialogType::gettingStarted : PauseDialogType::guidedPractice);
        return;
    }
    if (models.run->mode() == PlayAlongMode::performance)
        showPauseDialog(PauseDialogType::performance);
}

// The listener drops the returned task; a QCoro task starts at once and carries on without its
// handle. The callbacks hold a guarded pointer because a button may act after this widget is gone.
// They use playback, run and duration unchecked, so all three must be set.
QCoro::Task<> HighwayBottomWidget::showPauseDialog(PauseDialogType type)
{
    QPointer<HighwayBottomWidget> self(this);
    dialogIsOpen = true;
    HighwayFrameHooks::PauseActions actions;
    actions.resume = [self] {
        if (!self)
            return;
        // Playback changes while the popup is still up, so the open flag keeps the listener quiet
        // until the popup has closed.
        self->models.playback->playPressed(*self->models.run, self->models.duration->currentTime());
        self->closePopup();
    };
    actions.restart = [self, type] {
        if (!self)
            return;
        // Guided practice plays on from the current position. The other types go back to 0:
        // progress and run are set back first, and only then does play start.
        if (type == PauseDialogType::guidedPractice)
        {
            self->models.playback->playPressed(*self->models.run, self->models.duration->currentTime());
        }
        else
        {
            self->models.duration->updateProgress(0);
            self->models.run->restart();
            self->models.playback->playPressed(*self->models.run, 0);
        }
        self->closePopup();
    };
    actions.exit = [self, type]() -> QCoro::Task<> {
        if (self)
            co_await self->leaveRun(type == PauseDialogType::guidedPractice);
    };
    QWidget* page = HighwayFrameHooks::makePauseDialog(type, std::move(actions));
    // Remembered before it is shown, so that a button can find its route; the guarded pointer
    // turns null when the page is deleted.
    popup = page;
    co_await TambrixNavigator::showPopup(this, page);
    if (self)
        self->dialogIsOpen = false;
}

// Prompts only when the device count falls: from 2 to 1 opens the popup, from 1 to 2 just updates
// the count. A loss while a popup is open is recorded without a second prompt.
void HighwayBottomWidget::sensorsListener()
{
    if (models.sensors == nullptr)
        return;
    const int listed = models.sensors->inputCount();
    if (listed >= sensorCount || dialogIsOpen)
    {
        sensorCount = listed; // devices that appear never prompt
        return;
    }
    // Flagged before the pause, so that this pause shows no pause popup.
    dialogIsOpen = true;
    // A tutorial is not paused here, and so the popup's callbacks do not press play for it either.
    if (!isTutorial() && models.playback != nullptr && models.duration != nullptr && models.run != nullptr)
    {
        models.playback->pausePressed();
        models.duration->pausePressed(*models.run);
    }
    sensorCount = listed;
    showSensorDisconnectedDialog();
}

QCoro::Task<> HighwayBottomWidget::showSensorDisconnectedDialog()
{
    QPointer<HighwayBottomWidget> self(this);
    HighwayFrameHooks::DisconnectActions actions;
    actions.settings = [self]() -> QCoro::Task<> {
        if (!self)
            co_return;
        self->closePopup();
        // The hook is empty until someone sets it, and calling an empty std::function throws.
        if (HighwayFrameHooks::shared().showConnectionScreen)
            co_await HighwayFrameHooks::shared().showConnectionScreen(self);
        // The connection screen may stay open for long, so the widget is checked again before play
        // resumes.
        if (self && !self->isTutorial())
            self->models.playback->playPressed(*self->models.run, self->models.duration->currentTime());
    };
    actions.resume = [self] {
        if (!self)
            return;
        if (!self->isTutorial())
            self->models.playback->playPressed(*self->models.run, self->models.duration->currentTime());
        self->closePopup();
    };
    actions.quit = [self]() -> QCoro::Task<> {
        if (self)
            co_await self->leaveRun(false);
    };
    QWidget* page = HighwayFrameHooks::makeSensorDisconnectedDialog(std::move(actions));
    popup = page;
    co_await TambrixNavigator::showPopup(this, page);
    if (self)
        self->dialogIsOpen = false;
}

void HighwayBottomWidget::endTrackingQuietly()
{
    if (models.notes == nullptr || models.run == nullptr)
        return;
    const ConnectedSensors sensors = models.sensors != nullptr ? models.sensors->connectedSensors() : ConnectedSensors {};
    // The hits go into a vector of their own, because leaveRun resets the run while the tracking
    // may still be going on.
    endTracking(models.notes, std::make_shared<std::vector<NoteHit>>(models.run->validNoteHits()), sensors,
        models.course);
}

// Guided practice only ends its tracking, in the background; other runs wait for their
// achievements first. Either way the models are reset afterwards, so the hits must be gathered
// before that point.
QCoro::Task<> HighwayBottomWidget::leaveRun(bool guided)
{
    QPointer<HighwayBottomWidget> self(this);
    if (guided)
    {
        endTrackingQuietly();
    }
    else if (models.course != nullptr && models.notes != nullptr && models.run != nullptr)
    {
        const ConnectedSensors sensors = models.sensors != nullptr ? models.sensors->connectedSensors() : ConnectedSensors {};
        try
        {
            co_await models.course->calculateAchievements(models.notes->activityTrackingHandler(),
                std::make_shared<std::vector<NoteHit>>(models.run->validNoteHits()), std::nullopt, std::nullopt,
                std::nullopt, sensors);
        }
        catch (const std::exception& error)
        {
            // The learner asked to leave: the run ends without its rewards.
            qCWarning(highwayFrame) << "the run's rewards failed:" << error.what();
        }
    }
    if (!self)
        co_return;
    models.duration->reset();
    models.run->reset();
    models.playback->reset();
    // Guided practice does not report a song end to the course.
    if (!guided && models.course != nullptr)
        models.course->songEnded();
    // Tested before closing, since closing the popup makes the answer false and the run's page
    // would then stay open.
    if (popupOnScreen())
    {
        closePopup();
        closeRunScreen();
    }
}

bool HighwayBottomWidget::popupOnScreen() const
{
    // On the stack, whatever opened above it since (the tutorial's tips after a restart, say).
    const Navigator* root = popup ? Navigator::rootOf(popup) : nullptr;
    return root != nullptr && root->routeOf(popup) != nullptr;
}

void HighwayBottomWidget::closePopup()
{
    if (popupOnScreen())
    {
        Navigator* root = Navigator::rootOf(popup);
        root->removeRoute(root->routeOf(popup));
    }
}

// Pops whatever lies above the run's page, then the page itself. The loop also ends when a pop is
// refused, so it cannot spin forever.
void HighwayBottomWidget::closeRunScreen()
{
    Navigator* root = Navigator::rootOf(this);
    Route* runPage = root != nullptr ? root->routeOf(this) : nullptr;
    if (runPage == nullptr)
        return;
    // The tips the run opened over itself go with it.
    while (root->current() != runPage && root->pop())
    {
    }
    root->pop();
}
