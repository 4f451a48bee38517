/*
 * Flashes a bar whose length follows a hit's velocity, then shrinks and fades it. Changes of the
 * notes and run models both enter notesModelListener(), which takes judged hits while playback is
 * playing and free notes otherwise, drops repeats and other lanes, and passes velocity and
 * consistency to triggerAnimation(). That sets the two tweens at once and schedules their way back
 * to zero; a new hit cancels the pending steps first. paintEvent() draws from the tweens' current
 * values.
 */
#include "DynamicConsistencyMeterWidget.h"

#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/SharedModels.h"
#include "models/run/DrumLanes.h"
#include "widgets/elements/RenderInnerShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <chrono>

namespace {

constexpr int hiHatLane = 1;
constexpr int pedalHiHat = 44;

} // namespace

DynamicConsistencyMeterWidget::DynamicConsistencyMeterWidget(Options options, Models models, QWidget* parent)
    : QWidget(parent), options(options), models(models)
{
    setObjectName(QStringLiteral("dynamicConsistencyMeter"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
    connect(&bar, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&fade, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    if (models.notes != nullptr)
        connect(models.notes, &NotesTarget::changed, this, &DynamicConsistencyMeterWidget::notesModelListener);
    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, &DynamicConsistencyMeterWidget::notesModelListener);
}

// The pending callbacks capture this. A scheduler passed in through the models must still exist
// here.
DynamicConsistencyMeterWidget::~DynamicConsistencyMeterWidget() { cancelTimers(); }

Scheduler& DynamicConsistencyMeterWidget::scheduler() const
{
    return models.scheduler != nullptr ? *models.scheduler : Scheduler::shared();
}

bool DynamicConsistencyMeterWidget::inLane(int lane, int note, int meterLane, std::optional<bool> pedalHiHatOnly)
{
    // Applies to the hi-hat lane alone: true keeps only note 44, false keeps everything but 44,
    // and an unset option makes no distinction.
    if (pedalHiHatOnly && lane == hiHatLane && (*pedalHiHatOnly ? note != pedalHiHat : note == pedalHiHat))
        return false;
    return lane == meterLane;
}

// Reads the run model without a check, so callers must have ruled out null. A lane with no matched
// hit yet counts as normal.
std::optional<MidiVelocity> DynamicConsistencyMeterWidget::expectedClass() const
{
    // The class of the newest judged hit in this lane that matched a song note.
    const std::vector<NoteHit>& hits = models.run->noteHits();
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
        if (hit->midi && hit->position == lane())
            return midiVelocityOf(hit->midi->velocity);
    return MidiVelocity::normal;
}

void DynamicConsistencyMeterWidget::notesModelListener()
{
    if (models.run == nullptr)
        return;
    std::optional<int> velocity;
    std::optional<double> consistency;
    const bool playing = models.playback != nullptr && models.playback->playbackType() == PlaybackType::playing;
    if (playing)
    {
        const std::vector<NoteHit>& hits = models.run->noteHits();
        if (hits.empty())
            return;
        const NoteHit& newest = hits.back();
        // Both models' signals lead here, so the same hit can be seen twice. The hit count is part
        // of the key, so two equal notes with the same timestamp still differ.
        const HandledHit key { hits.size(), newest.timestamp, newest.note };
        if (lastHit == key)
            return;
        // Recorded before the lane test, so a hit for another lane is settled too and not looked
        // at again.
        lastHit = key;
        if (!inLane(newest.position, newest.note, lane(), options.pedalHiHatOnly))
            return;
        velocity = newest.velocity;
        consistency = newest.dynamicConsistency;
        if (!consistency)
            consistency = models.run->getDynamicConsistency(newest.velocity, expectedClass());
    }
    else
    {
        if (options.ignoreFreeHits || models.notes == nullptr)
            return;
        const std::optional<Note> note = models.notes->latestNote();
        if (!note || note == lastNote)
            return;
        lastNote = note;
        if (!inLane(DrumLanes::lane(note->midiNote), note->midiNote, lane(), options.pedalHiHatOnly))
            return;
        // A note without velocity still gets a bar of freeNoteVelocity length, but the model is
        // asked with the velocity left unset.
        const std::optional<int> noteVelocity = note->velocity ? std::optional<int>(int(*note->velocity)) : std::nullopt;
        velocity = noteVelocity.value_or(freeNoteVelocity);
        consistency = models.run->getDynamicConsistency(noteVelocity, expectedClass());
    }
    if (velocity && consistency)
        triggerAnimation(*velocity, *consistency);
}

void DynamicConsistencyMeterWidget::cancelTimers()
{
    scheduler().cancel(shrinkTimer);
    scheduler().cancel(fadeTimer);
    // Zero marks a timer as not pending; the callbacks also reset their own id when they run.
    shrinkTimer = 0;
    fadeTimer = 0;
}

void DynamicConsistencyMeterWidget::triggerAnimation(int velocity, double consistency)
{
    using std::chrono::milliseconds;
    // Otherwise an earlier hit's shrink or fade would cut into the new flash.
    cancelTimers();
    // The flash, at once: full opacity, the velocity's length, the hit's colour.
    shrinking = false;
    fading = false;
    // Velocity 64 gives 64 / 127, about half of the track; values beyond 127 fill it and no more.
    bar.setValue(std::clamp(velocity, 0, 127) / 127.0 * trackLength);
    fade.setValue(1);
    shownConsistency = consistency;
    // Counts the flash, the start of the shrink and the start of the fade: three for a hit that no
    // other interrupts.
    ++rebuilds;
    update();
    shrinkTimer = scheduler().schedule(milliseconds(shrinkAfterMs), this, [this] {
        shrinkTimer = 0;
        shrinking = true;
        ++rebuilds;
        bar.animateTo(0, stepMs);
    });
    fadeTimer = scheduler().schedule(milliseconds(fadeAfterMs), this, [this] {
        fadeTimer = 0;
        fading = true;
        ++rebuilds;
        fade.animateTo(0, stepMs);
    });
}

QSize DynamicConsistencyMeterWidget::sizeHint() const
{
    return options.axis == Qt::Horizontal ? QSize(int(trackLength), int(trackThickness))
                                          : QSize(int(trackThickness), int(trackLength));
}

void DynamicConsistencyMeterWidget::paintEvent(QPaintEvent*)
{
    if (fade.value() <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    QImage track((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Kept at 1 so that painting and shadows work in raw device pixels; the real ratio is set on
    // the finished image.
    track.setDevicePixelRatio(1);
    track.fill(Qt::transparent);
    {
        // The inner block ends the painter before the shadows read the image.
        QPainter canvas(&track);
        canvas.setRenderHint(QPainter::Antialiasing);
        // Drawn in the meter's own proportions and stretched to the size it was given (the notation scales it).
        const QSizeF natural(sizeHint());
        canvas.scale(ratio * width() / natural.width(), ratio * height() / natural.height());
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(0, 0), natural), 1, 1);
        canvas.fillPath(shape, trackColor);
        // Set after the track is filled, so that the bar is cut to the same rounded corners.
        canvas.setClipPath(shape);
        const double length = bar.value();
        const QRectF barRect = options.axis == Qt::Horizontal
            ? QRectF(0, 0, length, trackThickness)
            : QRectF(0, trackLength - length, trackThickness, length);
        canvas.fillRect(barRect, barColor());
    }
    // The track looks pressed in: a light edge up-left and a faint dark one down-right.
    RenderInnerShadow light;
    // Scaled because the image is in device pixels: half a point is 1 pixel at ratio 2.
    light.blur = 0.5 * ratio;
    light.color = QColor(255, 255, 255, 204);
    light.dx = -0.5 * ratio;
    light.dy = -0.5 * ratio;
    RenderInnerShadow dark;
    dark.blur = 0.5 * ratio;
    dark.color = QColor(0, 0, 0, 26);
    dark.dx = 0.5 * ratio;
    dark.dy = 0.5 * ratio;
    QImage shaded = dark.render(light.render(track));
    shaded.setDevicePixelRatio(ratio);
    QPainter painter(this);
    // Opacity applies to the composed image, so track, bar and shadows fade as one.
    painter.setOpacity(fade.value());
    painter.drawImage(QPointF(0, 0), shaded);
}
