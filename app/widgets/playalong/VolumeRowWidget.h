#pragma once

#include <QWidget>

#include <functional>

class ImageButton;
class QLabel;
class TambrixSlider;

// One mixer strip: a raised box with the channel's mute button at the bottom, an upright slider above it
// and the level at the top. The mixer keeps volumes from 0 to 0.5 (the engine's gain is twice that), so the
// strip shows twice the volume; a muted strip stands at 0.
class VolumeRowWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int columnWidth = 64;
    static constexpr int boxWidth = 48;
    static constexpr int boxHeight = 250;

    struct Options
    {
        QString icon {};       // the unmuted channel picture
        QString mutedIcon {};  // the muted one
        double volume = 0;
        bool muted = false;
        std::function<void(double)> onVolume {};
        std::function<void(bool)> onMute {};
    };

    explicit VolumeRowWidget(Options options, QWidget* parent = nullptr);

    // The slider's position: 0 when muted, else twice the volume, at most 1.
    static double sliderPosition(double volume, bool muted);
    // The level shown: 0 when muted, else twice the volume, not capped.
    static double level(double volume, bool muted);

    void setLevel(double volume, bool muted);
    TambrixSlider* slider() const { return strip; }
    ImageButton* muteButton() const { return mute; }
    QLabel* levelLabel() const { return levelText; }

    // A movement of the slider to p: the channel is unmuted, then set to p / 2.
    void slide(double position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    Options options;
    TambrixSlider* strip = nullptr;
    ImageButton* mute = nullptr;
    QLabel* levelText = nullptr;
};
