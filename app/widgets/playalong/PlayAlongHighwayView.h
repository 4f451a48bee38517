#pragma once

#include <QWidget>

class HighwayTutorialBubble;
class NoteHighwayDrumIcons;
class NoteHighwayWidget;
class PlayAlongWidget;
class ScaledWidgetLayer;

// The playing area's highway slot: the note highway with the lane icons under it, placed in the area as
// the run's layout places its 900-high box (scaled, moved down, its column scrolled so that the hit line
// and the icons sit in the lower part of the box).
class PlayAlongHighwayView : public QWidget
{
    Q_OBJECT
public:
    explicit PlayAlongHighwayView(PlayAlongWidget& area);

    NoteHighwayWidget* highway() const { return highwayWidget; }
    NoteHighwayDrumIcons* icons() const { return iconRow; }
    HighwayTutorialBubble* bubble() const { return tutorialBubble; }
    // The hit line's y and the scale, in this view's coordinates.
    double hitLineY() const;
    double scale() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    PlayAlongWidget& area;
    NoteHighwayWidget* highwayWidget = nullptr;
    NoteHighwayDrumIcons* iconRow = nullptr;
    ScaledWidgetLayer* iconLayer = nullptr;
    HighwayTutorialBubble* tutorialBubble = nullptr; // tutorial runs only
};
