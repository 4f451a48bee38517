#pragma once

#include "models/classes/DrumKitItem.h"
#include "models/enums/ColoredDrumKitItemType.h"
#include "utils/navigation/HeroSource.h"

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class DrumKitItemWidgetState;
class DrumKitModel;
class FingerDrumPadDesktop;
class HoverModel;
class NotesTarget;
class SensorsModel;
class StickAnimationWidget;

// The selected kit as a picture of its items in a 455 × 299 point area scaled by the view's scale. A mouse
// press on an item plays it at once; every hit from any source darkens and briefly enlarges its item, and a
// stick hovering over a pad shades it. While finger drumming is on the view shows the finger pads instead.
class DrumKitWidget : public QWidget, public HeroSource
{
    Q_OBJECT

public:
    static constexpr qreal baseWidth = 455;
    static constexpr qreal baseHeight = 299;

    struct Inputs
    {
        qreal scale = 1.0;
        // When not empty, every other item is washed out.
        std::vector<DrumKitItem> emphasisedItems;
        // Items matching one of these are tinted with their lane colour.
        std::optional<std::vector<ColoredDrumKitItemType>> coloredItemTypes;
        bool stickAnimations = false;
        std::optional<QString> tagPrefix;

        static Inputs atScale(qreal scale)
        {
            Inputs inputs;
            inputs.scale = scale;
            return inputs;
        }
    };

    explicit DrumKitWidget(Inputs inputs, QWidget* parent = nullptr);
    ~DrumKitWidget() override;

    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return current; }

    // Where an item's picture lies in the base area (before scaling), mirrored for a left-handed kit.
    static QPointF itemOrigin(const DrumKitItem& item, bool leftHanded);
    // The shared-element tag of an item.
    QString heroTag(const DrumKitItem& item) const;
    // Every drawn item as a scale hero of the view's scale (none while the finger pads show).
    std::vector<HeroElement> heroElements() const override;
    // The item a press at this point of the widget plays, if any.
    const DrumKitItemWidgetState* itemAt(QPointF position) const;
    const std::vector<std::unique_ptr<DrumKitItemWidgetState>>& itemStates() const { return states; }
    FingerDrumPadDesktop* fingerPads() const { return pads; }
    // The stick animations shown over the coloured drums, in the order of the coloured types.
    const std::vector<StickAnimationWidget*>& stickAnimations() const { return sticks; }
    qreal stripOffset() const { return offset.value_or(0); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the items are built from; a kit's load progress notifies many times and changes none of it.
    struct KitLook
    {
        bool fingerDrumming = false;
        std::optional<int> kitId;
        bool leftHanded = false;
        std::vector<DrumKitItem> items;

        bool operator==(const KitLook&) const = default;
    };
    KitLook kitLook() const;
    void kitChanged();
    void rebuild();
    void fitSize();
    void refreshItems();
    void notesChanged();
    void hoversChanged();
    bool isLarge() const;
    bool leftHanded() const;
    bool isColoured(const DrumKitItem& item) const;
    QImage colouredOverlay(const DrumKitItemWidgetState& state) const;
    static QSizeF itemSize(const DrumKitItemWidgetState& state);
    // With `enlarged`, the transform at that enlargement instead of the item's present one.
    QTransform itemTransform(const DrumKitItemWidgetState& state, std::optional<qreal> enlarged = std::nullopt) const;
    const QPixmap& restingPicture(const DrumKitItemWidgetState& state) const;
    void placeChildren();

    Inputs current;
    std::optional<KitLook> builtLook;
    QPointer<DrumKitModel> kit;
    QPointer<NotesTarget> notes;
    QPointer<HoverModel> hovers;
    QPointer<SensorsModel> sensors;
    // What the pictures show of the models, to tell their notifications with nothing new apart (the device
    // report repeats them every second with nothing connected).
    bool showsLatestHit = false;
    std::optional<std::map<QString, int>> shownHovers;
    std::vector<std::unique_ptr<DrumKitItemWidgetState>> states;
    // Decoded 1× pixels per image file, kept from one build to the next.
    std::map<QString, std::optional<QImage>> decoded;
    mutable std::map<const DrumKitItemWidgetState*, QImage> tinted;
    // Each item's picture at the view's size (mirrored for a left-handed kit), for drawing it at rest.
    mutable std::map<const DrumKitItemWidgetState*, QPixmap> resting;
    FingerDrumPadDesktop* pads = nullptr;
    std::vector<StickAnimationWidget*> sticks;
    std::optional<qreal> offset;
    // Items in flight to or from another kit view: their places stay empty.
    QSet<QString> flying;
};
