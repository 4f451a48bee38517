/*
 * Builds the button row of a paused practice run and opens or closes it by animating the widget's
 * fixed height. Changes of the playback, run and mixer models all arrive in one refresh, which
 * works out the wanted height and starts the tween only when that differs from the last goal. The
 * buttons act straight on the models or open sheets. Services outside the run come through
 * replaceable functions, filled with the application's own where left empty.
 */
#include "PlaybackControls.h"

#include "MetronomeSettingsWidget.h"
#include "VolumeSettingsPopup.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/DurationModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModelQueries.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "models/provider/VolumeModel.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/animation/Tween.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/HeroController.h"
#include "widgets/elements/ImageButton.h"

#include <QDebug>
#include <QHBoxLayout>

namespace {

const QString learnImages = QStringLiteral("assets/images/learn/");

// The order matters: the default endTracking copies the notes, sensors and course functions, so
// they must be filled in first. Replacing just one of them is then enough for the default tracking
// to use it.
PlaybackControls::Dependencies withDefaults(PlaybackControls::Dependencies deps)
{
    if (!deps.verifiedUser)
        deps.verifiedUser = SharedModelQueries::hasVerifiedUser;
    if (!deps.notes)
        deps.notes = [] { return SharedModels::find<NotesTarget>(); };
    if (!deps.sensors)
        deps.sensors = SharedModelQueries::connectedSensors;
    if (!deps.course)
        deps.course = [] { return SharedModels::find<CourseTarget>(); };
    if (!deps.mixer)
        deps.mixer = [] { return SharedModels::find<VolumeModel>(); };
    if (!deps.endTracking)
        deps.endTracking = [notes = deps.notes, sensors = deps.sensors, course = deps.course](std::vector<NoteHit> hits) {
            // Looked up when the run closes, not when the row is built. With no notes model there
            // is no tracking handler, and the call does nothing.
            NotesTarget* notesModel = notes();
            if (notesModel == nullptr)
                return;
            // Not awaited; a failed upload is only logged.
            [](ActivityTrackingHandler* tracking, std::vector<NoteHit> valid, ConnectedSensors connected,
                CourseTarget* courses) -> QCoro::Task<> {
                // The data comes in as parameters because those are kept in the coroutine's frame.
                // Captures would live in the lambda object, which is gone while the upload is
                // still suspended.
                try
                {
                    co_await tracking->endActivityTracking(std::make_shared<std::vector<NoteHit>>(std::move(valid)),
                        std::move(connected), courses, std::nullopt, std::nullopt);
                }
                catch (const std::exception& error)
                {
                    qWarning() << "Closing the practice run's tracking failed:" << error.what();
                }
            }(&notesModel->activityTrackingHandler(), std::move(hits), sensors(), course());
        };
    return deps;
}

} // namespace

const QStringList& PlaybackControls::preloadedImages()
{
    static const QStringList names { learnImages + QStringLiteral("metronome-button.png"), learnImages + QStringLiteral("volume-button.png"),
        learnImages + QStringLiteral("play-button.png"), learnImages + QStringLiteral("loop-button.png"),
        learnImages + QStringLiteral("info-button.png") };
    return names;
}

PlaybackControls::PlaybackControls(Models given, QWidget* parent) : PlaybackControls(given, Dependencies {}, parent) {}

