#pragma once

#include <QString>

// The run's control pictures: the pause buttons, the transport row's buttons, the mixer strips' channel
// icons, the sliders' thumbs, the guided path's play button, the tempo sheet's radio marks and the practice
// page's reset icon.
class RunControlIconPainter
{
public:
    explicit RunControlIconPainter(QString outputRoot);

    void writeAll() const;

private:
    QString root;
};
