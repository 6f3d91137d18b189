// px-presetgen: makes the preset files the application ships from readable descriptions. Each
// preset's values are set on a model plug-in object by their display texts, and the object's own
// block serializer gives the payload, so that the files hold exactly what a unit would produce.
//
//   px-presetgen --maker-out DIR --app-out DIR [--plugin FILE] [--firmware V] [--app-version V]
//                [--stamp FILE] DESCRIPTION.json...
//
// A description names the category label, the preset-name record of its block, and the presets:
//   {"label": "MIC INPUT", "nameRecord": "mic_eq_name",
//    "presets": [{"name": "Headset Mic.", "kind": "maker", "values": {"mic_eq_hi_g": "2.0"}}]}
// Maker presets go to the maker tree, user starters to the application's own presets; both below
// their category folder, named by a UUID made from label and name so that they keep it across builds.
// A description sets the older EQ bands only: their curve is carried onto the V2 bands that the
// EQ screens edit (EqCurveCopy), unless the description names a V2 parameter itself.

#include "DeviceContext.h"
#include "EqCurveCopy.h"
#include "GmMBDF.h"
#include "GmPreset.h"
#include "OfflineMessageHandler.h"
#include "PluginLibrary.h"
#include "api/IModelPlugin.h"
#include "api/ISpecTables.h"
#include "api/TaskMemory.h"
#include "protocol/ModelConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QUuid>

#include <stdexcept>

using namespace px::driver;

namespace {

// Names the generated presets' UUIDs (version 5, from label and name).
const QUuid kNamespace(QStringLiteral("{6f3c2a51-0d7e-4b8a-9c41-2e5d8b7a9f10}"));

struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// One plug-in object for one preset: the values it starts with are the unit's defaults.
class PresetObject
{
public:
    PresetObject(const PluginLibrary &library, OfflineMessageHandler &handler)
    {
        m_object = library.createObject();
        if (!m_object || failed(m_object->attachMessageHandler(&handler))
            || failed(m_object->queryInterface(kIidSpecTables, reinterpret_cast<void **>(&m_tables))))
            throw Failure("the plug-in made no usable object");
    }
    ~PresetObject()
    {
        if (m_tables)
            m_tables->release();
        if (m_object) {
            m_object->attachMessageHandler(nullptr);
            m_object->release();
        }
    }
    PresetObject(const PresetObject &) = delete;
    PresetObject &operator=(const PresetObject &) = delete;

    std::uint16_t element(const QString &tag) const
    {
        std::int32_t index = 0;
        std::int16_t base = 0;
        std::uint16_t channels = 0;
        if (failed(m_tables->findParameter(tag.toUtf8().constData(), &index))
            || failed(m_tables->parameterAddress(index, &base, &channels)) || base < 0)
            throw Failure("unknown parameter " + tag.toStdString());
        return std::uint16_t(base);
    }

    void set(const QString &tag, const QString &text)
    {
        const std::uint16_t at = element(tag);
        std::int32_t value = 0;
        if (failed(m_object->textToValue(at, 0, text.toUtf8().constData(), &value)))
            throw Failure("\"" + text.toStdString() + "\" is no value of " + tag.toStdString());
        setRaw(tag, value);
    }

    void setRaw(const QString &tag, std::int32_t value)
    {
        if (failed(m_object->write(element(tag), 0, value, 0, 0, false)))
            throw Failure("cannot set " + tag.toStdString());
    }

    std::int32_t raw(const QString &tag) const
    {
        std::int32_t value = 0;
        if (failed(m_object->read(element(tag), 0, &value, 0)))
            throw Failure("cannot read " + tag.toStdString());
        return value;
    }

    // The record as the unit keeps it: the kind byte, then the name.
    void setNameRecord(const QString &tag, int kind, const QByteArray &name)
    {
        const std::uint16_t at = element(tag);
        const QByteArray record = char(kind) + name;
        for (int position = 0; position < record.size(); ++position) {
            if (failed(m_object->write(at, 0, quint8(record[position]), std::uint16_t(position), 0, false)))
                throw Failure("cannot set " + tag.toStdString());
        }
    }

