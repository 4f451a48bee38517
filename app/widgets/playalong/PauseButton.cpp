/*
 * Shows a pause image whose look and enabled state follow the run, and animates its own width as
 * it is shown or hidden. Changes of the run or the playback lead to refresh, which creates,
 * updates or deletes the image. A click goes to press, which checks the state again, rewinds a
 * tutorial or guided pass, and then pauses the playback before the duration model.
 */
#include "PauseButton.h"

#include "models/provider/DurationModel.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/ImageButton.h"

#include <QHBoxLayout>

namespace {

const QString folder = QStringLiteral("assets/images/learn/");

} // namespace

PauseButton::PauseButton(bool shown, bool bigButton, Models given, QWidget* parent)
    : QWidget(parent), shownFlag(shown), big(bigButton), models(given)
{
    setObjectName(QStringLiteral("pauseButton"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, big ? 0 : smallSpace, 0);
    row->setSpacing(0);
    toWidth = fromWidth = targetWidth(shownFlag, big);
    setFixedWidth(int(toWidth));
    widthTween = new Tween(resizeMs, this);
    connect(widthTween, &Tween::valueChanged, this, [this](double value) {
        // The tween runs from 0 to 1 and the width is interpolated: halfway from 0 to 70 it is 35.
        // The big button's target is 94 whether shown or not, so its width stays put.
        setFixedWidth(qRound(fromWidth + (toWidth - fromWidth) * value));
    });
    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, &PauseButton::refresh);
    if (models.playback != nullptr)
        connect(models.playback, &PlaybackTarget::changed, this, &PauseButton::refresh);
    refresh();
}

QString PauseButton::imageName(bool big, bool practiceRun, bool guidedPractice)
{
    // Guided practice comes first: it ignores both the size and the run's mode.
    if (guidedPractice)
        return QStringLiteral("pause-button.png");
    return QStringLiteral("pause-button") + (big ? QStringLiteral("-big") : QString())
        + (practiceRun ? QString() : QStringLiteral("-blue")) + QStringLiteral(".png");
}

ImageButton* PauseButton::button() const { return image.data(); }

QString PauseButton::assetPath() const
{
    const bool practice = models.run != nullptr && models.run->mode() == PlayAlongMode::practice;
    const bool guided = models.run != nullptr && models.run->guidedPractice() != nullptr;
    return folder + imageName(big, practice, guided);
}

bool PauseButton::pressable() const
{
    const GuidedPracticeModel* guided = models.run != nullptr ? models.run->guidedPractice() : nullptr;
    // Without guided practice the button can be pressed; with it, not once the loop is mastered or
    // while loops are being switched.
    return guided == nullptr || (!guided->loopMastered() && !guided->switchingLoop());
}

QSize PauseButton::sizeHint() const
{
    const int side = big ? bigWidth : smallWidth - smallSpace;
    return QSize(int(toWidth), side);
}

void PauseButton::setShown(bool shown)
{
    if (shown == shownFlag)
        return;
    shownFlag = shown;
    // Starting from the present width lets a change of mind midway go on without a jump: hidden at
    // 35, it shrinks from 35 to 0. Both ends are set before the tween restarts, because its
    // handler reads them.
    fromWidth = width();
    toWidth = targetWidth(shownFlag, big);
    widthTween->setValue(0);
    widthTween->forward();
    refresh();
}

void PauseButton::refresh()
{
    if (!shownFlag)
    {
        // The guarded pointer turns null by itself, so button() then returns none and the next
        // refresh while shown builds a new image.
        delete image;
        return;
    }
    const int side = big ? bigWidth : smallWidth - smallSpace;
    if (!image)
    {
        image = new ImageButton(assetPath(), QSize(side, side), this);
        image->setObjectName(QStringLiteral("pauseButtonImage"));
        layout()->addWidget(image);
        connect(image, &QAbstractButton::clicked, this, &PauseButton::press);
    }
    image->setAssetPath(assetPath());
    image->setEnabled(pressable());
}

void PauseButton::press()
{
    if (!pressable() || models.run == nullptr || models.playback == nullptr || models.duration == nullptr)
        return;
    PlayAlongModel& run = *models.run;
    DurationModel& duration = *models.duration;
    if (run.mode() == PlayAlongMode::tutorial || run.guidedPractice() != nullptr)
    {
        // The pass starts over, as the transport's toggle does: the pause dialog then offers a clean restart.
        const PlaybackType type = models.playback->playbackType();
        run.setPauseDialogDue(true);
        // The pass goes back to the start of the loop, or to 0 when no loop start is set.
        duration.updateProgress(duration.loopStart().value_or(0.0));
        run.resetScore();
        run.clearLoopPassHits();
        // Playback resumes after the dialog only if it was playing or counting in; the type was
        // read before the pause calls below.
        run.setResumeAfterDialog(type == PlaybackType::playing || type == PlaybackType::countdown);
    }
    models.playback->pausePressed();
    duration.pausePressed(run);
}
