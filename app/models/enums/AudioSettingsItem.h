/*
 * Ties each section of the audio settings page to its title and description, looked up in the
 * catalogue the caller passes, so no text is stored here.
 */
#pragma once

#include "AppLocalizations.h"

#include <QString>

#include <array>

// The three sections of the audio settings page, in the order they are shown.
enum class AudioSettingsItem
{
    audioOutputDevice,
    bufferSize,
    latency,
};

// The size is deduced from the initialisers, so a new section is left out of any loop over this
// array until it is added here too.
inline constexpr std::array allAudioSettingsItems { AudioSettingsItem::audioOutputDevice, AudioSettingsItem::bufferSize,
                                                    AudioSettingsItem::latency };

struct AudioSettingsItemContent
{
    static QString title(AudioSettingsItem item, const AppLocalizations& texts)
    {
        switch (item)
        {
        case AudioSettingsItem::audioOutputDevice: return texts.audioOutputDeviceTitle();
        case AudioSettingsItem::bufferSize: return texts.bufferSizeTitle();
        // Latency leaves the switch for the return below it, which gives every path a value; a
        // section without a case of its own would also get the latency text.
        case AudioSettingsItem::latency: break;
        }
        return texts.latencyTitle();
    }

    static QString description(AudioSettingsItem item, const AppLocalizations& texts)
    {
        switch (item)
        {
        case AudioSettingsItem::audioOutputDevice: return texts.audioOutputDeviceDescription();
        case AudioSettingsItem::bufferSize: return texts.bufferSizeDescription();
        case AudioSettingsItem::latency: break;
        }
        return texts.latencyDescription();
    }
};
