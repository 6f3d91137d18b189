/*
 * Filters and compares lists of library entries, and decides which preset files a unit could take.
 * Entries are variant maps read by their "key" and "path" values, and they are passed on as they
 * came. The list helpers look only at those maps, while usable and isUsable open the files and so
 * cost disk reads for each entry. No state is kept between calls.
 */
#include "PresetSectionLists.h"

#include "GmMBDF.h"
#include "protocol/BlockCodec.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcPresetSection, "px.ui.presets")

namespace {

using px::protocol::BlockCodec;
using px::protocol::BlockKind;

// A row's position in kKinds is the effectKind number callers pass, so reordering the table would
// change what each number accepts.
struct Kind
{
    const char *label;
    BlockKind block;
};
// Per effect kind: the category a preset file names and the block it carries.
constexpr Kind kKinds[] = {
    {"MIC INPUT", BlockKind::MicEq},
    {"MIC EFFECT", BlockKind::PresetVoice},
    {"GAME EFFECT", BlockKind::GameEffect},
    {"MONITOR EQ", BlockKind::MonitorEq},
};
// A preset file is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxPresetBytes = 1024 * 1024;

QString keyOf(const QVariant &entry)
{
    return entry.toMap().value(QStringLiteral("key")).toString();
}

// Accepts a QUrl, a "file:" text or an absolute path, and returns an empty string for whatever
// names no local file.
QString localPath(const QVariant &file)
{
    if (file.userType() == QMetaType::QUrl)
        return file.toUrl().isLocalFile() ? file.toUrl().toLocalFile() : QString();
    const QString text = file.toString();
    if (text.startsWith(QLatin1String("file:")))
        return QUrl(text).toLocalFile();
    // Only absolute paths: anything else (another scheme, a relative name) names no folder.
    return QFileInfo(text).isAbsolute() ? text : QString();
}

} // namespace

PresetSectionLists::PresetSectionLists(QObject *parent) : QObject(parent) {}

// Walks the names, not the entries, so the names set the order: entries A, B with names B, X, A
// give B, A. A name without an entry is passed over.
QVariantList PresetSectionLists::offered(const QVariantList &entries, const QStringList &names)
{
    if (names.isEmpty())
        return entries;
    QVariantList list;
    for (const QString &name : names) {
        const int at = indexOfKey(entries, name);
        if (at >= 0)
            list.append(entries.at(at));
    }
    return list;
}

// Compares path and key only, so a difference in type alone still counts as the same order.
bool PresetSectionLists::sameOrder(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QVariantMap left = a.at(i).toMap();
        const QVariantMap right = b.at(i).toMap();
        if (left.value(QStringLiteral("path")).toString() != right.value(QStringLiteral("path")).toString()
            || left.value(QStringLiteral("key")).toString() != right.value(QStringLiteral("key")).toString())
            return false;
    }
    return true;
}

int PresetSectionLists::indexOfKey(const QVariantList &entries, const QString &key)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (keyOf(entries.at(i)) == key)
            return int(i);
    }
    return -1;
}

QStringList PresetSectionLists::keys(const QVariantList &entries)
{
    QStringList names;
    names.reserve(entries.size());
    for (const QVariant &entry : entries)
        names.append(keyOf(entry));
    return names;
}

// Runs the checks from cheap to costly and stops at the first failure. Both the category in the
// file and the kind of its block must match the same kKinds row. An effectKind outside the table
// is refused before the file is touched.
bool PresetSectionLists::isUsable(const QString &path, int effectKind)
{
    if (effectKind < 0 || effectKind >= int(std::size(kKinds)))
        return false;
    const Kind &kind = kKinds[effectKind];
    const QFileInfo info(path);
    QByteArray block;
    // The size is tested before readPresetData, so an oversized file is never read in as a preset.
    if (!info.isFile() || info.size() == 0 || info.size() > kMaxPresetBytes
        || !GmMBDF::isCategory(path, QLatin1String(kind.label)) || !GmMBDF::readPresetData(path, block))
        return false;
    // Points into block, which must stay alive and unchanged until the trial write is done.
    const auto *data = reinterpret_cast<const std::uint8_t *>(block.constData());
    BlockKind found = BlockKind::MicEq;
    if (!BlockCodec::peekKind(data, std::size_t(block.size()), found) || found != kind.block)
        return false;
    // The codec checks the whole block before it applies any of it: a trial on a scratch image
    // tells whether a unit would take it.
    px::protocol::UnitMemory scratch(px::protocol::Model::PX01);
    // The scratch image is local and dropped on return; only the success of the write matters.
    return BlockCodec::write(scratch, kind.block, 0, data, std::size_t(block.size()));
}

// Keeps the order of the entries that pass. The log gets the full path, the returned skipped list
// only the file name. An effectKind outside the table puts every entry in skipped.
QVariantMap PresetSectionLists::usable(const QVariantList &entries, int effectKind)
{
    QVariantList kept;
    QStringList skipped;
    for (const QVariant &entry : entries) {
        const QString path = entry.toMap().value(QStringLiteral("path")).toString();
        if (isUsable(path, effectKind)) {
            kept.append(entry);
        } else {
            qCWarning(lcPresetSection) << "preset file left out of the list, not a whole preset of kind"
                                       << effectKind << ":" << path;
            skipped.append(QFileInfo(path).fileName());
        }
    }
    return {{QStringLiteral("entries"), kept}, {QStringLiteral("skipped"), skipped}};
}

QUrl PresetSectionLists::folderOf(const QVariant &file)
{
    const QString path = localPath(file);
    if (path.isEmpty())
        return {};
    // Works on the path text, so the file need not exist: /data/presets/one gives the link to
    // /data/presets.
    return QUrl::fromLocalFile(QFileInfo(path).absolutePath());
}
