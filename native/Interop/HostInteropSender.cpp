/*
 * Turns engine events into arrays led by a message name and hands them to the message target,
 * which drops them while no port or table is set. The values carry no names, so their order and
 * number type are part of each message. Device lists take a longer path: one hidden entry may be
 * removed, then the rest becomes JSON text, or a separate message reports that nothing is left.
 * Several sensor callbacks send a log line before their own message, and some send only the log
 * line.
 */
#include "HostInteropSender.h"

#include "Sensor/MidiDeviceEntry.h"

using tambrix::NativeValue;

namespace {

std::string text(const juce::String& value) { return value.toStdString(); }

// Every 16-bit value of a sensor event keeps its sign when widened.
int32_t widened(int16_t value) { return static_cast<int32_t>(value); }

} // namespace

HostInteropSender::HostInteropSender(const EngineMessageTarget& messageTarget, EngineDeviceHandler& devices)
    : target(messageTarget), deviceHandler(devices)
{
}

void HostInteropSender::post(NativeValue::Array message) const { target.post(NativeValue(std::move(message))); }

void HostInteropSender::setupComplete() { post({ "setupComplete" }); }

void HostInteropSender::handleNoteOn(const juce::String& deviceAddress, int channel, int note, float velocity,
                                     double time)
{
    // Braces around an int let the compiler reject a narrowing conversion; the float velocity is
    // widened so that it travels as a double like the time.
    post({ "handleNoteOn", text(deviceAddress), int32_t { channel }, int32_t { note },
           static_cast<double>(velocity), time });
}

void HostInteropSender::handleHoverStateChanged(EngineDevice* device, int a, int b)
{
    if (device == nullptr)
        return;
    // The address is all that tells the application which device is meant, so an event from a
    // sensor that has not reported one yet is dropped.
    const auto address = device->getMacAddress();
    if (address.isEmpty())
        return;
    post({ "handleHoverStateChanged", text(address), int32_t { a }, int32_t { b } });
}

void HostInteropSender::handleDevicesEmpty() { post({ "handleDevicesEmpty" }); }

EngineDeviceList HostInteropSender::withoutFirstHiddenDevice(EngineDeviceList devices)
{
    // A sensor whose status has not been read yet has no hardware version; the network session is no
    // instrument. Only the first such entry is dropped.
    for (auto it = devices.begin(); it != devices.end(); ++it)
    {
        const auto& device = *it;
        if (device == nullptr)
            continue;
        const auto name = device->getName();
        const bool unreadSensor =
            tambrix::MidiDeviceEntry::hasSensorPrefix(name) && device->getHardwareVersion().isEmpty();
        if (name == "Network Session 1" || unreadSensor)
        {
            // Erasing invalidates both the iterator and the device reference, so the loop has to
            // end here. From an unread sensor, "Network Session 1" and a kit, the result still
            // holds the session and the kit.
            devices.erase(it);
            break;
        }
    }
    return devices;
}

juce::String HostInteropSender::deviceListJson(const EngineDeviceList& devices)
{
    // These objects are reference-counted: the juce::var wrapped around each one takes the
    // reference that later frees it.
    auto* list = new juce::DynamicObject();
    int position = 0;
    for (const auto& device : devices)
    {
        if (device == nullptr)
            continue;
        auto* entry = new juce::DynamicObject();
        entry->setProperty("name", device->getName());
        entry->setProperty("uuid", device->getMacAddress());
        entry->setProperty("identifier", device->getIdentifier());
        entry->setProperty("battery", device->getBattery());
        entry->setProperty("placement", device->isFootSensor());
        entry->setProperty("firmware", device->getFirmwareVersion());
        entry->setProperty("hardware", device->getHardwareVersion());
        // The position advances only for entries written, so a list of A, null, B yields "0" and
        // "1" without a gap.
        list->setProperty(juce::String(position++), juce::var(entry));
    }
    return juce::JSON::toString(juce::var(list), false);
}

void HostInteropSender::handleAvailableMidiDevicesUpdated(EngineDeviceList devices)
{
    const auto visible = withoutFirstHiddenDevice(std::move(devices));
    // Tested after the hiding step, so a list whose only entry is hidden is reported as empty too.
    if (visible.empty())
    {
        post({ "handleAvailableMidiDevicesEmpty" });
        return;
    }
    post({ "handleAvailableMidiDevicesUpdated", text(deviceListJson(visible)) });
}

void HostInteropSender::handleDrumkitLoaded(double progress) { post({ "handleDrumkitLoaded", progress }); }

void HostInteropSender::stoppedAudioRecording(const juce::String& path)
{
    post({ "stoppedAudioRecording", text(path) });
}

void HostInteropSender::sendAudioOutputDevices(const juce::String& devices)
{
    post({ "sendAudioOutputDevices", text(devices) });
}

void HostInteropSender::sendBufferSizes(const juce::String& sizes) { post({ "sendBufferSizes", text(sizes) }); }

