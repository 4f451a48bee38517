/*
 * Feeds pictures one after another to libwebp's animation encoder and returns the finished
 * animation as bytes. Each picture is converted, imported, added with its start time and freed
 * before the next; a closing call without a picture then marks the end time, and the animation is
 * assembled last. A failed step throws, and the smart pointer releases the encoder.
 */
#include "AnimatedWebPWriter.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>
#include <stdexcept>

namespace AnimatedWebPWriter {

QByteArray encode(const std::vector<QImage>& frames, int frameMs)
{
    if (frames.empty())
        throw std::runtime_error("no frames to encode");
    const QSize size = frames.front().size();
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
        throw std::runtime_error("WebP animation encoder unavailable");
    options.allow_mixed = 0;
    std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder(
        WebPAnimEncoderNew(size.width(), size.height(), &options), &WebPAnimEncoderDelete);
    if (!encoder)
        throw std::runtime_error("WebP animation encoder refused the size");

    WebPConfig config;
    if (!WebPConfigInit(&config))
        throw std::runtime_error("WebP encoder unavailable");
    config.lossless = 1;
    // With lossless set, this value steers compression effort and not loss of detail.
    config.quality = 50;
    config.method = 2;

    int timestamp = 0;
    for (const QImage& source : frames)
    {
        if (source.size() != size)
            throw std::runtime_error("frames of different sizes");
        // Straight (not premultiplied) blue, green, red, alpha bytes, as the encoder imports them.
        const QImage frame = source.convertToFormat(QImage::Format_ARGB32);
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            throw std::runtime_error("WebP picture unavailable");
        picture.use_argb = 1;
        picture.width = size.width();
        picture.height = size.height();
        const bool imported = WebPPictureImportBGRA(&picture, frame.constBits(), int(frame.bytesPerLine()));
        const bool added = imported && WebPAnimEncoderAdd(encoder.get(), &picture, timestamp, &config);
        // Freed before the check, so the throw below cannot leak the imported pixels.
        WebPPictureFree(&picture);
        if (!added)
            throw std::runtime_error(WebPAnimEncoderGetError(encoder.get()));
        timestamp += frameMs;
    }
    // The timestamp is now the end of the last frame: three frames of 33 ms start at 0, 33 and 66
    // and end at 99.
    WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr);

    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(encoder.get(), &data))
        throw std::runtime_error(WebPAnimEncoderGetError(encoder.get()));
    // Copies the data, because the next call frees the encoder's buffer.
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), qsizetype(data.size));
    WebPDataClear(&data);
    return bytes;
}

} // namespace AnimatedWebPWriter
