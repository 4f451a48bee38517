#include "PhotoPreparation.h"
#include "utils/WorkerPool.h"

#include <qcoro/qcorofuture.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>

namespace PhotoPreparation {

namespace {

// Kept out of the coroutine so no file object lives across its suspension.
QByteArray readAll(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw ReadError(("cannot read " + filePath + ": " + file.errorString()).toStdString());
    return file.readAll();
}

} // namespace

std::optional<QByteArray> fixOrientation(const QByteArray& imageBytes)
{
    QBuffer input;
    input.setData(imageBytes);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    reader.setAutoTransform(true); // the orientation tag makes the pixels stand upright
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;

    // Shorter side to 1024 (the longer one cut to a whole number), nearest pixel, then the middle square.
    const int shorter = std::min(image.width(), image.height());
    const auto scaledLength = [shorter](int length) { return static_cast<int>(static_cast<qint64>(length) * side / shorter); };
    const QImage scaled = image.scaled(scaledLength(image.width()), scaledLength(image.height()), Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    const int x = (scaled.width() - side) / 2;
    const int y = (scaled.height() - side) / 2;
    const QImage square = scaled.copy(x, y, side, side);

    QByteArray encoded;
    QBuffer output(&encoded);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "jpeg");
    writer.setQuality(jpegQuality);
    if (!writer.write(square.convertToFormat(QImage::Format_RGB32)))
        return std::nullopt;
    return encoded;
}

QCoro::Task<std::optional<QByteArray>> fixOrientationAsync(QString filePath)
{
    const QByteArray bytes = readAll(filePath);
    // The worker gets its own copy of the bytes and shares nothing with the application.
    // (The future is a named object: a temporary inside the co_await expression is destroyed twice by g++ 12.)
    QFuture<std::optional<QByteArray>> work = QtConcurrent::run(&workerPool(), &fixOrientation, bytes);
    std::optional<QByteArray> prepared = co_await work;
    co_return prepared;
}

} // namespace PhotoPreparation
