// px-udfgen: builds a firmware update file from a readable description, or prints the area table
// of an update file.
//
//   px-udfgen --output FILE DESCRIPTION.json     build
//   px-udfgen --print FILE                       check and print the areas
//
// A description names the file's model and format version and its areas: kind, name, version,
// area time value, first sector number, sector count, sector length and the two sector time
// values. Sector contents are deterministic filler (the controller never interprets them), so
// the same description always gives the same file.

#include "UFAreaData.h"
#include "UFCommon.h"
#include "UFData.h"
#include "UFSector.h"
#include "UpdateFile.h"
#include "protocol/UpdateImage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

using px::protocol::UpdateImage;

namespace {

// xorshift32, seeded per sector so that every sector's filler is fixed by where it goes.
std::vector<std::uint8_t> filler(const std::string &model, std::size_t area, std::uint16_t sector, std::uint32_t length)
{
    // The seed is the 32-bit FNV-1a hash of a text such as "PX01:0:16": model, area index and
    // sector number. The colons keep area 1, sector 23 apart from area 12, sector 3.
    std::uint32_t state = 2166136261u;
    for (const char c : model + ":" + std::to_string(area) + ":" + std::to_string(sector))
        state = (state ^ std::uint8_t(c)) * 16777619u;
    // Xorshift never leaves state 0, which would make every byte of the sector zero.
    if (state == 0)
        state = 1;
    std::vector<std::uint8_t> data(length);
    for (std::uint8_t &byte : data) {
        // The three shifts and their order fix the sequence; changing any of them changes the
        // contents of the files built from existing descriptions.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // One generator step gives one byte, the top eight bits of the state. A longer sector
        // therefore begins with the same bytes as a shorter one with the same seed.
        byte = std::uint8_t(state >> 24);
    }
    return data;
}

// Fills `file` from the parsed description and stops at the first area that does not pass, with
// the reason in `error`. Areas before it have already been added by then, so `file` is only to be
// used when this returns true. A missing `areas` list counts as an empty one and passes.
bool describe(const QJsonObject &description, UpdateImage::File &file, QString *error)
{
    file.formatVersion = description.value(QStringLiteral("formatVersion")).toString(QStringLiteral("V1.00")).toStdString();
    // One model serves the whole file. It is copied into each area and also enters the filler's
    // seed, so the same areas under another model name get other contents.
    const std::string model = description.value(QStringLiteral("model")).toString().toStdString();
    const QJsonArray areas = description.value(QStringLiteral("areas")).toArray();
    for (qsizetype i = 0; i < areas.size(); ++i) {
        const QJsonObject entry = areas[i].toObject();
        UpdateImage::Area area;
        area.model = model;
        area.kind = entry.value(QStringLiteral("kind")).toString().toStdString();
        area.name = entry.value(QStringLiteral("name")).toString().toStdString();
        area.secondName = entry.value(QStringLiteral("secondName")).toString().toStdString();
        area.version = entry.value(QStringLiteral("version")).toString().toStdString();
        area.blockSize = std::uint32_t(entry.value(QStringLiteral("blockSize")).toInt(256));
        area.timeValue = std::uint16_t(entry.value(QStringLiteral("timeValue")).toInt());
        // The default of -1 makes a missing or non-numeric value fail the range check below,
        // instead of passing as a real 0.
        const int first = entry.value(QStringLiteral("firstSector")).toInt(-1);
        const int count = entry.value(QStringLiteral("sectors")).toInt(-1);
        const int length = entry.value(QStringLiteral("sectorLength")).toInt(-1);
        const QJsonArray times = entry.value(QStringLiteral("times")).toArray();
        // Sector numbers have 16 bits, so the last one, first + count - 1, may be at most 65535:
        // firstSector 65535 passes with one sector and fails with two. Names and versions may be
        // missing; they are then empty.
        if (area.kind.empty() || first < 0 || count < 1 || first + count > 0x10000 || length < 1 || times.size() != 2
            || area.blockSize == 0) {
            *error = QStringLiteral("area %1 needs kind, firstSector, sectors, sectorLength and two times").arg(i + 1);
            return false;
        }
        // Sectors are numbered without gaps: firstSector 16 with three sectors gives 16, 17 and
        // 18. They share the area's length and its two times, and differ in number and filler.
        for (int n = 0; n < count; ++n) {
            UpdateImage::Sector sector;
            sector.number = std::uint16_t(first + n);
            sector.firstTime = std::uint16_t(times[0].toInt());
            sector.secondTime = std::uint16_t(times[1].toInt());
            sector.length = std::uint32_t(length);
            // The area counts by its position in the list, from 0, so moving an area within the
            // description changes its filler.
            sector.data = filler(model, std::size_t(i), sector.number, sector.length);
            area.sectors.push_back(std::move(sector));
        }
        file.areas.push_back(std::move(area));
    }
    return true;
}

// Reads the description, encodes it and writes the result only if it differs from what is there.
// Returns 0 when the output is up to date or newly written, and 1 after a message when reading,
// describing or writing fails.
int build(const QString &descriptionPath, const QString &output, QTextStream &err)
{
    QFile in(descriptionPath);
    if (!in.open(QIODevice::ReadOnly)) {
        err << "px-udfgen: cannot read " << descriptionPath << "\n";
        return 1;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &parseError);
    UpdateImage::File file;
    // Starts with the parser's message; describe() replaces it with its own when an area is at
    // fault.
    QString error = parseError.errorString();
    if (!document.isObject() || !describe(document.object(), file, &error)) {
        err << "px-udfgen: " << descriptionPath << ": " << error << "\n";
        return 1;
    }
    const std::vector<std::uint8_t> bytes = UpdateImage::encode(file);
    // An unchanged file is left alone, so that nothing built from it is built again.
    QFile existing(output);
    // A missing output fails to open here and goes on to be written. fromRawData() wraps the
    // encoded bytes without copying them, which works because `bytes` outlives the comparison.
    if (existing.open(QIODevice::ReadOnly)
        && existing.readAll() == QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())))
        return 0;
    // QSaveFile collects the data in a temporary file and puts it in place of the output on
    // commit(), so a failed write leaves the earlier file as it was.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) < 0
        || !out.commit()) {
        err << "px-udfgen: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}

int print(const QString &path, QTextStream &out, QTextStream &err)
{
    UpdateFile file;
    if (!file.load(path)) {
        err << "px-udfgen: " << path << " is damaged or no update file\n";
        return 1;
    }
    out << path << ": format " << file.data()->common()->formatVersion() << ", " << file.areaCount() << " areas, "
        << file.bytes().size() << " bytes\n";
    out << "area  kind  name        version   sectors  numbers      length  times     time  checksum\n";
    // Areas are numbered from 1 here, as in the error text of describe().
    int index = 1;
    for (const UFAreaData *area : file.data()->areas()) {
        const QList<UFSector *> &sectors = area->sectors();
        // value() gives null for an index outside the list. An area without sectors thus has both
        // pointers null, and testing `first` covers `last` too; such a row shows blanks and length
        // 0.
        const UFSector *first = sectors.value(0);
        const UFSector *last = sectors.value(sectors.size() - 1);
        // arg() reads "%10" as the tenth placeholder, not as "%1" and a zero. Positive widths
        // align right and negative ones left, to match the heading above; a checksum of 10 prints
        // as 0x0a.
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8  %9  0x%10\n")
                   .arg(index++, 4)
                   .arg(area->kind(), -4)
                   .arg(area->name(), -10)
                   .arg(area->version(), -8)
                   .arg(area->sectorCount(), 7)
                   .arg(first ? QStringLiteral("%1 to %2").arg(first->number()).arg(last->number()) : QString(), -11)
                   .arg(first ? first->length() : 0, 6)
                   .arg(first ? QStringLiteral("%1, %2").arg(first->firstTime()).arg(first->secondTime()) : QString(), -8)
                   .arg(area->timeValue(), 4)
                   .arg(area->checksum(), 2, 16, QLatin1Char('0'));
    }
    return 0;
}

} // namespace

// Picks one of the two modes and passes on its exit code: 0 for success, 1 for a failed build or
// print, 2 for a wrong command line.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds a firmware update file, or prints one's areas."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("output"), QStringLiteral("The update file to build."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("print"), QStringLiteral("Check an update file and print its areas."), QStringLiteral("file")});
    parser.addPositionalArgument(QStringLiteral("description"), QStringLiteral("The file's description (JSON)."));
    // Ends the program itself on --help or an unknown option, so the code below sees only options
    // that were parsed.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // --print is tested first, so it wins when --output is given as well.
    if (parser.isSet(QStringLiteral("print")))
        return print(parser.value(QStringLiteral("print")), out, err);
    if (!parser.isSet(QStringLiteral("output")) || parser.positionalArguments().size() != 1) {
        err << "px-udfgen: --output FILE DESCRIPTION, or --print FILE\n";
        return 2;
    }
    return build(parser.positionalArguments().first(), parser.value(QStringLiteral("output")), err);
}
