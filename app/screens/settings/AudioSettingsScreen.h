#pragma once

#include "models/enums/EKitPreference.h"
#include "utils/LocalizationHelperStateful.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <map>

class AppLocalizations;
class AudioModel;
class AudioSettingImage;
class PageScaffold;
class QLabel;
class SensorsTarget;
class TambrixPicker;
class TambrixSlider;
class VolumeModel;

// "Audio Settings": the output device, the buffer size and the latency compensation, and, while an
// electronic kit is connected, how the kit's sound is wired. The page shows the audio model and follows it
// and the connected inputs; the wired set-ups lead through two more pages.
class AudioSettingsScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    struct Models
    {
        AudioModel* audio = nullptr;
        VolumeModel* volume = nullptr;
        SensorsTarget* sensors = nullptr; // none: no kit is ever connected
    };

    explicit AudioSettingsScreen(Models models, QWidget* parent = nullptr);
    // The page on the application's shared models; none while the audio or volume model is not there.
    static AudioSettingsScreen* build(QWidget* parent = nullptr);
    static Models sharedModels();

    // One entry per size the engine offers, in its order.
    static QStringList getBufferSizes(const AudioModel& audio, const AppLocalizations& texts);

    TambrixPicker* devicePicker() const { return devices; }
    TambrixPicker* bufferPicker() const { return buffers; }
    TambrixSlider* latencySlider() const { return slider; }
    QLabel* latencyText() const { return latencyLabel; }
    // The set-up section; hidden while no electronic kit is connected.
    QWidget* setupSection() const { return setups; }
    AudioSettingImage* setupTile(EKitPreference preference) const;

private:
    void refresh();
    void chooseBufferSize(const QString& entry);
    void chooseSetup(EKitPreference preference);
    QWidget* makeSetupSection();

    Models models;
    PageScaffold* page = nullptr;
    TambrixPicker* devices = nullptr;
    TambrixPicker* buffers = nullptr;
    TambrixSlider* slider = nullptr;
    QLabel* latencyLabel = nullptr;
    QWidget* setups = nullptr;
    QLabel* setupHeading = nullptr;
    QLabel* headphonesNote = nullptr;
    std::map<EKitPreference, AudioSettingImage*> tiles;
    std::map<EKitPreference, QLabel*> options;
};
