// Random bytes as a unit's port data for the message handler: it must route whatever arrives to
// the plug-in and its observers without failing. The plug-in is the real one, loaded from the
// folder named by PX_PLUGIN_DIR (build/bin by default, beside this harness's folder).

#include "AsyncHandler.h"
#include "OfflineMessageHandler.h"
#include "PluginLibrary.h"

#include "api/IModelPlugin.h"
#include "protocol/MessageCodes.h"
#include "protocol/ModelConfig.h"
#include "protocol/WireFormat.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

namespace {

// Takes every report, checking what a report may promise.
class Sink final : public IMeterObserver, public IStatusObserver, public IFunctionObserver
{
public:
    void meterLevels(const std::int32_t *entries, std::uint32_t count) override { touch(entries, count); }
    void meterValues(const std::int32_t *entries, std::uint32_t count) override { touch(entries, count); }
    void hdmiInformation(const std::uint8_t *bytes, std::uint32_t count) override
    {
        // Adding up the bytes forces each one to be read, so a count that is larger than its
        // buffer turns into a bad read that a sanitizer can report.
        for (std::uint32_t i = 0; i < count; ++i)
            sum += bytes[i];
    }
    void modelIdRequest(std::uint16_t value) override { sum += value; }
    void functionResult(int which, std::int32_t) override
    {
        // Only results 0, 1 and 2 are expected; aborting makes the fuzzer record the input as a
        // failure.
        if (which < 0 || which > 2)
            std::abort();
    }
    long sum = 0;

private:
    void touch(const std::int32_t *entries, std::uint32_t count)
    {
        for (std::uint32_t i = 0; i < count; ++i)
            sum += entries[i];
    }
};

px::driver::IModelPlugin *plugin()
{
    // Loaded on the first call and kept for the whole process, while each call creates a new
    // object. The default folder comes from applicationDirPath(), so the application object has to
    // exist before the first call.
    static std::shared_ptr<px::driver::PluginLibrary> library = [] {
        QString folder = qEnvironmentVariable("PX_PLUGIN_DIR");
        if (folder.isEmpty())
            folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        return std::shared_ptr<px::driver::PluginLibrary>(
            px::driver::PluginLibrary::load(QDir(folder).filePath(QStringLiteral("pxmodel.so"))));
    }();
    // Without the plug-in each input would test nothing, so the run stops at once.
    if (!library)
        std::abort();
    return library->createObject();
}

// Half of the inputs become frames of the unit's report codes, so that routing is reached.
QByteArray stream(const std::uint8_t *data, std::size_t size)
{
    using namespace px::protocol;
    // The top bit of the first byte picks the form: 0x7F passes the input on raw, that byte
    // included, and 0x80 starts the framed form, which uses the byte up.
    if (size == 0 || !(data[0] & 0x80))
        return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    static const std::uint16_t reports[] = {512, 513, 514, 516, 518, 519, 520, 522, 524, 525, 526, 527, 535, 536};
    QByteArray bytes;
    std::size_t at = 1;
    // Each frame takes three bytes for code, argument count and data length. The position never
    // passes size, so the unsigned subtraction cannot wrap.
    while (size - at >= 3) {
        Message message;
        // Any byte maps to a listed code: 16 % 14 is 2, which picks 514.
        message.code = reports[data[at] % std::size(reports)];
        const std::size_t arguments = data[at + 1] % 5;
        const std::size_t length = data[at + 2];
        at += 3;
        // Two bytes, low one first, form a signed number that is then shifted by 256: FF FF is −1
        // and becomes 255.
        for (std::size_t i = 0; i < arguments && size - at >= 2; ++i, at += 2)
            message.arguments.push_back(std::int32_t(std::int16_t(data[at] | (data[at + 1] << 8))) + 0x100);
        // A length beyond the end of the input is cut to what is left.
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
    // QCoreApplication keeps referring to argc and argv, so they are static like the application,
    // which is created once for all inputs.
    static int argc = 1;
    static char name[] = "fuzz_asynchandler";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    px::driver::IModelPlugin *object = plugin();
    px::driver::OfflineMessageHandler offline(px::protocol::kProductIdPX01);
    object->attachMessageHandler(&offline);
    Sink sink;
    int versions = 0, images = 0;
    {
        // The inner scope ends the handler before the plug-in object below is detached and
        // released.
        AsyncHandler handler(object, nullptr,
                             AsyncHandler::Callbacks{[&images] { ++images; },
                                                     [&versions](const QByteArray &) { ++versions; }, {}});
        handler.addMeterObserver(&sink);
        handler.addStatusObserver(&sink);
        handler.addFunctionObserver(&sink);
        const QByteArray bytes = stream(data, size);
        // The last byte sets the piece size, 1 to 61, so that frames arrive split at varying
        // places: 255 % 61 is 11, giving pieces of 12 bytes. An empty input has no last byte to
        // read.
        const qsizetype slice = size ? 1 + data[size - 1] % 61 : 1;
        for (qsizetype at = 0; at < bytes.size(); at += slice)
            handler.receive(bytes.mid(at, slice));
    }
    // Takes the pointer to the local offline handler out of the object before that handler goes
    // out of scope.
    object->attachMessageHandler(nullptr);
    object->release();
    return 0;
}
