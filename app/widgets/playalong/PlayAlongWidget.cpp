/*
 * Holds one view slot and carries each tick through the run's driver to that view. The ticker
 * hands elapsed milliseconds to the driver, whose frameReady signal brings the new frame state
 * back; it is stored first, then announced, so views read the current frame. Ticking needs both a
 * driver and a visible area, and starts with whichever comes last.
 */
#include "PlayAlongWidget.h"

#include "RunDriver.h"

#include "PlayAlongHighwayView.h"
#include "SheetMusicWidget.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include <limits>

namespace {

PlayAlongWidget::ViewFactory& highwayFactory()
{
    // One factory for the whole process, read only while an area is being constructed: a change
    // does not reach areas already built.
    static PlayAlongWidget::ViewFactory factory;
    return factory;
}

PlayAlongWidget::ViewFactory& sheetMusicFactory()
{
    static PlayAlongWidget::ViewFactory factory;
    return factory;
}

} // namespace

void PlayAlongWidget::setHighwayFactory(ViewFactory factory) { highwayFactory() = std::move(factory); }

void PlayAlongWidget::setSheetMusicFactory(ViewFactory factory) { sheetMusicFactory() = std::move(factory); }

PlayAlongWidget::PlayAlongWidget(Models models, Options options, QWidget* parent)
    : QWidget(parent)
    , runModels(models)
    , sheetMusic(options.sheetMusic)
    , frameTicker(this, options.clock, options.drive)
{
    setObjectName("playAlongWidget");
    slotView = buildView();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slotView);
}

PlayAlongWidget::~PlayAlongWidget()
{
    // The frame handler uses runDriver unchecked, so ticks have to end before the driver is
    // destroyed.
    frameTicker.stop();
    runDriver.reset();
}

void PlayAlongWidget::setDriver(std::unique_ptr<RunDriver> driver)
{
    runDriver = std::move(driver);
    connect(runDriver.get(), &RunDriver::frameReady, this, [this] { showFrame(runDriver->currentFrame()); });
    connect(&frameTicker, &FrameTicker::frame, this, [this](qint64 deltaMs, qint64) {
        if (!firstFrameShown)
        {
            // Set on the first tick, and the driver hears of it before that tick's own frame step.
            firstFrameShown = true;
            runDriver->firstFrameShown();
        }
        runDriver->frame(static_cast<double>(deltaMs));
    });
    runDriver->start();
    if (isVisible())
        frameTicker.start();
}

double PlayAlongWidget::judgingTime() const
{
    return runDriver ? runDriver->judgingTime() : std::numeric_limits<double>::quiet_NaN();
}

void PlayAlongWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (runDriver)
        frameTicker.start();
}

void PlayAlongWidget::showFrame(const PlayAlongFrame& frame)
{
    currentFrame = frame;
    emit frameAdvanced();
}

QWidget* PlayAlongWidget::buildView()
{
    if (const ViewFactory& factory = sheetMusic ? sheetMusicFactory() : highwayFactory())
    {
        QWidget* built = factory(*this);
        built->setParent(this);
        return built;
    }
    if (sheetMusic)
        return new SheetMusicWidget(*this);
    return new PlayAlongHighwayView(*this);
}
