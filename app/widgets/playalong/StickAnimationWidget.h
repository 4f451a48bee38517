#pragma once

#include "models/enums/ColoredDrumKitItemType.h"
#include "widgets/animation/Tween.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <array>
#include <functional>
#include <span>

// The looping picture of a stick striking one drum, or a foot working the kick or the hi-hat pedal, that the
// small kit shows over each drum due next in a tutorial. It covers the kit's whole drawing space (455 × 299,
// scaled with the widget) and holds nine layers, one per picture, of which the item's own are shown.
class StickAnimationWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr double spaceWidth = 455;
    static constexpr double spaceHeight = 299;
    static constexpr int frameCount = 35; // the controllers run 0 to 34, one frame each
    static constexpr int cycleMs = 1000;
    static constexpr int fadeMs = 300;
    static constexpr int layerCount = 9;

    enum class Drive
    {
        stick,
        foot,
    };
    struct Layer
    {
        const char* asset;
        QRectF box; // in the drawing space
        Drive drive;
    };
    static const std::array<Layer, layerCount>& layers();

    // The decoded frames of a layer's animation, empty until loaded. Filled by the store of frame animations.
    using FrameSource = std::function<std::span<const QImage>(const QString& asset)>;
    static void setFrameSource(FrameSource source);
    // Paints the frame of a controller value (0 to 34) stretched over the box.
    using FramePainter = std::function<void(QPainter&, std::span<const QImage> frames, double value, QRectF box)>;
    static void setFramePainter(FramePainter painter);

    explicit StickAnimationWidget(ColoredDrumKitItemType item, QWidget* parent = nullptr);
    ~StickAnimationWidget() override;

    // A later build of the kit may give this place another item.
    void setItem(ColoredDrumKitItemType item);
    ColoredDrumKitItemType item() const { return currentItem; }

    // Whether the layer's condition holds for the item now shown, and its fading opacity.
    bool layerShown(int layer) const;
    double layerOpacity(int layer) const;
    // The layers built in the last paint: those whose frames are loaded.
    int paintedLayers() const { return builtLayers; }

    double stickValue() const { return stick.value() * (frameCount - 1); }
    double footValue() const { return foot.value() * (frameCount - 1); }
    Tween::Status footStatus() const { return foot.status(); }
    bool footHidden() const { return hidden; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void onFootStatus(Tween::Status status);
    // Runs after the delay only while this item is still the one the cycle started for.
    void afterDelay(int ms, ColoredDrumKitItemType cycleItem, std::function<void()> step);
    void setFootHidden(bool value);
    void updateFades(bool animate);

    static FrameSource& frameSource();
    static FramePainter& framePainter();

    ColoredDrumKitItemType currentItem;
    ColoredDrumKitItemType shownItem = ColoredDrumKitItemType::snare;
    bool hidden = false;
    Tween stick { cycleMs };
    Tween foot { cycleMs };
    std::array<Tween*, layerCount> fades {};
    std::array<bool, layerCount> fadeTargets {};
    int builtLayers = 0;
};
