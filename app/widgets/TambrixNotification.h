#pragma once

#include "OverlayCard.h"

#include <functional>

class ImageButton;

// The in-app banner: a floating card with a title and a text at the top of the nearest overlay. A click runs
// its action; a quick upward fling or the close button dismisses it; it leaves by itself after 10 s.
class TambrixNotification : public OverlayCard
{
    Q_OBJECT
public:
    static constexpr double flingSpeed = 400; // points per second, upwards
    static constexpr int margin = 8;

    // Inserts a banner into the overlay nearest to the context and returns at once.
    static void show(QWidget* context, const QString& title, const QString& text, std::function<void()> onTap);

    TambrixNotification(const QString& title, const QString& text, std::function<void()> onTap, QWidget* overlay);

    // The end of a vertical drag with its speed (negative is upwards, points per second).
    void dragEnded(double velocityY);
    QWidget* closeButton() const;

protected:
    QPainterPath shape(const QRectF& card) const override;
    QRect restingGeometry(int overlayWidth, int height) const override;
    int contentWidth(int overlayWidth) const override { return overlayWidth - 2 * margin; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap;
    ImageButton* close = nullptr;
    QPointF pressPoint;
    quint64 pressTime = 0;
};
