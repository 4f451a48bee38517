#include "PlayAlongHighwayView.h"

#include "HighwayPlacement.h"
#include "HighwayTutorialBubble.h"
#include "NoteHighwayDrumIcons.h"
#include "NoteHighwayWidget.h"
#include "PlayAlongWidget.h"
#include "ScaledWidgetLayer.h"
#include "models/provider/PlayAlongModel.h"
#include "widgets/playalong/HighwayRunInputs.h"

namespace {

// In the box: the column is scrolled by 640, so the 1200-high highway ends (at its hit line) 560 down.
constexpr double hitLineInBox = NoteHighwayWidget::boxHeight - HighwayPlacement::initialScrollOffset;
constexpr double boxCentre = HighwayPlacement::boxHeight / 2;

} // namespace

PlayAlongHighwayView::PlayAlongHighwayView(PlayAlongWidget& area) : QWidget(&area), area(area)
{
    setObjectName(QStringLiteral("playAlongHighway"));
    highwayWidget = new NoteHighwayWidget(HighwayRunInputs::sourceFor(area), this);
    iconRow = new NoteHighwayDrumIcons(HighwayRunInputs::iconOptions(area));
    iconLayer = new ScaledWidgetLayer(iconRow, this);
    // Tutorial runs show their speech bubble above the highway, placed in the highway area.
    if (area.models().run != nullptr && area.models().run->mode() == PlayAlongMode::tutorial)
        tutorialBubble = new HighwayTutorialBubble(*area.models().run, this);
    connect(&area, &PlayAlongWidget::frameAdvanced, this, [this] {
        const PlayAlongFrame& frame = this->area.frame();
        highwayWidget->showFrame(frame.songTime, frame.rewinding);
    });
}

double PlayAlongHighwayView::scale() const { return HighwayPlacement::forArea(size()).scale; }

double PlayAlongHighwayView::hitLineY() const
{
    // The box is scaled about its middle, then moved down.
    const HighwayPlacement placement = HighwayPlacement::forArea(size());
    return boxCentre + placement.scale * (hitLineInBox - boxCentre) + placement.offsetY;
}

void PlayAlongHighwayView::place()
{
    highwayWidget->setGeometry(rect());
    iconLayer->setGeometry(rect());
    if (tutorialBubble != nullptr)
        tutorialBubble->setGeometry(rect());
    highwayWidget->setPlacement(scale(), hitLineY());
    iconLayer->place(QPointF(width() / 2.0, hitLineY()), scale());
}

void PlayAlongHighwayView::resizeEvent(QResizeEvent*) { place(); }
