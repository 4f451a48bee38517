/*
 * Wraps an rlottie animation whose size and frame count are read once at construction. fromZip
 * extracts the JSON text and passes it to fromJson, which checks the decoded animation before
 * constructing, so the constructor can rely on a usable one. To draw, a caller maps a controller
 * value to a frame with frameAt and hands that to render.
 */
#include "LottieComposition.h"

#include "ZipJsonEntry.h"

#include <rlottie.h>

#include <algorithm>
#include <atomic>
#include <cmath>

LottieComposition::LottieComposition(std::unique_ptr<rlottie::Animation> decoded) : animation(std::move(decoded))
{
    size_t width = 0;
    size_t height = 0;
    animation->size(width, height);
    naturalSize = QSizeF(double(width), double(height));
    frames = int(animation->totalFrame());
}

LottieComposition::~LottieComposition() = default;

std::shared_ptr<LottieComposition> LottieComposition::fromJson(std::string json)
{
    // The player's own cache is keyed by this text; ours holds the composition instead, so it stays off.
    static std::atomic<int> nextKey { 0 };
    // A fresh number for each call keeps the keys distinct; the counter is atomic because decoding
    // may run on several threads at once.
    const std::string key = "composition-" + std::to_string(nextKey++);
    std::unique_ptr<rlottie::Animation> decoded = rlottie::Animation::loadFromData(std::move(json), key, "", false);
    if (!decoded)
        return nullptr;
    size_t width = 0;
    size_t height = 0;
    decoded->size(width, height);
    // Refusing zero frames here means that frame 0 exists in every composition.
    if (width == 0 || height == 0 || decoded->totalFrame() == 0)
        return nullptr;
    // The constructor is private, out of reach of std::make_shared.
    return std::shared_ptr<LottieComposition>(new LottieComposition(std::move(decoded)));
}

std::shared_ptr<LottieComposition> LottieComposition::fromZip(const QByteArray& zipBytes)
{
    std::optional<std::string> json = zipJsonEntry(zipBytes);
    return json ? fromJson(std::move(*json)) : nullptr;
}

int LottieComposition::frameAt(double value) const
{
    // Clamping would let NaN through to the rounding. Infinity is caught too, and gives the first
    // frame, not the last.
    if (!std::isfinite(value))
        value = 0;
    // The last frame is one before the out point: the out point itself shows nothing.
    const int last = std::max(0, frames - 1);
    // With 60 frames the last is 59, so 0.25 gives 14.75 and frame 15.
    return int(std::lround(std::clamp(value, 0.0, 1.0) * last));
}

void LottieComposition::render(int frame, QImage& target) const
{
    if (target.isNull())
        return;
    Q_ASSERT(target.format() == QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    // bits() detaches an image that shares its pixels, so other copies of the target keep their
    // old picture.
    rlottie::Surface surface(reinterpret_cast<uint32_t*>(target.bits()), size_t(target.width()), size_t(target.height()),
        size_t(target.bytesPerLine()));
    // The frame is clamped, so one out of range draws the nearest end; false gives up the aspect
    // ratio to fill the target.
    animation->renderSync(size_t(std::clamp(frame, 0, std::max(0, frames - 1))), surface, false);
}
