#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>
#include <optional>
#include <string>

namespace rlottie {
class Animation;
}

// One decoded vector animation, ready to draw any of its frames. Decoding may run on a worker thread; drawing
// belongs to the thread that uses it afterwards (the UI thread).
class LottieComposition
{
public:
    ~LottieComposition();

    // None when the text is not an animation the player can play.
    static std::shared_ptr<LottieComposition> fromJson(std::string json);
    // None for a missing or broken archive, one without a JSON entry, or an entry the player refuses.
    static std::shared_ptr<LottieComposition> fromZip(const QByteArray& zipBytes);

    // The animation's own size in points.
    QSizeF size() const { return naturalSize; }
    int frameCount() const { return frames; }
    // The frame shown at a controller's value, 0 giving the first frame and 1 the last.
    int frameAt(double value) const;

    // Draws a frame into the image (ARGB32 premultiplied, any size), the animation stretched to fill it.
    void render(int frame, QImage& target) const;

private:
    explicit LottieComposition(std::unique_ptr<rlottie::Animation> animation);

    std::unique_ptr<rlottie::Animation> animation;
    QSizeF naturalSize;
    int frames = 0;
};
