#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QHBoxLayout;
class PlayAlongModel;
class PlaybackModel;
class QLabel;

// The row of the eight lane icons under the highway, each with the place of its lane's dynamics meter, which
// shows while an instrument is connected.
class NoteHighwayDrumIcons : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowWidth = 375;
    static constexpr int rowHeight = 44;
    static constexpr int spaceAbove = 20;
    static constexpr int laneCount = 8;

    struct Options
    {
        std::function<bool()> inputConnected; // none: nothing is connected
        // The run the meters show (none in a row of its own).
        PlayAlongModel* run = nullptr;
        PlaybackModel* playback = nullptr;
    };

    explicit NoteHighwayDrumIcons(Options options, QWidget* parent = nullptr);

    // The asset of lane i's icon: "assets/images/highway/gradient-" + drum + ".png".
    static QString iconAsset(int lane);

    // Rebuilt when the kit changes or inputs come and go.
    void refresh();

    QLabel* icon(int lane) const { return icons[static_cast<size_t>(lane)]; }
    QWidget* meter(int lane) const { return meters[static_cast<size_t>(lane)]; }
    const Options& runOptions() const { return options; }

private:
    // The vertical dynamics meter beside a lane's icon, for the row's run.
    QWidget* buildMeter(int lane) const;

    Options options;
    std::array<QLabel*, laneCount> icons {};
    std::array<QHBoxLayout*, laneCount> slotRows {};
    std::array<QWidget*, laneCount> meters {};
    std::array<QWidget*, laneCount> meterPlaces {};
};
