#pragma once

#include <cstdint>

// Message codes of the wire protocol (docs/wire-protocol.md).
namespace px::protocol::code {

// Commands, computer to unit.
constexpr std::uint16_t kSetParameter = 256;   ///< element, sub, value
constexpr std::uint16_t kSetRecord = 257;      ///< element, sub; data: the record
constexpr std::uint16_t kWriteBlock = 258;     ///< block kind, block number; data: the block
constexpr std::uint16_t kStopMeters = 259;
constexpr std::uint16_t kStartMeters = 260;    ///< [mode: 0 values, 1 levels]
constexpr std::uint16_t kRequestMeters = 261;  ///< [mode]
constexpr std::uint16_t kRequestVersion = 265;
constexpr std::uint16_t kRequestValue = 266;   ///< element, sub
constexpr std::uint16_t kRequestImage = 268;
constexpr std::uint16_t kRemoteOn = 273;
constexpr std::uint16_t kActiveSense = 274;
constexpr std::uint16_t kSaveSettings = 278;    ///< category bits
constexpr std::uint16_t kDiscardSettings = 279; ///< category bits
constexpr std::uint16_t kFactoryReset = 280;
constexpr std::uint16_t kCheckDirty = 281;      ///< category bits
constexpr std::uint16_t kRequestHdmiInfo = 289;
constexpr std::uint16_t kRequestModelId = 290;

// Reports, unit to computer.
constexpr std::uint16_t kParameterChanged = 512; ///< element, sub, value; data: value records
constexpr std::uint16_t kMeterLevels = 513;      ///< data: 16-bit levels in address order
constexpr std::uint16_t kImage = 514;            ///< data: value records of the whole image
constexpr std::uint16_t kValues = 516;           ///< data: value records
constexpr std::uint16_t kVersion = 518;          ///< data: the version list text
constexpr std::uint16_t kMeterValues = 519;      ///< data: signed 16-bit tenths of a decibel
constexpr std::uint16_t kParameterEcho = 520;    ///< as kParameterChanged, answering a write
constexpr std::uint16_t kImageReply = 522;       ///< as kImage, answering kRequestImage
constexpr std::uint16_t kValuesReply = 524;      ///< as kValues, answering kRequestValue
constexpr std::uint16_t kSaveDone = 525;         ///< category bits
constexpr std::uint16_t kDiscardDone = 526;      ///< category bits
constexpr std::uint16_t kFactoryResetDone = 527;
constexpr std::uint16_t kHdmiInfo = 535;         ///< data: the ten HDMI information codes
constexpr std::uint16_t kModelId = 536;          ///< model identifier (edition)

/// Whether a code is one of the protocol's.
constexpr bool isKnown(std::uint16_t code)
{
    switch (code) {
    case kSetParameter: case kSetRecord: case kWriteBlock: case kStopMeters: case kStartMeters:
    case kRequestMeters: case kRequestVersion: case kRequestValue: case kRequestImage: case kRemoteOn:
    case kActiveSense: case kSaveSettings: case kDiscardSettings: case kFactoryReset: case kCheckDirty:
    case kRequestHdmiInfo: case kRequestModelId: case kParameterChanged: case kMeterLevels: case kImage:
    case kValues: case kVersion: case kMeterValues: case kParameterEcho: case kImageReply:
    case kValuesReply: case kSaveDone: case kDiscardDone: case kFactoryResetDone: case kHdmiInfo:
    case kModelId:
        return true;
    default:
        return false;
    }
}

} // namespace px::protocol::code
