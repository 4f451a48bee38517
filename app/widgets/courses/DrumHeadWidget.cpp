#include "DrumHeadWidget.h"

#include "CoverArtSource.h"
#include "TensionRodAnimation.h"
#include "models/provider/SharedModels.h"
#include "utils/MediaQueryExtension.h"
#include "utils/Scheduler.h"
#include "utils/images/ImageLoader.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"

#include <QPainter>

#include <cmath>
#include <QPointer>

namespace {

int scaleFactorOf(const QWidget* widget)
{
    const QString folder = MediaQueryExtension::scaleFolder(widget);
    return folder.startsWith(QLatin1Char('3')) ? 3 : folder.startsWith(QLatin1Char('2')) ? 2 : 1;
}

// A widget cannot paint outside itself: it takes the height of the whole scaled frame when that is taller
// than the box, and the painter centres the frame in it as it would in the box.
QSize widgetSize(const DrumHeadWidget::Inputs& inputs)
{
    const double frameHeight = inputs.width / DrumHeadPainter::frameWidth * DrumHeadPainter::frameHeight;
    return QSize(int(inputs.width), int(std::ceil(std::max(inputs.height, frameHeight))));
}

} // namespace

DrumHeadWidget::DrumHeadWidget(const Inputs& inputs, QWidget* parent)
    : QWidget(parent), current(inputs), tensionRods(inputs.rods), coverArt(new CoverArtSource(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(widgetSize(inputs));
    for (Tween*& rod : rodAnimations)
    {
        rod = new Tween(rodPlayMs, this);
        connect(rod, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    }
    fill = new Tween(fillMs, this);
    connect(fill, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    fillFrom = inputs.rods;
    fillTo = inputs.rods + inputs.newRods;
    fill->animateTo(1, fillMs, Curves::easeOut());
    connect(coverArt, &CoverArtSource::changed, this, qOverload<>(&QWidget::update));
    build();
}

DrumHeadWidget::~DrumHeadWidget() = default;

void DrumHeadWidget::setInputs(const Inputs& inputs)
{
    current = inputs;
    setFixedSize(widgetSize(inputs));
    build();
}

void DrumHeadWidget::build()
{
    for (int k = 0; k < 8; ++k)
    {
        Tween* rod = rodAnimations[size_t(k)];
        if (k < current.rods)
            rod->setValue(TensionRodAnimation::lastFrame);
        else if (k < current.rods + current.newRods)
        {
            if (rod->value() == 0 && !rod->isRunning())
            {
                // Decoded now, on the worker, to be ready when it starts; kept while the view is shown, as
                // the rod stops one frame before the sequence's last.
                if (AnimatedImageModel* model = SharedModels::find<AnimatedImageModel>();
                    model != nullptr && !rodHolds[size_t(k)].holds())
                    rodHolds[size_t(k)] = model->holdFrames(AnimatedImageModel::Reward::courseTensionRod, k);
                QPointer<Tween> animation(rod);
                Scheduler::shared().schedule(std::chrono::milliseconds(rodDelaysMs[size_t(k)]), this, [this, animation] {
                    // Still shown (the task dies with the view) and still at its start: a rod plays once.
                    if (animation && animation->value() == 0 && !animation->isRunning())
                        animation->animateTo(TensionRodAnimation::lastFrame - 1, rodPlayMs);
                });
            }
        }
        else
            rod->setValue(0);
    }
    if (current.rods != tensionRods)
    {
        tensionRods = current.rods;
        fillFrom = current.rods;
        fillTo = current.rods + current.newRods;
        fill->setValue(1);
    }
    coverArt->setAddress(current.showCoverArt ? QUrl(current.imageUrl) : QUrl());
    syncScale();
    update();
}

void DrumHeadWidget::syncScale()
{
    const int scale = scaleFactorOf(this);
    const bool rescaled = previousScale != 0 && previousScale != scale;
    // Another display: the shared mask is reloaded at its scale, and the drum shows nothing until then. A
    // page that shows drum heads before anything loaded the mask loads it too.
    if (rescaled)
        ImageLoader::drumHeadMask().reset();
    if (rescaled || (previousScale == 0 && !ImageLoader::drumHeadMask()))
    {
        [](QPointer<DrumHeadWidget> self) -> QCoro::Task<> {
            try
            {
                co_await ImageLoader::loadDrumHeadImage(self);
            }
            catch (const ImageLoader::AssetMissing&)
            {
            }
            if (self)
                self->update();
        }(this);
    }
    previousScale = scale;
}

double DrumHeadWidget::rodValue(int k) const
{
    return rodAnimations[size_t(k)]->value();
}

bool DrumHeadWidget::rodRunning(int k) const
{
    return rodAnimations[size_t(k)]->isRunning();
}

double DrumHeadWidget::fillValue() const
{
    return fillFrom + (fillTo - fillFrom) * fill->value();
}

void DrumHeadWidget::fillPainter()
{
    for (int k = 0; k < 8; ++k)
    {
        painter.rods[size_t(k)].value = rodAnimations[size_t(k)]->value();
        painter.rods[size_t(k)].isNew = k >= current.rods && k < current.rods + current.newRods;
    }
    painter.fill = fillValue();
    painter.locked = current.locked;
    painter.unlockValue = current.unlockValue;
    painter.showCoverArt = current.showCoverArt;
    painter.coverArt = coverArt->image();
    painter.mask = ImageLoader::drumHeadMask();
    painter.scaleFactor = scaleFactorOf(this);
}

const DrumHeadPainter& DrumHeadWidget::painterState()
{
    fillPainter();
    return painter;
}

void DrumHeadWidget::paintEvent(QPaintEvent*)
{
    // The window may have moved to a display of another scale since the last build.
    syncScale();
    fillPainter();
    QPainter p(this);
    painter.paint(p, size());
}