void HostInteropSender::sendMessageBack(const uint8_t*, int)
{
    // This local list holds shared pointers, which keeps the first device alive until the end of
    // the call.
    const auto devices = deviceHandler.getConnectedMidiDevices();
    if (devices.empty() || devices.front() == nullptr)
    {
        logDbg("No connected devices");
        return;
    }
    // Besides being logged, the device gets this sender as its listener, which is how its events
    // can reach the callbacks further down. The false from a device without a second-generation
    // handler is ignored.
    const auto& first = devices.front();
    logDbg("Connected to " + first->getName());
    // A second-generation sensor's handler keeps each listener once.
    first->addSecondGenerationListener(this);
}

// Log lines are ordinary messages, so they keep their place among the others of the same thread
// and are dropped with them while there is no port.
void HostInteropSender::logDbg(const juce::String& line) { post({ "sendMessage", text(line) }); }

// Nothing here remembers that a transfer was opened. The caller has to send the start, the entries
// and the end in that order, for notes, time signatures and tempos alike.
void HostInteropSender::startSendingMidi() { post({ "startSendingMidi" }); }

void HostInteropSender::sentAllMidi() { post({ "sentAllMidi" }); }

void HostInteropSender::addMidiData(int index, double start, double duration, int note, int velocity)
{
    post({ "addMidiData", int32_t { index }, start, duration, int32_t { note }, int32_t { velocity } });
}

void HostInteropSender::musicTimeUpdated(double position, double total, double sectionStart,
                                         double sectionDuration)
{
    post({ "musicTimeUpdated", position, total, sectionStart, sectionDuration });
}

void HostInteropSender::startSendingTimeSignatures() { post({ "startSendingTimeSignatures" }); }

void HostInteropSender::addedTimeSignature(const SongTimeSignatureEvent& event)
{
    post({ "addedTimeSignature", event.time, int32_t { event.numerator }, int32_t { event.denominator } });
}

void HostInteropSender::timeSignaturesSent() { post({ "timeSignaturesSent" }); }

void HostInteropSender::startSendingTempos() { post({ "startSendingTempos" }); }

void HostInteropSender::addedTempo(const SongTempoEvent& event)
{
    post({ "addedTempo", event.time, event.tempo });
}

void HostInteropSender::temposSent() { post({ "temposSent" }); }

// The device is not passed on, so the message does not tell which sensor finished.
void HostInteropSender::onHandshakeDone(EngineDevice*)
{
    logDbg("onHandshakeDone");
    post({ "onHandshakeDone" });
}

void HostInteropSender::onPolledStatus(EngineDevice*, uint32_t) {}

void HostInteropSender::onDeviceInformation(EngineDevice*, const DeviceRecord* records, uint32_t count)
{
    logDbg("onDeviceInformation");
    if (records == nullptr)
        return;
    for (uint32_t index = 0; index < count; ++index)
    {
        const auto& record = records[index];
        // One message goes out per record, and count and index travel with it so the receiver can
        // recognise the last: three records carry indexes 0, 1 and 2 with count 3.
        post({ "onDeviceInformation", int32_t { record.role }, static_cast<int64_t>(record.id),
               int32_t { record.applicationVersion }, int32_t { record.bootVersion },
               int32_t { record.softDeviceVersion }, static_cast<int32_t>(record.charging),
               static_cast<int32_t>(record.battery), static_cast<int32_t>(count), static_cast<int32_t>(index),
               int32_t { record.slot } });
    }
}

void HostInteropSender::onSessionValidation(EngineDevice*, const uint8_t* data, uint32_t length)
{
    logDbg("onSessionValidation");
    // Raw bytes travel as Base64 text, so 32 bytes become 44 characters. Null data still sends the
    // message, with an empty string.
    const auto encoded = data != nullptr ? juce::Base64::toBase64(data, length) : juce::String();
    post({ "onSessionValidation", text(encoded) });
}

void HostInteropSender::onFOTAStarted(EngineDevice*) { logDbg("FOTA started"); }

void HostInteropSender::onFOTAProgress(EngineDevice*, int percent)
{
    // Dividing by a double keeps the fraction, so 37 becomes 0.37; the value is not clamped.
    post({ "fotaProgress", static_cast<double>(percent) / 100.0 });
}

void HostInteropSender::onFOTAResult(EngineDevice*, int result)
{
    logDbg("FOTA result " + juce::String(result));
    post({ "fotaResult", int32_t { result } });
}

void HostInteropSender::onFOTAEnded(EngineDevice*) { logDbg("FOTA ended"); }

void HostInteropSender::onFOTADebug(EngineDevice*, const char* line)
{
    if (line != nullptr)
        logDbg(juce::String::fromUTF8(line));
}

void HostInteropSender::onRotateEvent(int16_t device, double yaw, double pitch)
{
    post({ "onRotateEvent", widened(device), yaw, pitch });
}

void HostInteropSender::onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z)
{
    post({ "onMoveEvent", widened(device), widened(x), widened(y), widened(z) });
}

void HostInteropSender::onButtonEvent(int16_t device, int16_t button, bool pressed)
{
    post({ "onButtonEvent", widened(device), widened(button), pressed });
}

void HostInteropSender::onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB)
{
    // The device comes fifth here, not first as in the other sensor events. All six values share
    // one type, so the compiler would not notice a swap.
    post({ "onHitEvent", widened(x), widened(y), widened(z), widened(extraA), widened(device), widened(extraB) });
}
