/*
 * Draws nine stacked picture layers, each with its own fade, from frames that a replaceable source
 * supplies. Two tweens pick the frame: the stick one repeats from construction on, while the foot
 * one is started by build() and kept going by onFootStatus(). A new item passes through build(),
 * which sets up the foot, and then updateFades(), which compares what should show with the last
 * fade targets. Value changes of the tweens request a repaint, and paintEvent() reads the current
 * values. The frame source and painter are static, so all instances share them.
 */
#include "StickAnimationWidget.h"

#include "utils/Scheduler.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using Item = ColoredDrumKitItemType;

// The position in this table is the layer number used by layerShown(), the fades and paintEvent(),
// so a reordering must be made in the switch of layerShown() too.
const std::array<StickAnimationWidget::Layer, StickAnimationWidget::layerCount>& StickAnimationWidget::layers()
{
    static const std::array<Layer, layerCount> table = { {
        { "assets/images/highway/2.0x/hit-tom.webp", QRectF(168, 71, 44, 79), Drive::stick },
        { "assets/images/highway/2.0x/hit-tom-2.webp", QRectF(185, 75, 90, 77), Drive::stick },
        { "assets/images/highway/2.0x/hit-snare.webp", QRectF(161, 106, 55, 92), Drive::stick },
        { "assets/images/highway/2.0x/hit-ride.webp", QRectF(233, 91, 90, 91), Drive::stick },
        { "assets/images/highway/2.0x/hit-hihat.webp", QRectF(125, 75, 51, 73), Drive::stick },
        { "assets/images/highway/2.0x/hit-foot-kick.webp", QRectF(212, 182, 68, 73), Drive::foot },
        { "assets/images/highway/2.0x/hit-foot-hihat.webp", QRectF(118, 182, 54, 68), Drive::foot },
        { "assets/images/highway/2.0x/hit-floor-tom.webp", QRectF(204, 125, 116, 60), Drive::stick },
        { "assets/images/highway/2.0x/hit-crash.webp", QRectF(154, 45, 39, 86), Drive::stick },
    } };
    return table;
}

StickAnimationWidget::FrameSource& StickAnimationWidget::frameSource()
{
    static FrameSource source;
    return source;
}

StickAnimationWidget::FramePainter& StickAnimationWidget::framePainter()
{
    // Until the store of frame animations brings its painter: the frame of the value, stretched.
    static FramePainter painter = [](QPainter& p, std::span<const QImage> frames, double value, QRectF box) {
        // The fraction is dropped, so 17.6 gives frame 17, and a value past the end stays on the
        // last frame. The frames must not be empty, or size() - 1 would wrap; paintEvent() skips
        // empty layers before it calls the painter.
        const auto index = std::clamp<size_t>(static_cast<size_t>(std::max(0.0, value)), 0, frames.size() - 1);
        p.drawImage(box, frames[index]);
    };
    return painter;
}

void StickAnimationWidget::setFrameSource(FrameSource source) { frameSource() = std::move(source); }

void StickAnimationWidget::setFramePainter(FramePainter painter) { framePainter() = std::move(painter); }

StickAnimationWidget::StickAnimationWidget(ColoredDrumKitItemType item, QWidget* parent)
    : QWidget(parent), currentItem(item)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (auto& fade : fades)
    {
        fade = new Tween(fadeMs, this);
        connect(fade, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    }
    connect(&stick, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&foot, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&foot, &Tween::statusChanged, this, &StickAnimationWidget::onFootStatus);
    stick.repeat();
    // The foot is set up before the fades, as build() can change the hidden flag that layerShown()
    // reads. The first fades are set without animation, so the item's layers stand at full opacity
    // from the start.
    build();
    updateFades(false);
}

StickAnimationWidget::~StickAnimationWidget()
{
    // Released with the picture: waiting cycle steps are dropped with it (the scheduler's context).
    stick.stop();
    foot.stop();
}

void StickAnimationWidget::setItem(ColoredDrumKitItemType item)
{
    currentItem = item;
    build();
    updateFades(true);
}

// Acts only when the item differs from the one last built, so giving the same item again leaves a
// running foot cycle and the hidden flag alone. The shown item starts as the snare; a widget built
// with the snare therefore skips the switch, which has no foot work for it anyway.
void StickAnimationWidget::build()
{
    if (currentItem != shownItem)
    {
        switch (currentItem)
        {
        // The closed hi-hat plays its foot from 0 up to 1 and the open one from 1 down to 0, each
        // from its own starting end wherever the foot was before.
        case Item::closedHiHat:
            foot.stop();
            foot.setValue(0);
            foot.forward();
            break;
        case Item::openHiHat:
            foot.stop();
            foot.setValue(1);
            foot.reverse();
            break;
        case Item::hiHatPedal:
        case Item::kick:
            // Started only from rest at either end. A foot already under way keeps its motion, and
            // onFootStatus() turns it round when it arrives.
            if (!foot.isRunning() && foot.value() <= 0)
                foot.forward();
            else if (!foot.isRunning() && foot.value() >= 1)
                foot.reverse();
            break;
        default:
            break;
        }
        // The previous item may have been left in the faded-out part of its cycle; without this
        // the new item's pedal foot would stay invisible.
        hidden = false;
    }
    shownItem = currentItem;
}

