// px-params: loads the model plug-in through its entry points and prints the parameter table it
// serves for a model, as resolved through its spec tables.
//
//   px-params [--model PX01|PX02] [--plugin FILE]    one model as a plain table
//   px-params --markdown [--plugin FILE]              both models as docs/parameters.md

#include "OfflineMessageHandler.h"
#include "PluginLibrary.h"
#include "api/IMessageHandler.h"
#include "api/IModelPlugin.h"
#include "api/ISpecTables.h"
#include "protocol/ModelConfig.h"
#include "protocol/ParameterTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <optional>

using namespace px::driver;
using px::protocol::Model;
using px::protocol::ParameterTable;

namespace {

// One parameter as a plug-in object resolves it.
struct Resolved
{
    int element = -1;
    int channels = 0;
    int subs = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t defaultValue = 0;
    QString minimumText, defaultText, maximumText;
    bool text = false;
};

QString displayOf(IModelPlugin *object, std::uint16_t element, std::int32_t value)
{
    char buffer[256];
    return succeeded(object->valueToText(element, 0, value, buffer, sizeof buffer)) ? QString::fromUtf8(buffer)
                                                                                     : QString();
}

std::map<int, Resolved> resolve(const PluginLibrary &library, Model model, QString *error)
{
    std::map<int, Resolved> table;
    IModelPlugin *object = library.createObject();
    if (!object) {
        *error = QStringLiteral("the plug-in made no object");
        return table;
    }
    OfflineMessageHandler handler(px::protocol::productIdOf(model));
    ISpecTables *tables = nullptr;
    if (failed(object->attachMessageHandler(&handler))
        || failed(object->queryInterface(kIidSpecTables, reinterpret_cast<void **>(&tables)))) {
        *error = QStringLiteral("the plug-in does not serve %1").arg(QLatin1String(px::protocol::modelName(model)));
        object->release();
        return table;
    }
    for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
        std::int32_t index = 0;
        std::int16_t base = 0;
        std::uint16_t channels = 0;
        Resolved entry;
        if (succeeded(tables->findParameter(ParameterTable::parameter(i).tag, &index))
            && succeeded(tables->parameterAddress(index, &base, &channels))) {
            const auto element = std::uint16_t(base);
            entry.element = base;
            entry.channels = channels;
            entry.subs = object->subCount(element);
            entry.text = object->elementKind(element) == kElementText;
            object->range(element, 0, &entry.minimum, &entry.maximum);
            object->defaultValue(element, 0, &entry.defaultValue);
            if (!entry.text) {
                entry.minimumText = displayOf(object, element, entry.minimum);
                entry.defaultText = displayOf(object, element, entry.defaultValue);
                entry.maximumText = displayOf(object, element, entry.maximum);
            }
        }
        table.emplace(i, entry);
    }
    tables->release();
    object->attachMessageHandler(nullptr);
    object->release();
    return table;
}

QString categoryName(px::protocol::Category category)
{
    switch (category) {
    case px::protocol::kMicInput:
        return QStringLiteral("mic input");
    case px::protocol::kMicEffect:
        return QStringLiteral("mic effect");
    case px::protocol::kGameEffect:
        return QStringLiteral("game effect");
    case px::protocol::kMonitor:
        return QStringLiteral("monitor");
    case px::protocol::kStreaming:
        return QStringLiteral("streaming");
    case px::protocol::kState:
        return QStringLiteral("state");
    case px::protocol::kSystem:
        break;
    }
    return QStringLiteral("system");
}

QString blockName(px::protocol::Block block)
{
    switch (block) {
    case px::protocol::Block::MicEq:
        return QStringLiteral("mic EQ");
    case px::protocol::Block::PresetVoice:
        return QStringLiteral("preset voice");
    case px::protocol::Block::GameEffect:
        return QStringLiteral("game effect");
    case px::protocol::Block::MonitorEq:
        return QStringLiteral("monitor EQ");
    case px::protocol::Block::None:
        break;
    }
    return {};
}

QString displayColumn(const Resolved &entry)
{
    if (entry.element < 0)
        return QStringLiteral("—");
    if (entry.text)
        return QStringLiteral("record (kind, name)");
    return entry.minimumText + QStringLiteral(" / ") + entry.defaultText + QStringLiteral(" / ") + entry.maximumText;
}

void printPlain(QTextStream &out, Model model, const std::map<int, Resolved> &table)
{
    out << "Parameters of the " << px::protocol::modelName(model) << " (index, tag, element, channels, subs, "
        << "range, default, display of minimum / default / maximum)\n";
    for (const auto &[index, entry] : table) {
        const char *tag = ParameterTable::parameter(index).tag;
        if (entry.element < 0) {
            out << QStringLiteral("%1  %2  absent\n").arg(index, 3).arg(QLatin1String(tag), -28);
            continue;
        }
        out << QStringLiteral("%1  %2  0x%3  %4  %5  %6..%7  %8  %9\n")
                   .arg(index, 3)
                   .arg(QLatin1String(tag), -28)
                   .arg(entry.element, 4, 16, QLatin1Char('0'))
                   .arg(entry.channels)
                   .arg(entry.subs)
                   .arg(entry.minimum)
                   .arg(entry.maximum)
                   .arg(entry.defaultValue)
                   .arg(displayColumn(entry));
    }
}

