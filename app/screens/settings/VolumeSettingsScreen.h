#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class PageScaffold;
class VolumeModel;
class VolumeSettingsWidget;

// "Volume Settings": the mixer outside a run, every channel's volume and mute.
class VolumeSettingsScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit VolumeSettingsScreen(VolumeModel& mixer, QWidget* parent = nullptr);
    // The page on the application's shared mixer; none while it is not there.
    static VolumeSettingsScreen* build(QWidget* parent = nullptr);

    VolumeSettingsWidget* mixer() const { return mixerView; }

private:
    PageScaffold* page = nullptr;
    VolumeSettingsWidget* mixerView = nullptr;
};
