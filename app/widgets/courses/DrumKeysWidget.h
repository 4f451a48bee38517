#pragma once

#include "models/provider/AnimatedImageModel.h"

#include <QWidget>

#include <array>

class Tween;

// The course's three drum keys in a row (bronze, silver, gold): held keys lit, missing ones as silhouettes,
// keys earned just now playing their animation once, 1 s after the view is built.
class DrumKeysWidget : public QWidget
{
    Q_OBJECT

public:
    enum class Alignment
    {
        start,
        center,
        spaceEvenly,
    };

    struct Inputs
    {
        int earned = 0; // keys held before, 0 to 3
        int newKeys = 0;
        qreal keyWidth = 96;
        qreal keyHeight = 152;
        Alignment alignment = Alignment::spaceEvenly;
        bool lightSilhouettes = false;
    };

    static constexpr int frameCount = 29;
    static constexpr int lastFrame = 28;
    static constexpr int startDelayMs = 1000;
    static constexpr int playMs = 1000;
    static inline const QColor lightSilhouette { 0xFFB8B8B8 };
    static inline const QColor darkSilhouette { 0xFF464646 };

    explicit DrumKeysWidget(const Inputs& inputs, QWidget* parent = nullptr);

    void setInputs(const Inputs& inputs);
    double keyValue(int k) const;
    bool keyRunning(int k) const;
    // The boxes of the three keys in the view.
    std::array<QRectF, 3> keyBoxes() const;

    QSize sizeHint() const override;
    // The keys are never squeezed: a row gives them their full height.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();

    Inputs current;
    std::array<Tween*, 3> animations {};
    // The new keys' whole sequences, from the view's start until each has played.
    std::array<AnimatedImageModel::FramesHold, 3> holds {};
};
