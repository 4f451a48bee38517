#pragma once

#include "utils/Scheduler.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <random>
#include <vector>

// Star confetti bursting from a point in all directions, stepped frame by frame on the scheduler. It emits for
// its play time (15 particles a burst; each frame bursts with a chance of 0.02, the first frame always), pulls
// every particle down and slows it, and stops stepping once the last particle has left the bounds. It plays
// at most once. The random source is seeded, so a play is the same every time.
class ConfettiController : public QObject
{
    Q_OBJECT

public:
    struct Particle
    {
        QPointF position;
        QPointF velocity;
        QSizeF size;
        QColor colour;
        double angle = 0;
        double spin = 0;
    };

    static constexpr int frameMs = 16;
    static constexpr int playMs = 10000;
    static constexpr int particlesPerBurst = 15;
    static constexpr double emissionFrequency = 0.02;
    static constexpr double minimumBlast = 5;
    static constexpr double maximumBlast = 20;
    static constexpr double gravity = 0.2;
    static constexpr double drag = 0.05;
    static inline const QSizeF smallest { 20, 10 };
    static inline const QSizeF largest { 30, 15 };
    static const std::array<QColor, 5>& colours();

    explicit ConfettiController(unsigned seed = 29, QObject* parent = nullptr);
    ~ConfettiController() override;

    // Bursts from the origin; particles beyond the bounds are gone.
    void setOrigin(QPointF point) { origin = point; }
    void setBounds(QRectF area) { bounds = area; }
    // Starts the play; a second call does nothing.
    void play();
    void stop();

    bool hasPlayed() const { return played; }
    bool isRunning() const { return timer != 0; }
    const std::vector<Particle>& particles() const { return live; }
    // One frame: emits while the play lasts, moves, forgets what has left.
    void step();

signals:
    void changed();

private:
    void burst();
    void scheduleFrame();

    std::mt19937 random;
    QPointF origin;
    QRectF bounds { 0, 0, 944, 945 };
    std::vector<Particle> live;
    int elapsedMs = 0;
    bool played = false;
    Scheduler::Id timer = 0;
};
