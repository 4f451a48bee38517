/*
 * Previews a drum's sample and paints how far it has come. Loading and playing state lives in the
 * SampleModel taken from DrumKitTourHooks, and its change signal repaints the widget. A press
 * stops a running preview, or else marks the model as loading, hands over the bytes and schedules
 * the start.
 */
#include "DrumKitSamplePlayer.h"

#include "models/provider/SampleModel.h"
#include "screens/tour/DrumKitTourHooks.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/TambrixToast.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

DrumKitSamplePlayer::DrumKitSamplePlayer(DrumKitExplanationItemType shown, QWidget* parent)
    : QWidget(parent), item(shown), sample(DrumKitTourHooks::shared().sampleModel())
{
    setObjectName(QStringLiteral("DrumKitSamplePlayer"));
    setFixedHeight(height);
    connect(&sample, &SampleModel::changed, this, qOverload<>(&QWidget::update));
}

void DrumKitSamplePlayer::setItem(DrumKitExplanationItemType shown)
{
    // Only the asset read by the next press changes; a preview already loading or playing goes on.
    item = shown;
    update();
}

void DrumKitSamplePlayer::press()
{
    DrumKitTourHooks& hooks = DrumKitTourHooks::shared();
    if (sample.loadingIndex())
        return; // a second press within the start delay
    if (sample.playingIndex())
    {
        hooks.stopSong();
        sample.endPlaying(true);
        return;
    }
    // Loading is marked before the asset is read, and it is what turns away further presses until
    // playback starts.
    sample.startLoading(0);
    const QByteArray bytes = hooks.readAsset(DrumKitExplanationItemContent::sampleAsset(item));
    if (bytes.size() < missingBelowBytes)
    {
        sample.endPlaying(false);
        TambrixToast::showToast(this, localizations().downloadSampleError());
        return;
    }
    hooks.sendMusicFiles(std::nullopt, bytes, true);
    hooks.setVolume(2, 0); // the metronome's channel
    // The callback holds a guarded pointer to the model and nothing of this widget, so it can run
    // after the widget is gone.
    QPointer<SampleModel> model(&sample);
    Scheduler::shared().schedule(std::chrono::milliseconds(startDelayMs), &sample, [model] {
        // The preview may have been ended during the delay; then nothing must start.
        if (!model || !model->loadingIndex())
            return;
        DrumKitTourHooks::shared().playSong();
        model->startPlaying(0);
    });
}

double DrumKitSamplePlayer::progress() const
{
    // A zero duration would divide by zero, so it counts as no progress. The clamp keeps the bar
    // inside its track: 31 of 30 seconds gives 1.
    return sample.duration() > 0 ? std::clamp(sample.time() / sample.duration(), 0.0, 1.0) : 0.0;
}

QString DrumKitSamplePlayer::remainingText() const
{
    return sample.timeRemainingFormatted();
}

void DrumKitSamplePlayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && buttonRect().contains(event->position()))
        press();
}

void DrumKitSamplePlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString name = sample.playingIndex() ? QStringLiteral("pause") : QStringLiteral("play");
    const QPixmap button = AssetPath::pixmap(QStringLiteral("assets/images/courses/") + name + QStringLiteral("-button.png"), devicePixelRatioF());
    painter.drawPixmap(buttonRect(), button, QRectF(QPointF(0, 0), button.size()));

    const TextStyle style = Theme::text(Theme::TextRole::bodyMedium);
    painter.setFont(style.font());
    const QString remaining = remainingText();
    // Measured from a fixed sample text, so the track keeps its length while the digits change.
    const qreal textWidth = QFontMetricsF(style.font()).horizontalAdvance(QStringLiteral("-00:00"));
    // The 24 is a gap of 12 on either side. At width 300 with text 40 wide, the track runs from 44
    // to 248 and the text begins at 260.
    const QRectF track(height + 12, height / 2.0 - 3, width() - height - 24 - textWidth, 6);
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, 3, 3);
    painter.fillPath(trackPath, Theme::paleGrey);
    QPainterPath done;
    done.addRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * progress(), track.height())), 3, 3);
    painter.fillPath(done, Theme::orange);
    painter.setPen(style.color);
    painter.drawText(QRectF(width() - textWidth, 0, textWidth, height), Qt::AlignRight | Qt::AlignVCenter, remaining);
}
