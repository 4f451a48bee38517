#pragma once

#include <QWidget>

class VolumeModel;
class VolumeSettingsWidget;

// The run's mixer sheet: a top bar with its title and a close button over the five mixer strips.
class VolumeSettingsPopup : public QWidget
{
    Q_OBJECT
public:
    explicit VolumeSettingsPopup(VolumeModel* mixer = nullptr, QWidget* parent = nullptr);

    VolumeSettingsWidget* mixerStrips() const { return strips; }

private:
    VolumeSettingsWidget* strips = nullptr;
};
