// Random bytes from the computer to a virtual unit: its frame parser and command handler must take
// anything without failing, and keep answering.

#include "VirtualUnit.h"

#include "protocol/MessageCodes.h"

#include <QCoreApplication>

namespace {

// Random bytes rarely form a frame with a valid checksum, so inputs with the high bit set in their
// first byte are read as a sequence of commands: code (2 bytes, folded onto the commands), argument
// count, arguments, data length, data.
QByteArray stream(const std::uint8_t *data, std::size_t size)
{
    using namespace px::protocol;
    if (size == 0 || !(data[0] & 0x80))
        return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray bytes;
    std::size_t at = 1;
    while (size - at >= 4) {
        Message message;
        message.code = std::uint16_t(256 + (data[at] | (data[at + 1] << 8)) % 35);
        const std::size_t arguments = data[at + 2] % 5;
        const std::size_t length = data[at + 3];
        at += 4;
        for (std::size_t i = 0; i < arguments && size - at >= 4; ++i, at += 4)
            message.arguments.push_back(std::int32_t(data[at] | (data[at + 1] << 8) | (data[at + 2] << 16)
                                                     | (std::uint32_t(data[at + 3]) << 24)));
        const std::size_t take = std::min(length, size - at);
        message.data.assign(data + at, data + at + take);
        at += take;
        const std::vector<std::uint8_t> frame = WireFormat::encode(message);
        bytes.append(reinterpret_cast<const char *>(frame.data()), qsizetype(frame.size()));
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_virtualunit";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    px::sim::UnitOptions options;
    options.model = (size && (data[0] & 1)) ? px::protocol::Model::PX02 : px::protocol::Model::PX01;
    options.firmware = "BOOT    V1.00   MAIN    V1.50.6 ";
    px::sim::VirtualUnit unit(options);
    int replies = 0;
    QObject::connect(&unit, &px::sim::VirtualUnit::frameOut, [&replies](int, const QByteArray &) { ++replies; });
    unit.openConnection(1);
    const QByteArray bytes = stream(data, size);
    // In deliveries of varying size, as a pipe hands them over.
    const qsizetype slice = size ? 1 + data[size - 1] % 97 : 1;
    for (qsizetype at = 0; at < bytes.size(); at += slice)
        unit.receive(1, bytes.mid(at, slice));
    // Whatever came before, the unit still answers.
    const int before = replies;
    const std::vector<std::uint8_t> request = px::protocol::WireFormat::encode({px::protocol::code::kRequestModelId, {}, {}});
    unit.receive(1, QByteArray(reinterpret_cast<const char *>(request.data()), qsizetype(request.size())));
    if (replies == before)
        std::abort();
    return 0;
}
