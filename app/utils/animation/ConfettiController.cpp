/*
 * Simulates the confetti with a one-shot timer that is armed again after a frame while play time
 * or particles remain. play() makes the first burst at once; step() then advances the time, may
 * add a burst, moves the particles and drops those out of bounds. Both emit changed() once the
 * particles are up to date.
 */
#include "ConfettiController.h"

#include <cmath>
#include <numbers>

const std::array<QColor, 5>& ConfettiController::colours()
{
    static const std::array<QColor, 5> palette { QColor(0xFFFF7F00), QColor(213, 0, 0), QColor(0xFF464646), QColor(0, 127, 213),
        QColor(0xFF2F8400) };
    return palette;
}

ConfettiController::ConfettiController(unsigned seed, QObject* parent) : QObject(parent), random(seed) {}

ConfettiController::~ConfettiController() { stop(); }

void ConfettiController::play()
{
    if (played)
        return;
    // stop() leaves this set, so a stopped play cannot be started again.
    played = true;
    elapsedMs = 0;
    burst();
    scheduleFrame();
    emit changed();
}

void ConfettiController::stop()
{
    if (timer != 0)
        Scheduler::shared().cancel(timer);
    timer = 0;
}

void ConfettiController::scheduleFrame()
{
    timer = Scheduler::shared().schedule(std::chrono::milliseconds(frameMs), this, [this] {
        timer = 0;
        step();
        if (elapsedMs < playMs || !live.empty())
            scheduleFrame();
    });
}

void ConfettiController::burst()
{
    std::uniform_real_distribution<double> unit(0, 1);
    for (int index = 0; index < particlesPerBurst; ++index)
    {
        Particle particle;
        const double direction = unit(random) * 2 * std::numbers::pi;
        const double force = minimumBlast + unit(random) * (maximumBlast - minimumBlast);
        particle.position = origin;
        particle.velocity = QPointF(std::cos(direction), std::sin(direction)) * force;
        // One draw scales both sides and so keeps the 2:1 shape: 0.5 gives 25 by 12.5.
        const double grow = unit(random);
        particle.size = smallest + (largest - smallest) * grow;
        // A draw of 0.5 gives 2.5, so index 2; the remainder keeps the index valid should a draw
        // round up to 1.
        particle.colour = colours()[static_cast<size_t>(unit(random) * colours().size()) % colours().size()];
        particle.angle = unit(random) * 360;
        particle.spin = (unit(random) - 0.5) * 20;
        live.push_back(particle);
    }
}

void ConfettiController::step()
{
    elapsedMs += frameMs;
    std::uniform_real_distribution<double> unit(0, 1);
    if (elapsedMs < playMs && unit(random) < emissionFrequency)
        burst();
    for (Particle& particle : live)
    {
        // The fall settles at 3.8 a frame, as (3.8 + 0.2) * 0.95 is 3.8 again, so drag never holds
        // a particle up for good.
        particle.velocity = (particle.velocity + QPointF(0, gravity)) * (1 - drag);
        particle.position += particle.velocity;
        particle.angle += particle.spin;
    }
    // Positions up to 30 outside the bounds are kept, as part of such a particle may still show.
    const QRectF kept = bounds.adjusted(-largest.width(), -largest.width(), largest.width(), largest.width());
    std::erase_if(live, [&](const Particle& particle) { return !kept.contains(particle.position); });
    emit changed();
}
