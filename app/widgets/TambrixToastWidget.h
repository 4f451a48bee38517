#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class OverlayCardShadow;
class QGraphicsOpacityEffect;
class Tween;
class ImageButton;

// The view of one toast: a card across the top of its overlay that slides down and fades in over 300 ms,
// and leaves the same way ten seconds later or when its close button is clicked.
class TambrixToastWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int animationMs = 300;
    static constexpr int lifetimeMs = 10000;

    struct Content
    {
        QString message;
        std::optional<QString> description;
        QString imageAsset;
        std::function<void()> onTap; // none: the body does nothing
    };

    // Takes its place at the top of the overlay (the navigator) and starts.
    TambrixToastWidget(Content content, QWidget* overlay);

    void dismiss();
    bool isDismissing() const { return dismissing; }
    QWidget* closeButton() const;
    // How far the card is through its entrance (0 hidden, 1 in place).
    double shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void applyAnimation();

    Content content;
    Tween* entrance = nullptr;
    QGraphicsOpacityEffect* fade = nullptr;
    OverlayCardShadow* shadow = nullptr;
    ImageButton* close = nullptr;
    bool dismissing = false;
};
