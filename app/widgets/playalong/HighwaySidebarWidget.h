#pragma once

#include "models/database/Chapter.h"

#include <QPointer>
#include <QWidget>

class DurationTarget;
class PlayAlongTarget;
class PlaybackTarget;
class QVBoxLayout;

// The collapsed form of the run's side panel: a button that opens the panel again, a small cover and a large
// play or pause button.
class HighwaySidebarWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int panelWidth = 375;
    // The run page narrows its column to this width: the panel's content stays inside it.
    static constexpr int visibleWidth = 126;
    static constexpr int coverSide = 94;

    struct Models
    {
        PlayAlongTarget* run = nullptr;
        PlaybackTarget* playback = nullptr;
        DurationTarget* duration = nullptr;
    };

    HighwaySidebarWidget(const Chapter& chapter, Models models, QWidget* parent = nullptr);

    QWidget* expandButton() const { return expand; }
    QWidget* cover() const { return coverArt; }
    // The play button while paused, else the big pause button.
    QWidget* transportButton() const { return transport; }
    // Shared-element tags: "play" or "pause".
    QString transportTag() const;

    void refresh();

private:
    Models models;
    QWidget* expand = nullptr;
    QWidget* coverArt = nullptr;
    QPointer<QWidget> transport;
    QVBoxLayout* column = nullptr;
    bool showsPlay = false;
};
