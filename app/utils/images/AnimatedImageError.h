#pragma once

#include <QString>

#include <stdexcept>

// An animated image asset that is missing or cannot be decoded; the message names the asset.
class AnimatedImageError : public std::runtime_error
{
public:
    AnimatedImageError(const QString& assetPath, const QString& reason)
        : std::runtime_error(QStringLiteral("%1: %2").arg(assetPath, reason).toStdString()), asset(assetPath)
    {
    }
    const QString& assetPath() const { return asset; }

private:
    QString asset;
};
