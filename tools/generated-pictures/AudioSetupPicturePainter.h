#pragma once

#include <QString>

// The pictures of the five electronic-kit audio set-ups: the computer and the drum module, how they are
// joined (USB, Bluetooth, an audio cable beside USB) and where the headphones are plugged in. Drawn at twice
// their 320 × 150 point size.
class AudioSetupPicturePainter
{
public:
    explicit AudioSetupPicturePainter(QString outputRoot);
    void writeAll() const;

private:
    QString root;
};
