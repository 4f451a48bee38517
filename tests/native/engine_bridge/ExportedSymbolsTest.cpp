/*
 * Runs nm on the built program, collects the functions it exports and checks that each expected
 * name is among them. A missing name is reported by itself, and the remaining names are still
 * checked.
 */
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>

// The application finds every engine function by its plain name in the running program.
TEST(ExportedSymbols, TheProgramExportsAllEngineFunctionsUnmangled)
{
    const QStringList names {
        "InitializeEngineApi", "SetEngineMessagePort", "stopRequestingDevices", "requestSensors",
        "performHandshake", "setupDrumKit", "setupDrumKitWithDevice", "sendMidiFile", "sendMusicFiles", "playSong",
        "pauseSong", "stopSongWithFadeOut", "startTutorialCrossFade", "stopSong", "sendAssignmentStarted",
        "sendAssignmentStopped", "sendDrumKitAssignment", "setSongPosition", "setSongSection", "setVolume",
        "setPlaybackSpeed", "setSensorPlacement", "prepareRecording", "startRecording", "sendMessage",
        "stopRecording", "playNote", "connectToRawBLE", "setPedalPlayingStyle", "setHaptics", "setPedalDrumkitRole",
        "setAlgorithm", "setDrumKitPad", "startBluetoothDiscovery", "stopBluetoothDiscovery",
        "connectToBluetoothSensor", "connectToWindowsBluetoothSensor", "disconnectToBluetoothSensor",
        "disconnectToWindowsBluetoothSensor", "loadInstruments", "updateDeviceInformation", "sendSessionRequest",
        "startFota", "selectAudioSetup", "requestAudioSettings", "applicationMoveToBackground",
        "applicationMoveToForeground",
    };
    // Catches a name lost from the list by accident; the count has to change together with the
    // list.
    ASSERT_EQ(names.size(), 47);

    QProcess nm;
    // Reads the dynamic symbol table, the one used for lookups at run time, and leaves out symbols
    // the program merely imports.
    nm.start("nm", { "-D", "--defined-only", TAMBRIX_EXECUTABLE });
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();

    std::set<QString> functions;
    for (const auto& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    {
        const auto fields = line.split(' ', Qt::SkipEmptyParts);
        // A line such as "0000000000001234 T playNote" has three fields, and T marks a global
        // function. A C++ mangled name would read _Z8playNotei and so fail the lookup below.
        if (fields.size() == 3 && fields[1] == "T")
            functions.insert(fields[2]);
    }
    for (const auto& name : names)
        EXPECT_TRUE(functions.count(name) == 1) << name.toStdString() << " is not exported";
}