void printMarkdown(QTextStream &out, const std::map<int, Resolved> &px01, const std::map<int, Resolved> &px02)
{
    out << "# Parameters\n\n"
           "Generated by `px-params --markdown` from the parameter table that the model plug-in and the\n"
           "virtual mixer share (driver/protocol/ParameterTable.cpp); do not edit by hand. Regenerate with\n"
           "`cmake --build build --target parameters-doc`.\n\n"
           "Every parameter has one channel at its element. Raw values are integer steps; the display\n"
           "column shows the display texts of the minimum, the default and the maximum (plain numbers in\n"
           "the unit, or entry names). Subs are the sub-values per model: voice-changer blocks, game-effect\n"
           "slots or preset-name records; \"—\" means the model lacks the parameter. The category is the\n"
           "bit of the dirty flags, save, discard and check-dirty; the block is the preset block the\n"
           "parameter travels in.\n\n"
           "| Index | Tag | Element | Subs PX01 | Subs PX02 | Raw range | Default | Display (min / default / max) | Unit | Category | Block |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto &[index, one] : px01) {
        const Resolved &two = px02.at(index);
        const Resolved &any = one.element >= 0 ? one : two;
        const auto &spec = ParameterTable::parameter(index);
        const auto subs = [](const Resolved &entry) {
            return entry.element < 0 ? QStringLiteral("—") : QString::number(entry.subs);
        };
        out << "| " << index << " | `" << spec.tag << "` | "
            << QStringLiteral("0x%1").arg(any.element, 4, 16, QLatin1Char('0')) << " | " << subs(one) << " | "
            << subs(two) << " | " << any.minimum << " … " << any.maximum << " | " << any.defaultValue << " | "
            << displayColumn(any) << " | " << spec.unit << " | " << categoryName(spec.category) << " | "
            << blockName(spec.block) << " |\n";
    }
    out << "\n## Meters\n\n"
           "| Meter | Channels | PX01 | PX02 |\n|---|---|---|---|\n";
    for (int i = 0; i < ParameterTable::kMeterCount; ++i) {
        const auto &meter = ParameterTable::meter(i);
        out << "| `" << meter.name << "` | " << meter.channels << " | "
            << ((meter.models & px::protocol::kPX01) ? "yes" : "—") << " | "
            << ((meter.models & px::protocol::kPX02) ? "yes" : "—") << " |\n";
    }
    out << "\n## Number spec rows\n\n| Row | Key | PX01 | PX02 |\n|---|---|---|---|\n";
    const auto numbers = [](Model model, int row) {
        QStringList values;
        for (std::uint16_t value : ParameterTable::numberSpec(model, row))
            values << QString::number(value);
        return values.join(QStringLiteral(", "));
    };
    for (int row = 0; row < ParameterTable::kNumberSpecCount; ++row)
        out << "| " << row << " | `" << ParameterTable::numberSpecKey(row) << "` | " << numbers(Model::PX01, row)
            << " | " << numbers(Model::PX02, row) << " |\n";
    out << "\n## String spec rows\n\n| Row | Key | PX01 | PX02 |\n|---|---|---|---|\n";
    const auto strings = [](Model model, int row) {
        QStringList values;
        for (const std::string &value : ParameterTable::stringSpec(model, row))
            values << QStringLiteral("\"%1\"").arg(QString::fromStdString(value));
        return values.join(QStringLiteral(", "));
    };
    for (int row = 0; row < ParameterTable::kStringSpecCount; ++row)
        out << "| " << row << " | `" << ParameterTable::stringSpecKey(row) << "` | " << strings(Model::PX01, row)
            << " | " << strings(Model::PX02, row) << " |\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the parameter table the model plug-in serves."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("model"), QStringLiteral("PX01 or PX02."), QStringLiteral("model"),
                      QStringLiteral("PX01")});
    parser.addOption({QStringLiteral("plugin"), QStringLiteral("The plug-in library."), QStringLiteral("file"),
                      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pxmodel.so"))});
    parser.addOption({QStringLiteral("markdown"), QStringLiteral("Both models as the parameters document.")});
    parser.process(app);

    QTextStream err(stderr);
    QString error;
    const auto library = PluginLibrary::load(parser.value(QStringLiteral("plugin")), &error);
    if (!library) {
        err << "px-params: " << error << "\n";
        return 1;
    }
    QTextStream out(stdout);
    if (parser.isSet(QStringLiteral("markdown"))) {
        const auto px01 = resolve(*library, Model::PX01, &error);
        const auto px02 = resolve(*library, Model::PX02, &error);
        if (!error.isEmpty()) {
            err << "px-params: " << error << "\n";
            return 1;
        }
        printMarkdown(out, px01, px02);
        return 0;
    }
    const QString name = parser.value(QStringLiteral("model")).toUpper();
    if (name != QLatin1String("PX01") && name != QLatin1String("PX02")) {
        err << "px-params: unknown model " << name << "\n";
        return 1;
    }
    const Model model = name == QLatin1String("PX01") ? Model::PX01 : Model::PX02;
    const auto table = resolve(*library, model, &error);
    if (!error.isEmpty()) {
        err << "px-params: " << error << "\n";
        return 1;
    }
    printPlain(out, model, table);
    return 0;
}
