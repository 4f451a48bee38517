/*
 * Paints three keys in a row, each as a plain picture, a silhouette or a running animation. The
 * counts in `current` sort the keys by index: those below `earned` are held, the next `newKeys`
 * are new, the rest are missing. `build` reserves frames for the new keys and schedules their
 * start, the tweens ask for repaints, and `paintEvent` draws the frame for each tween's value. The
 * tweens outlive a change of inputs, which is how a key that has played is recognised.
 */
#include "DrumKeysWidget.h"

#include "RewardFrames.h"
#include "models/provider/SharedModels.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
#include "widgets/animation/Tween.h"

#include <QPainter>
#include <QPointer>

namespace {

// The order is the key index used throughout: the tweens, the frame holds and the boxes go by the
// same `k`.
const char* const keyNames[] = { "bronze", "silver", "gold" };

QPixmap staticKey(int k, qreal ratio)
{
    return AssetPath::pixmap(QStringLiteral("assets/images/courses/drum-key-%1-static.png").arg(QLatin1String(keyNames[k])), ratio);
}

// The key's shape filled with one colour.
QImage silhouette(const QPixmap& key, const QColor& colour)
{
    // `SourceIn` needs an alpha channel in the target: it keeps the key's alpha and replaces its
    // colour, so transparent parts stay clear and soft edges stay soft.
    QImage image = key.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

} // namespace

DrumKeysWidget::DrumKeysWidget(const Inputs& inputs, QWidget* parent) : QWidget(parent), current(inputs)
{
    setAttribute(Qt::WA_TranslucentBackground);
    for (size_t k = 0; k < animations.size(); ++k)
    {
        animations[k] = new Tween(playMs, this);
        connect(animations[k], &Tween::valueChanged, this, qOverload<>(&QWidget::update));
        // Played once: its whole sequence goes, its last frame stays.
        connect(animations[k], &Tween::finished, this, [this, k] { holds[k].release(); });
    }
    build();
}

// Tween values are left alone, so a key that already played keeps its last value.
void DrumKeysWidget::setInputs(const Inputs& inputs)
{
    current = inputs;
    build();
}

void DrumKeysWidget::build()
{
    for (int k = 0; k < 3; ++k)
    {
        // With `earned` 1 and `newKeys` 2, the keys 1 and 2 are new and key 0 is simply held.
        const bool isNew = k >= current.earned && k < current.earned + current.newKeys;
        if (!isNew)
            continue;
        // Its frames are decoded now, on the worker, to be ready when it starts.
        if (AnimatedImageModel* model = SharedModels::find<AnimatedImageModel>();
            model != nullptr && !holds[size_t(k)].holds() && animations[size_t(k)]->value() == 0)
            holds[size_t(k)] = model->holdFrames(AnimatedImageModel::Reward::drumKey, k);
        // Every build schedules another task for a new key. The first to run starts the tween;
        // later ones find it running or past 0 and do nothing. All new keys of one build start
        // together.
        QPointer<Tween> animation(animations[size_t(k)]);
        Scheduler::shared().schedule(std::chrono::milliseconds(startDelayMs), this, [animation] {
            // Plays once per view: a rebuild does not replay it.
            if (animation && animation->value() == 0 && !animation->isRunning())
                animation->animateTo(lastFrame, playMs);
        });
    }
    // The size hint follows the key size in the inputs, so the layout must ask for it again.
    updateGeometry();
    update();
}

// Counted in frames, not as a share: 0 before the start, 28 (`lastFrame`) once played.
double DrumKeysWidget::keyValue(int k) const
{
    return animations[size_t(k)]->value();
}

bool DrumKeysWidget::keyRunning(int k) const
{
    return animations[size_t(k)]->isRunning();
}

QSize DrumKeysWidget::sizeHint() const
{
    return QSize(int(current.keyWidth * 3), int(current.keyHeight));
}

std::array<QRectF, 3> DrumKeysWidget::keyBoxes() const
{
    const double w = current.keyWidth;
    // Never negative: in a view narrower than three keys the boxes start at the left edge and run
    // past the right one.
    const double free = std::max(0.0, width() - 3 * w);
    double start = 0;
    double gap = 0;
    switch (current.alignment)
    {
    case Alignment::start: break;
    case Alignment::center: start = free / 2; break;
    case Alignment::spaceEvenly:
        // Four equal gaps, outer sides included. A width of 360 with keys of 96 leaves 72, so the
        // gap is 18 and the boxes start at 18, 132 and 246.
        gap = free / 4;
        start = gap;
        break;
    }
    const double top = std::max(0.0, (height() - current.keyHeight) / 2);
    std::array<QRectF, 3> boxes;
    for (int k = 0; k < 3; ++k)
        boxes[size_t(k)] = QRectF(start + k * (w + gap), top, w, current.keyHeight);
    return boxes;
}

void DrumKeysWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto boxes = keyBoxes();
    // One held key is enough to turn the remaining silhouettes light; new keys alone don't.
    const QColor silhouetteColour = current.earned != 0 || current.lightSilhouettes ? lightSilhouette : darkSilhouette;
    for (int k = 0; k < 3; ++k)
    {
        const QRectF box = boxes[size_t(k)];
        const QPixmap key = staticKey(k, devicePixelRatioF());
        const bool lit = k < current.earned + current.newKeys;
        const bool isNew = k >= current.earned && k < current.earned + current.newKeys;
        if (!isNew)
        {
            if (lit)
                painter.drawPixmap(box, key, QRectF(QPointF(0, 0), key.size()));
            else
                painter.drawImage(box, silhouette(key, silhouetteColour));
            continue;
        }
        // Lies under the animation, so the place isn't empty before the start or where a frame is
        // transparent.
        painter.drawImage(box, silhouette(key, silhouetteColour));
        const double value = animations[size_t(k)]->value();
        // Looked up at each paint, so frames that become available during the animation are used
        // from the next repaint on.
        const RewardFrames::Source& source = RewardFrames::drumKeys();
        if (const RewardFrames::Frames* frames = source ? source(k) : nullptr; frames != nullptr && !frames->empty())
            RewardFrames::paintFrame(painter, *frames, value, box, frameCount);
        else if (value > 0)
        {
            // Without the frames the key's picture fades in over its animation.
            painter.setOpacity(value / lastFrame);
            painter.drawPixmap(box, key, QRectF(QPointF(0, 0), key.size()));
            // The painter is shared by the whole loop; without the reset the next key would be
            // drawn faded too.
            painter.setOpacity(1);
        }
    }
}
