#include "ConfigRequest.h"

#include "Communication/SysexHandler.h"

#include <juce_core/juce_core.h>

namespace tambrix {

namespace {

// Half the width of the window around a pad's pitch and yaw that the sensor treats as the pad.
constexpr int windowHalfWidth = 25;

// The sensor computes its windows on the low 8 bits and takes them as signed bytes, so they wrap.
int8_t windowEdge(int32_t centre, int offset)
{
    return static_cast<int8_t>(static_cast<uint8_t>((centre & 0xFF) + offset));
}

} // namespace

std::unique_ptr<ConfigRequest> ConfigRequest::padConfigSet(const PadConfig& config)
{
    auto request = std::make_unique<ConfigRequest>(PadConfigSet);
    request->padConfig = config;
    return request;
}

std::unique_ptr<ConfigRequest> ConfigRequest::forPad(ConfigType type, uint8_t pad)
{
    auto request = std::make_unique<ConfigRequest>(type);
    request->padConfig.pad = pad;
    return request;
}

std::unique_ptr<ConfigRequest> ConfigRequest::kitConfigSet(const kv_kit_config_t& config)
{
    auto request = std::make_unique<ConfigRequest>(KitConfigSet);
    request->kitConfig = config;
    return request;
}

std::unique_ptr<ConfigRequest> ConfigRequest::debug(uint32_t first, uint32_t second)
{
    auto request = std::make_unique<ConfigRequest>(Debug);
    request->debugFirst = first;
    request->debugSecond = second;
    return request;
}

bool ConfigRequest::hasResponse(int32_t type)
{
    return type != Reset && type != EnterDFU && type != Debug;
}

int32_t ConfigRequest::sendCommand(SysexHandler& handler) const
{
    switch (configType)
    {
    case Hello:
        return handler.sendHello(KV_HANDSHAKE_VALUE);
    case PadConfigSet:
    {
        const auto& c = padConfig;
        return handler.sendPadConfigSet(c.pad, windowEdge(c.yaw, -windowHalfWidth), windowEdge(c.yaw, windowHalfWidth),
                                        windowEdge(c.pitch, -windowHalfWidth), windowEdge(c.pitch, windowHalfWidth),
                                        c.noteNormal, c.noteLeft, c.noteRight, c.spareA, c.ccPitch, c.spareB, c.slot,
                                        static_cast<uint8_t>(c.colour >> 16), static_cast<uint8_t>(c.colour >> 8),
                                        static_cast<uint8_t>(c.colour), c.name);
    }
    case PadConfigGet:
        return handler.sendPadConfigGet(padConfig.pad);
    case PadRemove:
        return handler.sendPadRemove(padConfig.pad);
    case KitConfigGet:
        return handler.sendKitConfigGet();
    case KitConfigSet:
        return handler.sendKitConfigSet(kitConfig);
    case ConfigCommit:
        return handler.sendConfigCommit();
    case ConfigLoad:
        return handler.sendConfigLoad();
    case StatusStatic:
        return handler.sendStatusStatic();
    case StatusDynamic:
        return handler.sendStatusDynamic();
    case Reset:
        return handler.sendReset();
    case EnterDFU:
        return handler.sendEnterDFU();
    case Debug:
        return handler.sendDebug(debugFirst, debugSecond);
    }
    juce::Logger::writeToLog("ConfigRequest sendCommand unknown configType");
    return -1;
}

} // namespace tambrix