    QByteArray block(const QString &label)
    {
        std::uint8_t *buffer = nullptr;
        std::uint32_t length = 0;
        PxResult result = kFail;
        if (label == QLatin1String("MIC INPUT"))
            result = m_object->readMicEqBlock(&buffer, &length);
        else if (label == QLatin1String("MIC EFFECT"))
            result = m_object->readPresetVoiceBlock(&buffer, &length, 0);
        else if (label == QLatin1String("GAME EFFECT"))
            result = m_object->readGameEffectBlock(&buffer, &length, 0);
        else if (label == QLatin1String("MONITOR EQ"))
            result = m_object->readMonitorEqBlock(&buffer, &length);
        const QByteArray bytes = succeeded(result) ? QByteArray(reinterpret_cast<const char *>(buffer), length)
                                                   : QByteArray();
        pxTaskMemFree(buffer);
        if (bytes.isEmpty())
            throw Failure("the plug-in gave no block for " + label.toStdString());
        return bytes;
    }

private:
    IModelPlugin *m_object = nullptr;
    ISpecTables *m_tables = nullptr;
};

QJsonObject readDescription(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("cannot read " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        throw Failure(path.toStdString() + ": " + error.errorString().toStdString());
    return document.object();
}

// Clears the category folder of earlier builds' presets, so that a preset taken out of a
// description goes too.
void clearFolder(const QString &folder)
{
    QDir dir(folder);
    for (const QString &file : dir.entryList({QStringLiteral("*.pxpreset")}, QDir::Files))
        dir.remove(file);
    if (!QDir().mkpath(folder))
        throw Failure("cannot make " + folder.toStdString());
}

int generate(const PluginLibrary &library, const QStringList &descriptions, const QString &makerOut,
             const QString &appOut)
{
    OfflineMessageHandler handler(px::protocol::kProductIdPX01);
    int written = 0;
    for (const QString &path : descriptions) {
        const QJsonObject description = readDescription(path);
        const QString label = description.value(QStringLiteral("label")).toString();
        const QString category = GmPreset::categoryFolderOf(label);
        if (category.isEmpty())
            throw Failure(path.toStdString() + ": unknown label " + label.toStdString());
        const QString makerFolder = makerOut + GmPreset::kPresetTree + category;
        const QString appFolder = appOut + category;
        clearFolder(makerFolder);
        clearFolder(appFolder);
        for (const QJsonValue item : description.value(QStringLiteral("presets")).toArray()) {
            const QJsonObject preset = item.toObject();
            const QString name = preset.value(QStringLiteral("name")).toString();
            const QString kindText = preset.value(QStringLiteral("kind")).toString();
            if (name.isEmpty() || name.toUtf8().size() > GmPreset::kMaxFriendlyNameBytes)
                throw Failure(path.toStdString() + ": a preset needs a name of 1 to 127 bytes");
            if (kindText != QLatin1String("maker") && kindText != QLatin1String("user"))
                throw Failure(name.toStdString() + ": kind is \"maker\" or \"user\"");
            const int kind = kindText == QLatin1String("maker") ? GmPreset::Vender + 1 : GmPreset::User + 1;

            PresetObject object(library, handler);
            const QJsonObject values = preset.value(QStringLiteral("values")).toObject();
            for (auto it = values.begin(); it != values.end(); ++it)
                object.set(it.key(), it.value().toString());
            EqCurveCopy::apply(
                values.keys(), [&object](const QString &tag) { return object.raw(tag); },
                [&object, &values](const QString &tag, std::int32_t raw) {
                    if (!values.contains(tag))
                        object.setRaw(tag, raw);
                });
            object.setNameRecord(description.value(QStringLiteral("nameRecord")).toString(), kind, name.toUtf8());

            const QString uuid = QUuid::createUuidV5(kNamespace, label + QLatin1Char('/') + name).toString(QUuid::WithoutBraces);
            const QString file = (kind == GmPreset::Vender + 1 ? makerFolder : appFolder) + QLatin1Char('/') + uuid
                + QStringLiteral(".pxpreset");
            if (!GmMBDF::writePresetFile(file, name, label, object.block(label), kind))
                throw Failure("cannot write " + file.toStdString());
            ++written;
        }
    }
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the shipped preset files from their descriptions."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("plugin"), QStringLiteral("The plug-in library."), QStringLiteral("file"),
                      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pxmodel.so"))});
    parser.addOption({QStringLiteral("maker-out"), QStringLiteral("Root of the maker tree."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("app-out"), QStringLiteral("The application's preset folder."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("firmware"), QStringLiteral("Main firmware the presets were made on."),
                      QStringLiteral("version"), QStringLiteral("V1.50.6")});
    parser.addOption({QStringLiteral("app-version"), QStringLiteral("Version of the writing application."),
                      QStringLiteral("version"), QCoreApplication::applicationVersion()});
    parser.addOption({QStringLiteral("stamp"), QStringLiteral("Touched when everything was written."), QStringLiteral("file")});
    parser.addPositionalArgument(QStringLiteral("descriptions"), QStringLiteral("Preset descriptions (JSON)."));
    parser.process(app);

    QTextStream err(stderr);
    const QString makerOut = parser.value(QStringLiteral("maker-out"));
    const QString appOut = parser.value(QStringLiteral("app-out"));
    if (makerOut.isEmpty() || appOut.isEmpty() || parser.positionalArguments().isEmpty()) {
        err << "px-presetgen: --maker-out, --app-out and at least one description are needed\n";
        return 2;
    }
    QString error;
    const auto library = PluginLibrary::load(parser.value(QStringLiteral("plugin")), &error);
    if (!library) {
        err << "px-presetgen: " << error << "\n";
        return 1;
    }
    // The writer takes its versions from the device model; here they come from the command line.
    DeviceContext::Snapshot context;
    context.firmware[1] = parser.value(QStringLiteral("firmware"));
    context.productId = px::protocol::kProductIdPX01;
    context.applicationVersion = parser.value(QStringLiteral("app-version"));
    DeviceContext::setProvider([context] { return context; });
    try {
        const int written = generate(*library, parser.positionalArguments(), makerOut, appOut);
        if (parser.isSet(QStringLiteral("stamp"))) {
            QFile stamp(parser.value(QStringLiteral("stamp")));
            if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) || stamp.write(QByteArray::number(written)) < 0)
                throw Failure("cannot write the stamp");
        }
    } catch (const Failure &failure) {
        err << "px-presetgen: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
