/*
 * Builds the page's widgets once, mostly empty, and lets refresh() write the state of the models
 * and the texts into them. User input goes the other way: the slider, the buffer picker and the
 * set-up tiles call into AudioModel, and the page follows the model through its changed signal.
 * Changes of the sensors model and of the localizations end in the same refresh(). The models are
 * borrowed pointers that the page does not delete, so they must outlive it.
 */
#include "AudioSettingsScreen.h"

#include "AudioSettingsScreen2.h"
#include "AudioSettingsTexts.h"
#include "models/provider/AudioModel.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "models/provider/VolumeModel.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/settings/TransparentScrollArea.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/elements/TambrixSlider.h"
#include "widgets/settings/AudioOutputDevicePicker.h"
#include "widgets/settings/AudioSettingImage.h"
#include "widgets/settings/AudioSettingOption.h"
#include "widgets/settings/AudioSettingsTitle.h"
#include "widgets/elements/TabularText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

// The audio model is dereferenced at once and must not be null, which build() checks beforehand. A
// null sensors model is allowed.
AudioSettingsScreen::AudioSettingsScreen(Models given, QWidget* parent) : QWidget(parent), models(given)
{
    setObjectName(QStringLiteral("audioSettingsScreen"));
    AudioModel& audio = *models.audio;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 32);
    column->setSpacing(8);

    column->addWidget(new AudioSettingsTitle(AudioSettingsItem::audioOutputDevice, body));
    devices = new AudioOutputDevicePicker(audio, body);
    column->addWidget(devices);
    column->addSpacing(16);

    column->addWidget(new AudioSettingsTitle(AudioSettingsItem::bufferSize, body));
    // Created without entries or text; refresh() supplies both once the localizations are
    // available.
    buffers = new TambrixPicker({}, QString(), [this](const QString& entry) { chooseBufferSize(entry); }, body);
    buffers->setObjectName(QStringLiteral("bufferSizePicker"));
    column->addWidget(buffers);
    column->addSpacing(16);

    column->addWidget(new AudioSettingsTitle(AudioSettingsItem::latency, body));
    auto* latencyRow = new QHBoxLayout;
    latencyRow->setSpacing(12);
    // The slider's value is the latency in units of 100 ms, and the product is cut, not rounded:
    // 0.257 gives 25.7 and sends 25.
    slider = new TambrixSlider({ .value = 0, .onChanged = [&audio](double value) {
                                    audio.updateLatencyDelay(int(std::trunc(value * 100)));
                                } },
                               body);
    slider->setObjectName(QStringLiteral("latencySlider"));
    latencyRow->addWidget(slider, 1);
    latencyLabel = new TabularText(Theme::TextRole::bodyLarge, body);
    latencyLabel->setObjectName(QStringLiteral("latencyText"));
    latencyLabel->setMinimumWidth(60);
    latencyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    latencyRow->addWidget(latencyLabel);
    column->addLayout(latencyRow);

    setups = makeSetupSection();
    column->addWidget(setups);
    column->addStretch(1);

    auto* scroll = new TransparentScrollArea(body);
    page = new PageScaffold({ .title = QString(), .backgroundColor = QColor(0xFFEFEFEF), .child = scroll }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    connect(&audio, &AudioModel::changed, this, &AudioSettingsScreen::refresh);
    if (models.sensors != nullptr)
        connect(models.sensors, &SensorsTarget::changed, this, &AudioSettingsScreen::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    // The first fill has to come last, since refresh() uses the slider, the labels, the page and
    // the set-up section without null checks.
    refresh();
}

// The lookup goes by the target types, while this page needs the concrete models. qobject_cast
// gives null when nothing was found or the object is of another class, so callers must check audio
// and volume.
AudioSettingsScreen::Models AudioSettingsScreen::sharedModels()
{
    return { qobject_cast<AudioModel*>(SharedModels::find<AudioTarget>()), qobject_cast<VolumeModel*>(SharedModels::find<VolumeTarget>()),
             SharedModels::find<SensorsTarget>() };
}

// A missing sensors model does not prevent the page; it only keeps the set-up section hidden.
AudioSettingsScreen* AudioSettingsScreen::build(QWidget* parent)
{
    const Models shared = sharedModels();
    if (shared.audio == nullptr || shared.volume == nullptr)
        return nullptr;
    return new AudioSettingsScreen(shared, parent);
}

QStringList AudioSettingsScreen::getBufferSizes(const AudioModel& audio, const AppLocalizations& texts)
{
    return AudioSettingsTexts::bufferSizeEntries(audio.bufferSizes(), texts);
}

// Searches with find() because operator[] would insert a null tile for an unknown preference; the
// caller gets null instead.
AudioSettingImage* AudioSettingsScreen::setupTile(EKitPreference preference) const
{
    const auto found = tiles.find(preference);
    return found == tiles.end() ? nullptr : found->second;
}

// Adds a tile and, below it, an option for each preference, in the order of allEKitPreferences.
// The section has no parent here; it gets one when the constructor adds it to the page's column.
// The heading and the note stay empty until refresh().
QWidget* AudioSettingsScreen::makeSetupSection()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("audioSetupSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(8);
    setupHeading = PopupColumn::styledLabel(QString(), Theme::TextRole::titleMedium, section);
    setupHeading->setWordWrap(true);
    column->addWidget(setupHeading);
    for (const EKitPreference preference : allEKitPreferences)
    {
        column->addSpacing(8);
        // The last flag is true for the default setting alone, the same tile that refresh() gives
        // its badge text.
        auto* tile = new AudioSettingImage(EKitPreferenceContent::key(preference), [this, preference] { chooseSetup(preference); },
                                           false, preference == EKitPreference::defaultSetting, section);
        tiles[preference] = tile;
        column->addWidget(tile);
        auto* option = new AudioSettingOption(preference, section);
        options[preference] = option;
        column->addWidget(option);
    }
    column->addSpacing(8);
    headphonesNote = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyMedium, section);
    headphonesNote->setWordWrap(true);
    column->addWidget(headphonesNote);
    return section;
}

