#pragma once

#include <cstdint>

namespace px::protocol {

/// What the firmware updater's messages mean (SysEx frames them), for the controller's transport
/// and the unit alike. The numbers are the wire's, and the commands' numbers are the ones the
/// update sequence reports its steps by and the virtual unit's faults are aimed at.
struct UpdateCodes
{
    /// The transport's commands, in the order an update sends them.
    enum class Command : int {
        None = 0,
        VersionRequest = 1,
        StartRequest = 2,
        Reconnect = 3, ///< nothing is sent: the port is opened again
        StatusRequest = 4,
        AreaHeader = 5,
        SectorStart = 6,
        Block = 7,
        SectorReport = 8, ///< sent by the unit by itself once a sector is whole
        SectorWrite = 9,
        AreaEnd = 10,
        RestartRequest = 11,
        AllAreaHeaders = 12,
        DiceSectorStep1 = 13, ///< a DICE sector erased
        DiceSectorStep2 = 14, ///< and written
    };

    /// The code byte of the short messages, requests and replies alike.
    enum class Short : std::uint8_t {
        Status = 1,
        Versions = 2,
        SectorStart = 3,
        SectorReport = 4,
        DiceSectorStep1 = 5,
        DiceSectorStep2 = 6,
        SectorWrite = 7,
        AreaEnd = 8, ///< a short change message
        AreaEndReply = 9,
        Updater = 10, ///< its first body byte a Request; also the start request's answer
    };
    /// What an Updater message asks.
    enum class Request : std::uint8_t { Start = 1, Restart = 2 };
    /// The code byte of the bulk messages: each request and its reply.
    enum class Bulk : std::uint8_t {
        AreaHeader = 1,
        AreaHeaderReply = 2,
        AllAreaHeaders = 3,
        AllAreaHeadersReply = 4,
        Block = 5,
        BlockReply = 6,
    };
};

} // namespace px::protocol
