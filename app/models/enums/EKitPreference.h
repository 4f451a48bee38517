#pragma once

#include "AppLocalizations.h"

#include <QString>

#include <array>

// How the application's own drum sound behaves while an electronic kit is connected; the position is the
// stored value. Declared in the order the audio settings list them.
enum class EKitPreference
{
    defaultSetting,
    defaultBluetooth,
    usbAudio,
    bluetoothModule,
    audioCable,
};

inline constexpr std::array allEKitPreferences { EKitPreference::defaultSetting, EKitPreference::defaultBluetooth,
    EKitPreference::usbAudio, EKitPreference::bluetoothModule, EKitPreference::audioCable };

// The stored index of another value (wrong type, out of range) reads as the default setting.
inline EKitPreference eKitPreferenceFromIndex(long long index)
{
    if (index < 0 || index >= static_cast<long long>(allEKitPreferences.size()))
        return EKitPreference::defaultSetting;
    return allEKitPreferences[static_cast<size_t>(index)];
}

// The three preferences under which a kit module plays the drums and the application's sound is silenced.
inline bool silencesOwnDrums(EKitPreference preference)
{
    return preference == EKitPreference::usbAudio || preference == EKitPreference::bluetoothModule
        || preference == EKitPreference::audioCable;
}

struct EKitPreferenceContent
{
    // "audio-setup-1" … "audio-setup-5": the base of the audio settings pages' image names.
    static QString key(EKitPreference preference)
    {
        return QStringLiteral("audio-setup-%1").arg(static_cast<int>(preference) + 1);
    }

    static QString description(EKitPreference preference, const AppLocalizations& texts)
    {
        switch (preference)
        {
        case EKitPreference::defaultSetting: return texts.ekitDefaultSetting();
        case EKitPreference::defaultBluetooth: return texts.ekitDefaultBluetoothSetting();
        case EKitPreference::usbAudio: return texts.ekitUsbAudioSetting();
        case EKitPreference::bluetoothModule: return texts.ekitBluetoothModuleSetting();
        case EKitPreference::audioCable: break;
        }
        return texts.ekitAudioCableSetting();
    }
};
