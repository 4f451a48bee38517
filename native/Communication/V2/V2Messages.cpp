#include "V2Messages.h"

#include "Communication/V2/V2Protocol.h"

#include <algorithm>

namespace tambrix::v2 {

void appendBigEndian(Bytes& out, uint32_t value, int width)
{
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t readBigEndian32(const uint8_t* bytes)
{
    return (uint32_t { bytes[0] } << 24) | (uint32_t { bytes[1] } << 16) | (uint32_t { bytes[2] } << 8) | bytes[3];
}

uint32_t readBigEndian24(const uint8_t* bytes)
{
    return (uint32_t { bytes[0] } << 16) | (uint32_t { bytes[1] } << 8) | bytes[2];
}

uint16_t readLittleEndian16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

Bytes helloMessage()
{
    // Sized once and filled in place: the kind, the handshake's start and a closing 0.
    Bytes message(std::size(handshakeStart) + 2, 0);
    message.front() = kindHello;
    std::copy(std::begin(handshakeStart), std::end(handshakeStart), message.begin() + 1);
    return message;
}

Bytes deviceInformationRequest() { return { kindDeviceInformation }; }

Bytes deviceInformationUpdate() { return { kindDeviceInformationUpdate }; }

Bytes subscriptionRequest(uint8_t type, uint32_t codeFlags, uint32_t featureMask)
{
    Bytes codes;
    if ((codeFlags & 1u) != 0)
        codes.push_back(0);
    else
        for (uint8_t code = 1; code <= 4; ++code)
            if ((codeFlags & (1u << code)) != 0)
                codes.push_back(code);

    Bytes message { type, static_cast<uint8_t>(codes.size()) };
    for (uint8_t code : codes)
    {
        message.push_back(code);
        appendBigEndian(message, featureMask, 4);
    }
    return message;
}

uint32_t sessionPacketCount(uint32_t length) { return (length + sessionPacketBytes - 1) / sessionPacketBytes; }

Bytes sessionPacket(const uint8_t* data, uint32_t length, uint32_t index)
{
    // Sized once and filled in place: three header bytes, then this packet's share of the data.
    const uint32_t start = index * sessionPacketBytes;
    const uint32_t payload = start < length ? std::min(sessionPacketBytes, length - start) : 0;
    Bytes message(3 + payload);
    message[0] = kindSession;
    message[1] = static_cast<uint8_t>(index);
    message[2] = static_cast<uint8_t>(sessionPacketCount(length));
    if (payload > 0)
        std::copy(data + start, data + start + payload, message.begin() + 3);
    return message;
}

Bytes settingsMessage(uint8_t code, int32_t a, int32_t b, int32_t c, int32_t d)
{
    return { kindSettings, 0, 0, 0, code, static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
             static_cast<uint8_t>(d) };
}

Bytes padSetMessage(uint8_t padIndex, const drum_t& pad)
{
    Bytes message { kindPadSet, padIndex };
    const auto record = pad.toBytes();
    message.insert(message.end(), record.begin(), record.end());
    return message;
}

Bytes transferHeaderMessage(uint8_t contentType, uint16_t crc, uint32_t transferId, uint32_t size, uint32_t version)
{
    Bytes message { kindTransferRequest, transferHeader, contentType };
    appendBigEndian(message, crc, 2);
    appendBigEndian(message, transferId, 4);
    appendBigEndian(message, size, 4);
    appendBigEndian(message, version, 4);
    return message;
}

Bytes transferDataMessage(uint8_t toFollow, uint32_t sequence, const uint8_t* bytes, uint32_t length)
{
    Bytes message { kindTransferRequest, transferData, toFollow };
    appendBigEndian(message, sequence, 3);
    message.insert(message.end(), bytes, bytes + length);
    return message;
}

Bytes transferConfirmRequestMessage(uint8_t mask) { return { kindTransferRequest, transferConfirmRequest, mask }; }

} // namespace tambrix::v2
