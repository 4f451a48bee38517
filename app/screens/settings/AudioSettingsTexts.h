#pragma once

#include "AppLocalizations.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The texts of the audio settings page that are built from numbers.
namespace AudioSettingsTexts {

// What a buffer of n samples delays at 44100 Hz, whatever the device's rate: n / 44100 s in milliseconds, cut
// to hundredths and written in its shortest form with at least one decimal (512 gives "11.6", 441 "10.0").
QString bufferMilliseconds(int samples);
// One entry of the buffer-size menu: "512 Samples (11.6 ms) Default", "256 Samples (5.8 ms) " (the trailing
// blank stays when the size is not the default 512).
QString bufferSizeEntry(int samples, const AppLocalizations& texts);
QStringList bufferSizeEntries(const QList<int>& sizes, const AppLocalizations& texts);
// The size at the chosen entry's place in a freshly built list; none when the text is not in it.
std::optional<int> sizeForEntry(const QString& entry, const QList<int>& sizes, const AppLocalizations& texts);
// The latency beside the slider: the whole milliseconds padded on the left to three characters with narrow
// no-break spaces, then " ms".
QString latencyLabel(int milliseconds);

} // namespace AudioSettingsTexts
