#pragma once

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

// Turns a picked photo into an upright square JPEG of 1024 by 1024 pixels (quality 90) for the profile.
namespace PhotoPreparation {

constexpr int side = 1024;
constexpr int jpegQuality = 90;

struct ReadError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The work itself, on bytes; none when they are not a decodable image. Runs in a worker.
std::optional<QByteArray> fixOrientation(const QByteArray& imageBytes);

// Reads the file (fails with ReadError when it cannot), then prepares it in a background worker.
QCoro::Task<std::optional<QByteArray>> fixOrientationAsync(QString filePath);

} // namespace PhotoPreparation
