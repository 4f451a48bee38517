/*
 * Decides how one kit item answers the latest note and runs its animation value up to the hit's
 * strength and back to 0, emitting changed() along the way. A sensor's hit on a kick is looked up
 * in the hover memory, so rememberHovers() has to see the hover before notesChanged() sees the
 * hit. The static functions take all they need as arguments and leave the item's state alone.
 */
#include "DrumKitItemWidgetState.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

DrumKitItemWidgetState::DrumKitItemWidgetState(DrumKitItem item, int padId, QObject* parent)
    : QObject(parent), kitItem(std::move(item)), pad(padId), animation(new QVariantAnimation(this))
{
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        value = v.toReal();
        emit changed();
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        // Both runs end here; a value above 0 tells the run up from the run back.
        if (value > 0)
        {
            // At the target: run back to rest.
            animation->setStartValue(value);
            animation->setEndValue(0.0);
            // The time shrinks with the distance, so 0.7 takes 70 ms; the minimum of 1 covers
            // values that round to 0.
            animation->setDuration(std::max(1, static_cast<int>(std::lround(reverseMs * value))));
            animation->start();
            return;
        }
        if (highlighted)
        {
            highlighted = false;
            emit changed();
        }
    });
}

bool DrumKitItemWidgetState::isHidden(const DrumKitItem& item)
{
    // The semi-open name needs its own entry, as it does not contain "HiHat_Open".
    for (const char* word : { "Rimshot", "HiHat_Pedal", "HiHat_Open", "HiHat_Semi_Open", "Ride_Bell" })
        if (item.imageFile.contains(QLatin1String(word)))
            return true;
    return false;
}

bool DrumKitItemWidgetState::noteMatches(int hitNote, int itemNote)
{
    // This works one way only: a hit of 46 matches item 42, but a hit of 42 does not match item
    // 46.
    return hitNote == itemNote || (itemNote == 42 && (hitNote == 44 || hitNote == 46));
}

bool DrumKitItemWidgetState::kickTakesHit(int padId, const Note& hit, const QMap<QString, int>& hoverMemory)
{
    if (hit.source != Note::manualSource() && hoverMemory.value(hit.source, -1) == padId)
        return true;
    return static_cast<int>(std::trunc(hit.time)) == padId;
}

qreal DrumKitItemWidgetState::darkening(int padId, int itemNote, bool isHighlighted, const std::optional<Note>& latest,
    bool electronicKit, const QMap<QString, int>& hoverMemory, const QList<int>& committedHovers)
{
    if (isHighlighted)
    {
        if (!latest || !noteMatches(latest->midiNote, itemNote))
            return 0;
        // Velocity 64 gives 0.5 * 0.4 = 0.2; from 112 upwards the cap of 0.35 holds.
        const qreal strong = std::min(hitStrength(*latest) * 0.4, 0.35);
        if (!isKick(padId) || electronicKit)
            return strong;
        if (latest->source != Note::manualSource() && hoverMemory.value(latest->source, -1) == padId)
            return strong;
        return static_cast<int>(std::trunc(latest->time)) == padId ? 0.2 : 0;
    }
    // A foot hovering over the hi-hat pedal's zone shades the hi-hat.
    if (committedHovers.contains(padId) || (committedHovers.contains(0) && itemNote == 42))
        return 0.2;
    return 0;
}

void DrumKitItemWidgetState::setHitMask(std::optional<QImage> decoded)
{
    mask = std::move(decoded);
    // Cleared before the early return, so that no silhouette outlives its mask.
    shadow = QImage();
    if (!mask)
        return;
    shadow = QImage(mask->size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    painter.drawImage(0, 0, *mask);
    // SourceIn scales the black by the alpha already painted, so the mask has to be drawn first
    // and its soft edges survive.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), Qt::black);
}

void DrumKitItemWidgetState::rememberHovers(const QMap<QString, int>& committedHovers)
{
    for (auto it = committedHovers.begin(); it != committedHovers.end(); ++it)
        if (isKick(it.value()))
            memory.insert(it.key(), it.value());
}

void DrumKitItemWidgetState::notesChanged(const std::optional<Note>& latest, bool electronicKit)
{
    emit changed();
    if (!latest || !noteMatches(latest->midiNote, kitItem.midiNote))
        return;
    // Raised even for a kick that does not take the hit; darkening() repeats the same test and
    // answers 0 for it.
    highlighted = true;
    if (isKick(pad) && !electronicKit && !kickTakesHit(pad, *latest, memory))
        return;
    playAnimation(std::min(hitStrength(*latest), 1.0));
}

void DrumKitItemWidgetState::playAnimation(qreal target)
{
    // Stopping midway does not emit finished, so the run back is not started here. The new run
    // begins at the current value: from 0.5 to 0.9 takes 10 ms.
    animation->stop();
    animation->setStartValue(value);
    animation->setEndValue(target);
    animation->setDuration(std::max(1, static_cast<int>(std::lround(forwardMs * std::abs(target - value)))));
    animation->start();
}
