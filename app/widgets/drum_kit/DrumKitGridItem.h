#pragma once

#include "models/enums/ColoredDrumKitItemType.h"

#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// One kit of the kit chooser: a card with the kit's picture (or its 4 × 4 finger pads while finger drumming
// is on) above its title, outlined in blue while it is the selected kit.
class DrumKitGridItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal cellHeight = 187.5;
    static constexpr int padBox = 89;

    struct Content
    {
        QString title;
        // The kit's picture, an asset path; decoded at the size it is drawn while the tile is shown.
        QString pictureAsset;
        // While finger drumming is on: the kit's 16 pads.
        std::optional<std::vector<std::optional<ColoredDrumKitItemType>>> pads;
        bool selected = false;
        bool leftHanded = false;
        // Even positions sit on the left of the grid.
        bool leftColumn = true;

        bool operator==(const Content&) const = default;
    };

    explicit DrumKitGridItem(QWidget* parent = nullptr);

    void setContent(Content content);
    const Content& content() const { return shown; }
    void setBackground(const QColor& colour);
    QRectF cardRect() const;
    // The picture as last drawn (null until its decoding after the first paint is done, and again once the
    // tile is hidden).
    const QPixmap& picture() const { return decoded; }

    std::function<void()> onTap;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintPads(QPainter& painter, const QRectF& area) const;
    const QPixmap& pictureFor(const QRectF& area);
    void takeDecodedPicture();
    void forgetPicture();

    // What a picture is decoded for.
    struct Decode
    {
        QString asset;
        QSizeF box;
        qreal ratio = 0;
        bool operator==(const Decode& other) const
        {
            return asset == other.asset && box == other.box && qFuzzyCompare(ratio, other.ratio);
        }
    };

    Content shown;
    QPixmap decoded;
    Decode decodedAs;
    Decode pending;
    QFutureWatcher<QImage> decoding;
    QColor background { 0xFFF8F8F8 };
};
