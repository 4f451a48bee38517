/*
 * Turns WebP bytes into a list of images with libwebp's animation decoder, which composes the
 * frames one after another on a single canvas. Each canvas is copied or scaled down before the
 * next frame is asked for. A failure at any step throws, so a caller never receives a partial
 * sequence.
 */
#include "AnimatedWebPDecoder.h"

#include "AnimatedImageError.h"

#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace AnimatedWebPDecoder {

FrameSequence decode(const QByteArray& bytes, const QString& assetPath, double scale, int frameLimit)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        throw AnimatedImageError(assetPath, QStringLiteral("the WebP decoder is unavailable"));
    // Blue, green, red, alpha with premultiplied colour: the bytes of QImage::Format_ARGB32_Premultiplied.
    options.color_mode = MODE_bgrA;
    options.use_threads = 0;
    // Only points into the caller's bytes, which must stay alive and unchanged as long as the
    // decoder.
    WebPData data { reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()) };
    std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> decoder(
        WebPAnimDecoderNew(&data, &options), &WebPAnimDecoderDelete);
    if (!decoder)
        throw AnimatedImageError(assetPath, QStringLiteral("not a WebP image"));
    WebPAnimInfo info;
    if (!WebPAnimDecoderGetInfo(decoder.get(), &info) || info.canvas_width == 0 || info.canvas_height == 0)
        throw AnimatedImageError(assetPath, QStringLiteral("no image size"));

    const int width = int(info.canvas_width);
    const int height = int(info.canvas_height);
    // The minimum of 1 keeps thin images from vanishing: 400 by 1 at 0.25 gives 100 by 1, where
    // rounding alone would give a height of 0.
    const QSize kept = scale < 1 ? QSize(std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))))
                                 : QSize(width, height);
    // A limit of 1 on 48 frames decodes one; a limit of 200 still decodes 48.
    const uint32_t count = frameLimit > 0 ? std::min(info.frame_count, uint32_t(frameLimit)) : info.frame_count;
    FrameSequence frames;
    frames.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp) || pixels == nullptr)
            throw AnimatedImageError(assetPath, QStringLiteral("frame %1 cannot be decoded").arg(i));
        // The decoder reuses its canvas for the next frame: each frame keeps its own copy.
        const QImage canvas(pixels, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
        // The canvas image merely wraps the decoder's buffer. Scaling to an unchanged size may
        // return an image that still shares it, so that case takes an explicit deep copy.
        frames.push_back(kept == canvas.size() ? canvas.copy()
                                               : canvas.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return frames;
}

} // namespace AnimatedWebPDecoder
