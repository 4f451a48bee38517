#pragma once

#include <QWidget>

#include <functional>

class ImageButton;
class OverlayCardShadow;
class QGraphicsOpacityEffect;
class Tween;

// The in-app banner: a floating card with a title and a text at the top of the nearest overlay. A click runs
// its action; a quick upward fling or the close button dismisses it; it leaves by itself after 10 s.
class TambrixNotification : public QWidget
{
    Q_OBJECT
public:
    static constexpr int animationMs = 300;
    static constexpr int lifetimeMs = 10000;
    static constexpr double flingSpeed = 400; // points per second, upwards
    static constexpr int margin = 8;

    // Inserts a banner into the overlay nearest to the context and returns at once.
    static void show(QWidget* context, const QString& title, const QString& text, std::function<void()> onTap);

    TambrixNotification(const QString& title, const QString& text, std::function<void()> onTap, QWidget* overlay);

    void dismiss();
    bool isDismissing() const { return dismissing; }
    // The end of a vertical drag with its speed (negative is upwards, points per second).
    void dragEnded(double velocityY);
    QWidget* closeButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void applyAnimation();

    std::function<void()> onTap;
    Tween* entrance = nullptr;
    QGraphicsOpacityEffect* fade = nullptr;
    OverlayCardShadow* shadow = nullptr;
    ImageButton* close = nullptr;
    bool dismissing = false;
    QPointF pressPoint;
    quint64 pressTime = 0;
};
