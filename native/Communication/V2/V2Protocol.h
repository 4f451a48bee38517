#pragma once

#include <cstdint>

namespace tambrix::v2 {

// Kinds (first byte) of the second-generation messages, in both directions.
inline constexpr uint8_t kindHello = 0x00;
inline constexpr uint8_t kindDeviceInformation = 0x20;
inline constexpr uint8_t kindSession = 0x21;             // host: session packet; sensor: its acknowledgement
inline constexpr uint8_t kindSessionVerification = 0x22;
inline constexpr uint8_t kindDeviceInformationUpdate = 0x23;
inline constexpr uint8_t kindStatusPoll = 0x24;
inline constexpr uint8_t kindDeviceText = 0x25;
inline constexpr uint8_t kindSettings = 0x30;
inline constexpr uint8_t kindStreamSubscription = '1';
inline constexpr uint8_t kindPoseStream = '2';
inline constexpr uint8_t kindHitSubscription = '3';
inline constexpr uint8_t kindHit = '4';
inline constexpr uint8_t kindButtonSubscription = '5';
inline constexpr uint8_t kindButton = '6';
inline constexpr uint8_t kindPadSubscription = '7';
inline constexpr uint8_t kindPadSet = 'B';
inline constexpr uint8_t kindTransferRequest = 0xF4;
inline constexpr uint8_t kindTransferAnswer = 0xF5;

// Firmware transfer message codes (second byte).
inline constexpr uint8_t transferHeader = 0x10;
inline constexpr uint8_t transferData = 0x20;
inline constexpr uint8_t transferConfirmRequest = 0x30;
inline constexpr uint8_t transferHeaderAck = 0x18;
inline constexpr uint8_t transferBurstAck = 0x28;
inline constexpr uint8_t transferConfirmation = 0x38;
inline constexpr uint8_t transferStageReport = 0x40;

// The handshake's two 4-byte constants belong to the sensor system's firmware.
inline constexpr uint8_t handshakeStart[4] = { 0x4B, 0x56, 0x32, 0x48 };
inline constexpr uint8_t handshakeExpectedAnswer[4] = { 0x4B, 0x56, 0x32, 0x41 };

// Settings codes.
inline constexpr uint8_t settingHaptics = 0x06;
inline constexpr uint8_t settingPedalStyleApply = 0x07;
inline constexpr uint8_t settingPedalPlayingStyle = 0x08;
inline constexpr uint8_t settingPedalDrumkitRole = 0x0F;
inline constexpr uint8_t settingAlgorithm = 0x1C;

// Roles in device-information records.
inline constexpr int32_t roleUndefined = 0;
inline constexpr int32_t roleRelay = 6;

inline constexpr uint32_t sessionPacketBytes = 128;
inline constexpr uint32_t sessionPacketsMax = 3;
inline constexpr uint32_t sessionBufferBytes = sessionPacketBytes * sessionPacketsMax;

inline constexpr uint32_t transferPacketBytes = 37;

} // namespace tambrix::v2
