#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QColor>
#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class DrumKitGridItem;
class DrumKitModel;
class QGridLayout;
class QLabel;
class QScrollArea;
class QVariantAnimation;
class TambrixButton;
class TambrixSegmentedControl;

// The home tab: the kits to play as a grid of tiles, the switch between the drum kit and the finger pads, and
// the way to the kit settings. Choosing a tile switches the kit of the free-play pane.
class DrumKitGridScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int expandedBarHeight = 120;
    static constexpr int collapsedBarHeight = 56;
    static constexpr int colourScrollOffset = 314;
    static inline const QColor restColour { 0xFFF8F8F8 };
    static inline const QColor scrolledColour { 0xFFEFEFEF };
    static inline const QString overflowAsset = QStringLiteral("assets/images/config/overflow-icon-horizontal.png");

    explicit DrumKitGridScreen(QWidget* parent = nullptr);

    // The full-list positions of the listed kits: all, or Standard and Jazz while an electronic kit is connected.
    std::vector<int> listedPositions() const;
    // A tap on the tile of a kit at this position of the full list.
    void drumKitItemTapped(int position);
    // Loads the kit; a failure keeps the earlier one and, unless it only found no network, says why.
    QCoro::Task<> switchKit(int position);

    std::vector<DrumKitGridItem*> tiles() const;
    QScrollArea* scrollArea() const { return scroll; }
    TambrixSegmentedControl* segments() const { return segmented; }
    QLabel* countLabel() const { return count; }
    QLabel* titleLabel() const { return title; }
    // Opens the kit settings.
    TambrixButton* settingsButton() const { return overflow; }
    QColor currentColour() const { return colour; }
    int barHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void placeBarContents();
    void scrolled(int offset);
    void applyColour();

    QPointer<DrumKitModel> model;
    QWidget* bar;
    QLabel* title;
    TambrixButton* overflow = nullptr;
    TambrixSegmentedControl* segmented;
    QScrollArea* scroll;
    QWidget* header;
    QLabel* presets;
    QLabel* count;
    QGridLayout* grid;
    QVariantAnimation* colourAnimation;
    QColor colour = restColour;
    bool towardsScrolled = false;
};
