/*
 * Paints a centred row of rods and, when animated, runs one Tween per earned rod. scheduleStarts
 * takes a hold on each rod's frames and queues its delayed start; the tween's value changes
 * repaint the widget, and its end releases the hold. paintEvent asks the frame source anew each
 * time, so frames that become available later are used from the next repaint. Without frames a rod
 * falls back to its still picture.
 */
#include "ChapterTensionRodsWidget.h"

#include "models/provider/AnimatedImageModel.h"
#include "models/provider/SharedModels.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
#include "utils/images/TintedImage.h"
#include "utils/painters/AnimationImagePainter.h"
#include "widgets/animation/Tween.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// The model is looked up at each call, and a missing one counts as frames that are not loaded.
const FrameSequence* applicationRod(int rod)
{
    const AnimatedImageModel* model = SharedModels::find<AnimatedImageModel>();
    return model != nullptr ? model->framesOf(AnimatedImageModel::Reward::highwayTensionRod, rod) : nullptr;
}

} // namespace

ChapterTensionRodsWidget::ChapterTensionRodsWidget(int tensionRods, bool animated, QSizeF cell, QWidget* parent,
    FrameSource source)
    : QWidget(parent), earned(std::clamp(tensionRods, 0, rodCount)), animated(animated), cell(cell),
      frames(source ? std::move(source) : FrameSource(applicationRod))
{
    setObjectName(QStringLiteral("tensionRods"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(int(std::ceil(cell.height())));
    for (size_t k = 0; k < rods.size(); ++k)
    {
        rods[k] = new Tween(playMs, this);
        connect(rods[k], &Tween::valueChanged, this, qOverload<>(&QWidget::update));
        // Played once: its whole sequence goes, its last frame stays.
        connect(rods[k], &Tween::finished, this, [this, k] { holds[k].release(); });
    }
    scheduleStarts();
}

ChapterTensionRodsWidget::~ChapterTensionRodsWidget() { disposed = true; }

// Rods count from 0 but the pictures from 1, so rod 0 uses tension-rod-static-1.png.
QString ChapterTensionRodsWidget::staticImage(int rod)
{
    return QStringLiteral("assets/images/highway/tension-rod-static-%1.png").arg(rod + 1);
}

void ChapterTensionRodsWidget::setTensionRods(int tensionRods)
{
    earned = std::clamp(tensionRods, 0, rodCount);
    scheduleStarts();
    update();
}

// May be called repeatedly. The delays count from each call, and a start that comes due is dropped
// if its rod is running or has left value 0. Going from 2 to 3 rods after the first two have
// played therefore starts only the third, 330 ms after the call.
void ChapterTensionRodsWidget::scheduleStarts()
{
    if (!animated)
        return;
    AnimatedImageModel* model = SharedModels::find<AnimatedImageModel>();
    for (int k = 0; k < earned; ++k)
    {
        // Its frames are decoded now, on the worker, to be ready when it starts.
        if (model != nullptr && !holds[size_t(k)].holds() && rods[size_t(k)]->value() == 0)
            holds[size_t(k)] = model->holdFrames(AnimatedImageModel::Reward::highwayTensionRod, k);
        // The guarded pointer lets the delayed start notice that its tween has been deleted.
        QPointer<Tween> rod(rods[size_t(k)]);
        Scheduler::shared().schedule(std::chrono::milliseconds(startDelaysMs[size_t(k)]), this, [this, rod] {
            if (disposed || !rod || rod->isRunning() || rod->value() != 0)
                return;
            rod->forward();
        });
    }
}

// The tween's value is scaled to the frame steps, so halfway through is 18.5 and the end is 37.
double ChapterTensionRodsWidget::rodValue(int k) const { return rods[size_t(k)]->value() * lastStep; }

bool ChapterTensionRodsWidget::rodRunning(int k) const { return rods[size_t(k)]->isRunning(); }

QSize ChapterTensionRodsWidget::sizeHint() const
{
    return QSize(int(std::ceil(cell.width() * rodCount)), int(std::ceil(cell.height())));
}

void ChapterTensionRodsWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    // Centres the row: at a width of 400 with cells 80 wide it starts at x 40.
    const qreal left = (width() - cell.width() * rodCount) / 2;
    for (int k = 0; k < rodCount; ++k)
    {
        const QRectF box(left + k * cell.width(), 0, cell.width(), cell.height());
        const bool isEarned = k < earned;
        const QPixmap still = AssetPath::pixmap(staticImage(k), ratio);
        const FrameSequence* sequence = animated && isEarned ? frames(k) : nullptr;
        // This stays true after the tween has ended, as long as the source still returns frames,
        // and that is how the last frame remains visible.
        const bool playing = sequence != nullptr && !sequence->empty();
        // An earned rod whose frames are not loaded shows its still picture in colour instead.
        if (!still.isNull())
        {
            // The silhouette also lies under an animated rod, so its place is not blank before the
            // delayed start.
            const bool grey = !isEarned || playing;
            painter.drawPixmap(box, grey ? TintedImage::tinted(still, silhouette) : still, QRectF(still.rect()));
        }
        if (!playing)
            continue;
        painter.save();
        painter.translate(box.topLeft());
        // The painter draws from the origin, hence the translation to the cell's corner.
        AnimationImagePainter(rodValue(k), *sequence, cell.height(), cell.width(), frameSteps).paint(painter, cell);
        painter.restore();
    }
}
