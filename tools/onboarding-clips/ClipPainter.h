#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

// The first-run pages' clips as frames: each clip has a ground colour of its own (the tests look for it) and a
// short motion that loops without a jump: drumsticks pointing forward, a button press, two sticks that must
// not touch, a swing held small.
class ClipPainter
{
public:
    enum class Motion
    {
        intro,
        calibrateButtons,
        calibrateSticks,
        playing,
        sticksApart,
        smallSwing,
    };

    struct Clip
    {
        QString file; // path below the output folder
        QColor ground;
        Motion motion = Motion::intro;
    };

    static constexpr int width = 480;
    static constexpr int height = 290;
    static constexpr int framesPerSecond = 15;
    static constexpr int frameCount = 30;

    // The five clips of the pages and the one the account server's double streams.
    static std::vector<Clip> clips();

    // Frame `index` of `frameCount`; the last frame leads back into the first.
    static QImage frame(const Clip& clip, int index);
};
