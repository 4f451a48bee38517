#pragma once

#include "utils/painters/BoxShadow.h"

#include <QPainterPath>
#include <QWidget>

class OverlayCardShadow;
class QGraphicsOpacityEffect;
class StyledText;
struct TextStyle;
class Tween;

// A card floating at the top of an overlay (toasts and banners): it slides down from 0.3 of its height above
// its place and fades in over 300 ms, casts a soft shadow, follows the overlay's width, and leaves the same
// way ten seconds after it started or when dismissed earlier.
class OverlayCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int animationMs = 300;
    static constexpr int lifetimeMs = 10000;

    void dismiss();
    bool isDismissing() const { return dismissing; }
    // How far the card is through its entrance (0 hidden, 1 in place).
    double shown() const;

    // A wrapping plain text in a style, at its line height, that lets clicks through to the card.
    static StyledText* textLabel(const QString& text, const TextStyle& style, QWidget* parent);

protected:
    OverlayCard(QWidget* overlay, QColor background);
    // Starts the entrance and the lifetime; subclasses call it once their content is in place.
    void start();

    virtual QPainterPath shape(const QRectF& card) const = 0;
    // The card's place once it has arrived, for the overlay's width.
    virtual QRect restingGeometry(int overlayWidth, int height) const = 0;
    virtual int contentWidth(int overlayWidth) const { return overlayWidth; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void applyAnimation();

    QColor background;
    Tween* entrance = nullptr;
    QGraphicsOpacityEffect* fade = nullptr;
    OverlayCardShadow* shadow = nullptr;
    bool dismissing = false;
};