bool StickAnimationWidget::layerShown(int layer) const
{
    switch (layer)
    {
    case 0: return currentItem == Item::hiTom;
    case 1: return currentItem == Item::lowTom;
    case 2: return currentItem == Item::snare;
    case 3: return currentItem == Item::ride;
    case 4: return currentItem == Item::openHiHat || currentItem == Item::closedHiHat;
    case 5: return currentItem == Item::kick;
    // The pedal foot serves three items and also depends on the hidden flag, so it can fade out
    // and back while the hi-hat's stick layer stays visible.
    case 6:
        return !hidden
            && (currentItem == Item::openHiHat || currentItem == Item::closedHiHat || currentItem == Item::hiHatPedal);
    case 7: return currentItem == Item::lowFloorTom;
    case 8: return currentItem == Item::crash1;
    default: return false;
    }
}

// Takes a layer from 0 to 8, as the number indexes the fades directly.
double StickAnimationWidget::layerOpacity(int layer) const { return fades[static_cast<size_t>(layer)]->value(); }

void StickAnimationWidget::updateFades(bool animate)
{
    for (int layer = 0; layer < layerCount; ++layer)
    {
        const auto index = static_cast<size_t>(layer);
        const bool target = layerShown(layer);
        if (!animate)
        {
            // The target is recorded here as well, so that the next animated call compares against
            // what is really shown.
            fadeTargets[index] = target;
            fades[index]->setValue(target ? 1 : 0);
            continue;
        }
        // A layer whose target is unchanged is left alone, so repeated calls do not restart a fade
        // in progress.
        if (fadeTargets[index] == target)
            continue;
        // Always the whole fade time, from wherever the opacity is now.
        fadeTargets[index] = target;
        fades[index]->animateTo(target ? 1 : 0, fadeMs);
    }
}

void StickAnimationWidget::setFootHidden(bool value)
{
    hidden = value;
    updateFades(true);
}

void StickAnimationWidget::afterDelay(int ms, ColoredDrumKitItemType cycleItem, std::function<void()> step)
{
    // The item is compared when the step comes due, not when it is scheduled, so a step whose item
    // has been replaced by then does nothing.
    Scheduler::shared().schedule(std::chrono::milliseconds(ms), this, [this, cycleItem, step = std::move(step)] {
        if (currentItem == cycleItem)
            step();
    });
}

// Keeps the foot looping by reacting to its arrival at 1 (completed) or 0 (dismissed). The item is
// read on arrival, so a foot still moving after a change to a stick drum comes to rest there.
void StickAnimationWidget::onFootStatus(Tween::Status status)
{
    const Item item = currentItem;
    if (status == Tween::Status::completed)
    {
        if (item == Item::closedHiHat)
        {
            // Closed: hold a second, fade the foot out, put it back open, fade in, close again.
            afterDelay(1000, item, [this, item] {
                setFootHidden(true);
                // Waits out the fade before the foot is put back, so the jump from 1 to 0 is not
                // seen. From the end of one stroke to the start of the next the waits add up to
                // 1000 + 300 + 300 = 1600 ms.
                afterDelay(fadeMs, item, [this, item] {
                    foot.setValue(0);
                    setFootHidden(false);
                    afterDelay(fadeMs, item, [this] { foot.forward(); });
                });
            });
        }
        else if (item == Item::hiHatPedal || item == Item::kick)
        {
            // Pedal and kick swing back and forth without a pause: this reverse ends in the
            // dismissed branch, which sends the foot forward again.
            foot.reverse();
        }
    }
    else if (status == Tween::Status::dismissed)
    {
        if (item == Item::openHiHat)
        {
            // The mirror of the closed cycle: the foot rests at 0, is put back to 1 while faded
            // out, and runs down again.
            afterDelay(1000, item, [this, item] {
                setFootHidden(true);
                afterDelay(fadeMs, item, [this, item] {
                    foot.setValue(1);
                    setFootHidden(false);
                    afterDelay(fadeMs, item, [this] { foot.reverse(); });
                });
            });
        }
        else if (item == Item::hiHatPedal || item == Item::kick)
        {
            foot.forward();
        }
    }
}

void StickAnimationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Layer boxes are given in the 455 × 299 space. The axes scale separately, so a widget of
    // another shape stretches the pictures.
    painter.scale(width() / spaceWidth, height() / spaceHeight);
    builtLayers = 0;
    const FrameSource& source = frameSource();
    for (int layer = 0; layer < layerCount; ++layer)
    {
        const Layer& entry = layers()[static_cast<size_t>(layer)];
        const std::span<const QImage> frames = source ? source(QLatin1String(entry.asset)) : std::span<const QImage>();
        if (frames.empty())
            continue; // not loaded yet: the layer appears at the first paint after loading
        // Counted before the opacity test, so paintedLayers() includes loaded layers that are
        // fully faded out.
        ++builtLayers;
        const double opacity = layerOpacity(layer);
        if (opacity <= 0)
            continue;
        painter.setOpacity(opacity);
        // The tween's value from 0 to 1 becomes a frame position: 0.5 × 34 = 17.
        framePainter()(painter, frames, entry.drive == Drive::stick ? stickValue() : footValue(), entry.box);
    }
}