PlaybackControls::PlaybackControls(Models given, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), models(given), deps(withDefaults(std::move(dependencies)))
{
    setObjectName(QStringLiteral("playbackControls"));
    // Into the shared picture cache, where the buttons find them.
    for (const QString& image : preloadedImages())
        AssetPath::pixmap(image, devicePixelRatioF());
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("playbackControlsRow"));
    buttons->setProperty("revealsPart", true); // the controls open from no height while the run is paused
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    outer->addWidget(buttons, 0, Qt::AlignHCenter | Qt::AlignTop);

    const auto add = [&](const QString& name, const QString& image, int side, std::function<void()> action) {
        auto* button = new ImageButton(learnImages + image, QSize(side, side));
        button->setObjectName(name);
        connect(button, &QAbstractButton::clicked, this, std::move(action));
        row->addWidget(button, 0, Qt::AlignVCenter);
        return button;
    };
    add(QStringLiteral("metronomeButton"), QStringLiteral("metronome-button.png"), 48, [this] { openMetronomeSheet(); });
    add(QStringLiteral("volumeButton"), QStringLiteral("volume-button.png"), 48, [this] { openVolumeSheet(); });
    // Play needs both the playback and the run model; a missing duration model only means that the
    // position is taken as 0.
    ImageButton* play = add(QStringLiteral("playButton"), QStringLiteral("play-button.png"), 94, [this] {
        if (models.playback != nullptr && models.run != nullptr)
            models.playback->playPressed(*models.run, models.duration != nullptr ? models.duration->currentTime() : 0);
    });
    HeroController::setTag(play, QStringLiteral("play"));
    play->setStyleSheet(QStringLiteral("background: #EFEFEF;"));
    loop = add(QStringLiteral("loopButton"), QStringLiteral("loop-button.png"), 48, [this] {
        if (models.playback != nullptr)
            models.playback->loopPressed();
    });
    add(QStringLiteral("closeButton"), QStringLiteral("close-button.png"), 48, [this] { closeRun(); });

    // The first height is taken without animation, and as start and goal are equal, the refresh at
    // the end of the constructor starts no tween. A practice run that is already paused begins at
    // 94, a guided one at 0.
    toHeight = fromHeight = targetHeight();
    setFixedHeight(toHeight);
    heightTween = new Tween(resizeMs, this);
    // Interpolates between the two stored heights: opening from 1 to 94, a tween value of 0.5
    // gives 47.5, rounded to 48.
    connect(heightTween, &Tween::valueChanged, this,
        [this](double value) { setFixedHeight(qRound(fromHeight + (toHeight - fromHeight) * value)); });
    if (models.playback != nullptr)
        connect(models.playback, &PlaybackTarget::changed, this, &PlaybackControls::refresh);
    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, &PlaybackControls::refresh);
    if (VolumeModel* mixer = deps.mixer())
        connect(mixer, &VolumeModel::changed, this, &PlaybackControls::refresh);
    refresh();
}

bool PlaybackControls::offered() const
{
    return models.run != nullptr && models.run->mode() == PlayAlongMode::practice && models.run->guidedPractice() == nullptr;
}

// Three states: 0 for a run that has no row, 94 while a run with a row is paused, and 1 while it
// counts in or plays.
int PlaybackControls::targetHeight() const
{
    if (!offered())
        return 0;
    return models.playback != nullptr && models.playback->playbackType() == PlaybackType::paused ? openHeight : closedHeight;
}

void PlaybackControls::refresh()
{
    buttons->setVisible(offered());
    loop->setAssetPath(learnImages
        + (models.run != nullptr && models.run->currentLoop() ? QStringLiteral("selected-loop-button.png")
                                                              : QStringLiteral("loop-button.png")));
    const int wanted = targetHeight();
    // Compared with the tween's goal, not with the present height, so model changes that arrive
    // during the animation don't start it over.
    if (wanted == toHeight)
        return;
    // Starting from the present height lets the row turn round midway without a jump: paused and
    // resumed while at 60, it closes from 60 to 1. Both ends must be stored before the tween is
    // touched, as its handler reads them.
    fromHeight = height();
    toHeight = wanted;
    heightTween->setValue(0);
    heightTween->forward();
}

void PlaybackControls::openMetronomeSheet()
{
    if (models.run == nullptr)
        return;
    ModalBottomSheetRoute::show(this, new MetronomeSettingsWidget(*models.run));
}

void PlaybackControls::openVolumeSheet() { ModalBottomSheetRoute::show(this, new VolumeSettingsPopup(deps.mixer())); }

// Needs all three models; with one missing nothing is tracked or reset and the page stays open.
void PlaybackControls::closeRun()
{
    if (models.run == nullptr || models.playback == nullptr || models.duration == nullptr)
        return;
    // The valid hits are handed over before the resets below, while the run still holds them.
    if (deps.verifiedUser())
        deps.endTracking(models.run->validNoteHits());
    models.duration->reset();
    models.run->reset();
    models.playback->reset();
    // The application's navigator is preferred; the root navigator found from this widget is used
    // when there is none.
    Navigator* root = NavigatorKeys::applicationKey();
    if (root == nullptr)
        root = Navigator::rootOf(this);
    if (root != nullptr)
        root->pop();
}
