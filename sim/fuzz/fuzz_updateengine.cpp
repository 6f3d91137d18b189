// Random update commands to a virtual unit's updater: it must take any message, in any order, and
// still answer a version request afterwards.

#include "UpdateEngine.h"

#include "protocol/SysEx.h"
#include "protocol/UpdateImage.h"

#include <cstdlib>

using px::protocol::SysEx;
using px::protocol::UpdateImage;

namespace {

QByteArray bytesOf(const SysEx::Bytes &message)
{
    return QByteArray(reinterpret_cast<const char *>(message.data()), qsizetype(message.size()));
}

// A real area header, so that random sector and block commands reach the deeper checks.
SysEx::Bytes areaHeaderMessage()
{
    UpdateImage::Area area;
    area.model = "PX01";
    area.kind = "MAIN";
    area.version = "V1.50.7";
    area.blockSize = 16;
    for (std::uint16_t n = 0; n < 2; ++n) {
        UpdateImage::Sector sector;
        sector.number = n;
        sector.length = 40;
        sector.data.assign(40, std::uint8_t(n));
        area.sectors.push_back(sector);
    }
    const std::vector<std::uint8_t> header = UpdateImage::encodeHeader(area);
    SysEx::Bytes body;
    SysEx::putData(body, header.data(), header.size());
    return SysEx::bulkMessage(1, body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    px::sim::UpdateEngine engine("BOOT    V1.00   MAIN    V1.50.6 ");
    int replies = 0;
    QObject::connect(&engine, &px::sim::UpdateEngine::messageOut, [&replies](int, const QByteArray &) { ++replies; });
    engine.receive(1, bytesOf(SysEx::shortMessage(SysEx::kShortRequest, 10, {1}))); // into the updater
    if (size && (data[0] & 0x80))
        engine.receive(1, bytesOf(areaHeaderMessage()));
    // Each command: form and code, body length, body (7-bit).
    std::size_t at = 1;
    while (size - std::min(size, at) >= 2) {
        const std::uint8_t kind = data[at];
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        SysEx::Bytes body;
        for (std::size_t i = 0; i < length; ++i)
            body.push_back(data[at + 2 + i] & 0x7F);
        at += 2 + length;
        const std::uint8_t code = kind & 0x0F;
        engine.receive(1, bytesOf(kind & 0x80 ? SysEx::bulkMessage(code, body)
                                              : SysEx::shortMessage(kind & 0x40 ? SysEx::kShortChange : SysEx::kShortRequest,
                                                                    code, body)));
    }
    // Raw bytes too, as one message.
    engine.receive(1, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const int before = replies;
    engine.receive(1, bytesOf(SysEx::shortMessage(SysEx::kShortRequest, 2)));
    if (replies == before)
        std::abort();
    return 0;
}
