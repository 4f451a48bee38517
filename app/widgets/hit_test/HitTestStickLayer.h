#pragma once

#include <QPixmap>
#include <QPointF>
#include <QTransform>
#include <QWidget>

#include <array>
#include <optional>

class ConfettiController;

// The hit test scene's top layer: both sticks as they point, a fading dotted guide from the target to each
// stick that does not point at it, and the confetti.
class HitTestStickLayer : public QWidget
{
    Q_OBJECT

public:
    struct Stick
    {
        double yaw = 0;
        double pitch = 0;
        bool onTarget = false;
    };

    static constexpr double stickTop = 275;
    static constexpr std::array<double, 2> stickLeft { 490, 450 };
    static constexpr double stickWidth = 24;
    static constexpr double stickHeight = 260;
    // How far a stick moves along itself per radian of its vertical angle.
    static constexpr double pitchTravel = 200;

    explicit HitTestStickLayer(QWidget* parent = nullptr);

    // Where the stick picture lies: turned about its bottom centre by the yaw (clockwise for a positive one),
    // then moved towards its tip by the pitch. Angles that are not numbers draw the stick at rest.
    static QTransform stickTransform(int stick, double yaw, double pitch);
    static QPointF stickCorner(int stick, double yaw, double pitch);

    void setState(QPointF target, double targetSize, const std::array<Stick, 2>& sticks);
    void setConfetti(const ConfettiController* confetti) { this->confetti = confetti; }
    // Draws the layer's content onto the painter (scene coordinates).
    void paintContent(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap stickPicture;
    QPointF target;
    double targetSize = 0;
    std::array<Stick, 2> sticks {};
    const ConfettiController* confetti = nullptr;
};
