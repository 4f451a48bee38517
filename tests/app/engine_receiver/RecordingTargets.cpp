/*
 * Turns calls on the doubles into log text: each recording method here formats its arguments and
 * appends a line that starts with the double's and the method's name. Models passed by pointer
 * appear only as present or absent, so a test can check what was handed over without comparing
 * addresses. Doubles built from the same log append to one list, so line order is call order
 * across them. Menu clicks and device updates are coroutines that can stop at a gate after their
 * first line, which lets a test look at the state in between.
 */
#include "RecordingTargets.h"

namespace {

// Uses Qt's default of six significant digits: 1.0 reads "1" and 0.1234567 reads "0.123457".
// Expected lines in tests must be written with that rounding.
QString number(double value) { return QString::number(value); }

// A missing value reads "none", which keeps it apart from a real zero, which reads "0".
QString optionalText(const std::optional<double>& value) { return value ? number(*value) : QStringLiteral("none"); }

} // namespace

QString describe(const SongTimes& times)
{
    // Position 1.5 in a song of 10, with a section that starts at 0 and lasts 4, reads
    // "1.5/10/0/4".
    return QStringLiteral("%1/%2/%3/%4").arg(times.position).arg(times.total).arg(times.sectionStart).arg(times.sectionDuration);
}

QString describe(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString describe(const QObject* model) { return model != nullptr ? QStringLiteral("model") : QStringLiteral("none"); }

RecordingNotes::RecordingNotes(CallLog callLog) : log(std::move(callLog)) {}

void RecordingNotes::handleNoteOn(const Note& note)
{
    // The whole note is kept beside the line, so latestNote() returns it unrounded.
    latest = note;
    log->append(QStringLiteral("notes.handleNoteOn %1 %2 %3 %4")
                    .arg(note.source)
                    .arg(note.midiNote)
                    .arg(optionalText(note.velocity))
                    .arg(note.time));
}

void RecordingNotes::playNoteManually(double time, int midiNote)
{
    // A manual note replaces the latest one too. It carries the manual source and no velocity, so
    // a reader of latestNote() can tell it from a note with a measured velocity.
    latest = Note { Note::manualSource(), midiNote, std::nullopt, time };
    log->append(QStringLiteral("notes.playNoteManually %1 %2").arg(time).arg(midiNote));
}

void RecordingNotes::addPressedKey(const QString& key)
{
    // A key that is already pressed leaves the set as it is, but the call still gets its line.
    keys.insert(key);
    log->append("notes.addPressedKey " + key);
}

RecordingPlayAlong::RecordingPlayAlong(CallLog callLog) : log(std::move(callLog))
{
    // The double listens to its own signal, so a change notice lands in the log between the calls
    // that surround it.
    connect(this, &PlayAlongTarget::changed, this, [this] { log->append("playAlong.changed"); });
}

void RecordingPlayAlong::addMidiData(const Midi& note)
{
    log->append(QStringLiteral("playAlong.addMidiData %1 %2 %3 %4 %5")
                    .arg(note.index)
                    .arg(note.timestamp)
                    .arg(note.duration)
                    .arg(note.note)
                    .arg(note.velocity));
}

void RecordingPlayAlong::addTimeSignature(double time, int numerator, int denominator)
{
    // Time 1.5 with 6 and 8 reads "playAlong.addTimeSignature 1.5 6/8".
    log->append(QStringLiteral("playAlong.addTimeSignature %1 %2/%3").arg(time).arg(numerator).arg(denominator));
}

void RecordingPlayAlong::addTempo(double time, double bpm)
{
    log->append(QStringLiteral("playAlong.addTempo %1 %2").arg(time).arg(bpm));
}

void RecordingDuration::timeUpdated(const SongTimes& times, ActivityTrackingHandler* tracking,
    PlayAlongTarget* playAlong, PlaybackTarget* playback, SensorsTarget* sensors, CourseTarget* course)
{
    // The line says only whether a tracker was passed; the pointer is kept so a test can check
    // which one.
    lastTracking = tracking;
    log->append(QStringLiteral("duration.timeUpdated %1 tracking:%2 playAlong:%3 playback:%4 sensors:%5 course:%6")
                    .arg(describe(times), tracking != nullptr ? "model" : "none", describe(playAlong),
                        describe(playback), describe(sensors), describe(course)));
}

void RecordingSongLoading::updateDownloadProgress(double progress)
{
    log->append("songLoading.updateDownloadProgress " + number(progress));
}

void RecordingAudio::updateAudioDevices(const QStringList& names)
{
    // The exact list is kept because the joined line cannot show whether a '|' was part of a name.
    devices = names;
    log->append("audio.updateAudioDevices " + names.join('|'));
}

void RecordingAudio::updateBufferSizes(const QList<int>& sizes)
{
    // Sizes become text first because only a string list can be joined: 64 and 128 read "64|128",
    // and an empty list leaves nothing after the space.
    QStringList texts;
    for (int size : sizes)
        texts << QString::number(size);
    log->append("audio.updateBufferSizes " + texts.join('|'));
}

QCoro::Task<> RecordingMenu::handleClick(const QString& command, PlayAlongTarget* playAlong, PlaybackTarget* playback,
    VolumeTarget* volume, DurationTarget* duration)
{
    // Logged before any wait, so a held click is already visible in the log while `finished` is
    // still false.
    log->append(QStringLiteral("menu.handleClick %1 playAlong:%2 playback:%3 volume:%4 duration:%5")
                    .arg(command, describe(playAlong), describe(playback), describe(volume), describe(duration)));
    // Waits for the next time the gate opens. An opening that came before this point is not
    // remembered.
    if (holdClicks)
        co_await qCoro(&gate, &Gate::opened);
    // Nothing here sets this back, so a test with several clicks must clear it between them.
    finished = true;
}

void RecordingDrumKit::drumKitLoaded(double progress) { log->append("drumKit.drumKitLoaded " + number(progress)); }

void RecordingDrumKit::keyboardChanged(int layoutId) { log->append(QStringLiteral("drumKit.keyboardChanged %1").arg(layoutId)); }

RecordingFirmware::RecordingFirmware(CallLog callLog) : log(std::move(callLog))
{
    // As with the play-along double, change notices are logged in order with the calls.
    connect(this, &FirmwareTarget::changed, this, [this] { log->append("firmware.changed"); });
}

QCoro::Task<> RecordingFirmware::onDeviceInformation(const std::array<qint64, 10>& values)
{
    QStringList texts;
    for (qint64 value : values)
        texts << QString::number(value);
    // The ten values stand in array order, separated by single spaces.
    log->append("firmware.onDeviceInformation " + texts.join(' '));
    co_return;
}

QCoro::Task<> RecordingFirmware::onSessionValidation(const QByteArray& data)
{
    // The bytes are logged as lowercase hex, two digits each: 0x01 0xFF reads "01ff".
    log->append("firmware.onSessionValidation " + QString::fromLatin1(data.toHex()));
    co_return;
}

void RecordingFirmware::fotaResult(int resultCode) { log->append(QStringLiteral("firmware.fotaResult %1").arg(resultCode)); }

// The device list is held by reference across the wait and read again afterwards, so the caller
// must keep the string alive until the task has finished.
QCoro::Task<> RecordingSensors::deviceUpdated(const QString& deviceListJson, DrumKitTarget* drumKit, UserModel* user,
    AssignmentTarget* assignment, NotesTarget* notes, PositionTarget* position,
    ElectronicDrumKitTarget* electronicDrumKit, VolumeTarget* volume)
{
    // One arg call fills all eight places in a single pass, so a percent sign followed by a digit
    // inside the JSON is not taken for a place marker.
    log->append(QStringLiteral("sensors.deviceUpdated %1 drumKit:%2 user:%3 assignment:%4 notes:%5 position:%6 "
                               "electronicDrumKit:%7 volume:%8")
                    .arg(deviceListJson, describe(drumKit), describe(user),
                        describe(assignment), describe(notes), describe(position), describe(electronicDrumKit),
                        describe(volume)));
    // A held update has its first line but not its "done" line, which is how a test tells a
    // running update from a finished one.
    if (holdUpdates)
        co_await qCoro(&gate, &Gate::opened);
    // Checked after the wait, so a test may switch failure on while the update is held. The
    // exception is stored in the task and reaches whoever awaits it; the "done" line is then not
    // written.
    if (failUpdates)
        throw std::runtime_error("the database is locked");
    log->append("sensors.deviceUpdated done " + deviceListJson);
}

void RecordingSensors::cleared(VolumeTarget* volume) { log->append("sensors.cleared volume:" + describe(volume)); }

void RecordingPosition::onRotateEvent(int stick, HoverTarget* hover, DrumKitTarget* drumKit, double a, double b)
{
    // Counted even when no line is written, so the count holds whatever `recordRotations` says.
    ++rotations;
    if (recordRotations)
        log->append(QStringLiteral("position.onRotateEvent %1 hover:%2 drumKit:%3 %4 %5")
                        .arg(stick)
                        .arg(describe(hover), describe(drumKit))
                        .arg(a)
                        .arg(b));
}

void RecordingPosition::setPosition(int stick, int x, int y, int z)
{
    log->append(QStringLiteral("position.setPosition %1 %2 %3 %4").arg(stick).arg(x).arg(y).arg(z));
}

void RecordingPosition::onButtonEvent(int sensorId, int button, bool pressed)
{
    log->append(QStringLiteral("position.onButtonEvent %1 %2 %3").arg(sensorId).arg(button).arg(describe(pressed)));
}

void RecordingPosition::onNoteEvent(const std::array<int, 6>& values)
{
    // The six values keep their array order in the line.
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    log->append("position.onNoteEvent " + texts.join(' '));
}

void RecordingHover::handleHoverStateChanged(const QString& key, int state)
{
    log->append(QStringLiteral("hover.handleHoverStateChanged %1 %2").arg(key).arg(state));
}

void RecordingButtons::handleButtonPress(int sensorId, int button, bool pressed, PlaybackTarget* playback,
    DurationTarget* duration, PlayAlongTarget* playAlong, DrumKitTarget* drumKit, VolumeTarget* volume)
{
    // The three single calls fill %1 to %3 in turn. The last call then fills the five lowest
    // places left, %4 to %8, so its arguments must stay in that order.
    log->append(QStringLiteral("buttons.handleButtonPress %1 %2 %3 playback:%4 duration:%5 playAlong:%6 drumKit:%7 volume:%8")
                    .arg(sensorId)
                    .arg(button)
                    .arg(describe(pressed))
                    .arg(describe(playback), describe(duration), describe(playAlong), describe(drumKit), describe(volume)));
}