// Works in two steps: first the model state, which needs no texts, then everything that depends on
// the language. It changes no model, so it can run any number of times.
void AudioSettingsScreen::refresh()
{
    const AudioModel& audio = *models.audio;
    // The reverse of the slider's callback: 25 ms becomes 0.25. Dividing by the integer 100 would
    // turn every latency below 100 ms into 0.
    slider->setValue(audio.latencyDelay() / 100.0);
    latencyLabel->setText(AudioSettingsTexts::latencyLabel(audio.latencyDelay()));
    setups->setVisible(models.sensors != nullptr && models.sensors->electronicDrumKitConnected());
    for (const auto& [preference, tile] : tiles)
        tile->setSelected(preference == audio.selectedEKitPreference());
    // Without localizations the values above are still up to date, and the texts wait for a later
    // run.
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    page->setTitle(texts.audioSettingsTitle());
    const QStringList entries = getBufferSizes(audio, texts);
    // The entries contain translated words, so a new language replaces them as well as a new set
    // of sizes; otherwise the list is left alone.
    if (entries != buffers->entries())
        buffers->setEntries(entries);
    // The closed picker shows just the sample count, without the milliseconds of the menu entry,
    // or a prompt while no size is selected.
    const std::optional<int> size = audio.selectedBufferSize();
    buffers->setText(size ? texts.samplesTitle(*size) : texts.selectBufferSizeTitle());
    setupHeading->setText(texts.selectAudioPreferenceTitle());
    headphonesNote->setText(texts.wiredHeadphonesDescription());
    // Relies on allEKitPreferences containing the default setting; otherwise operator[] would
    // insert a null tile and the call would go through it.
    tiles[EKitPreference::defaultSetting]->setBadgeText(texts.recommendedTitle());
}

void AudioSettingsScreen::chooseBufferSize(const QString& entry)
{
    // The list is built again and the text looked up in it: a size the engine no longer offers sends nothing.
    if (const std::optional<int> size = AudioSettingsTexts::sizeForEntry(entry, models.audio->bufferSizes(), localizations()))
        models.audio->selectBufferSize(*size);
}

// Set-ups for which silencesOwnDrums() holds also open the second page. The preference is selected
// here in either case, not by the "Next" or "Done" of the following pages. Without a volume model
// nothing is selected.
void AudioSettingsScreen::chooseSetup(EKitPreference preference)
{
    if (silencesOwnDrums(preference))
        TambrixNavigator::push(this, new AudioSettingsScreen2(preference, models), { .showModal = true });
    if (models.volume != nullptr)
        models.audio->selectEKitPreference(preference, *models.volume);
}
