#pragma once

#include "Communication/Config/kv_protocol.h"

#include <cstdint>
#include <memory>

namespace tambrix {

class SysexHandler;

// One queued first-generation command: its kind and the arguments the kind needs.
class ConfigRequest
{
public:
    enum ConfigType : int32_t
    {
        Hello = 1,
        PadConfigSet = 2,
        PadConfigGet = 3,
        PadRemove = 4,
        KitConfigGet = 5,
        KitConfigSet = 6,
        ConfigCommit = 7,
        ConfigLoad = 8,
        StatusStatic = 9,
        StatusDynamic = 10,
        Reset = 11,
        EnterDFU = 12,
        Debug = 13,
    };

    // The arguments of a pad configuration as the entry queues them; the command derives the pitch and yaw
    // windows and the colour bytes from them when it is sent.
    struct PadConfig
    {
        uint8_t pad = 0;
        int32_t pitch = 0;
        int32_t yaw = 0;
        uint8_t noteNormal = 0;
        uint8_t noteLeft = 0;
        uint8_t noteRight = 0;
        uint8_t spareA = 0;
        uint8_t ccPitch = 0;
        uint8_t spareB = 0;
        uint8_t slot = 0;
        uint32_t colour = 0; // 0xRRGGBB
        uint8_t name[KV_NAME_LENGTH] {};
    };

    explicit ConfigRequest(ConfigType type) : configType(type) {}
    virtual ~ConfigRequest() = default;

    static std::unique_ptr<ConfigRequest> padConfigSet(const PadConfig& config);
    // PadConfigGet or PadRemove.
    static std::unique_ptr<ConfigRequest> forPad(ConfigType type, uint8_t pad);
    static std::unique_ptr<ConfigRequest> kitConfigSet(const kv_kit_config_t& config);
    static std::unique_ptr<ConfigRequest> debug(uint32_t first, uint32_t second);

    ConfigType getConfigType() const { return configType; }

    // Sends the command through `handler`: 0 or more when sent, negative when not.
    int32_t sendCommand(SysexHandler& handler) const;

    // Whether the sensor answers this kind (all but Reset, EnterDFU and Debug).
    static bool hasResponse(int32_t type);

private:
    ConfigType configType;
    PadConfig padConfig {};
    kv_kit_config_t kitConfig {};
    uint32_t debugFirst = 0;
    uint32_t debugSecond = 0;
};

} // namespace tambrix
