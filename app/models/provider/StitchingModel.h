#pragma once

#include "StitchingTarget.h"

#include <QString>

#include <optional>

// The recording of a performance: keeps the path of the engine's audio file until a video is combined with it.
class StitchingModel : public StitchingTarget
{
    Q_OBJECT
public:
    using StitchingTarget::StitchingTarget;

    // Keeps the path and notifies.
    void addAudioFile(const QString& path) override;
    const std::optional<QString>& audioFile() const { return audioPath; }

private:
    std::optional<QString> audioPath;
};
