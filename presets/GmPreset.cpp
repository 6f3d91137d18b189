/*
 * Keeps presets as files in category folders and caches nothing between calls: a listing is made
 * by scanning a folder and reading a summary of each file through GmMBDF. Creating a preset takes
 * a settings block from DeviceContext, settles a friendly name against such a listing and writes a
 * file named by a fresh UUID, so the name a user sees lives inside the file. Bulk export is built
 * for a worker thread: it emits a question, sleeps on the shared condition, and continues once
 * another thread has stored its answer with setSkip and setOverWrite and then called wakeApp. Once
 * quitting is flagged, waits end at once.
 */
#include "GmPreset.h"

#include "DeviceContext.h"
#include "GmMBDF.h"
#include "PresetsLog.h"
#include "StandardFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJSEngine>
#include <QJsonObject>
#include <QSaveFile>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <algorithm>

// Tree and category strings each begin with a slash because paths are built by plain
// concatenation: root, then tree, then category. A category without its slash would run into the
// name of the tree folder.
const QString GmPreset::kPresetTree = QStringLiteral("/Korvan/PX/Presets");
const QString GmPreset::kMicInputFolder = QStringLiteral("/01 Mic Input");
const QString GmPreset::kMicEffectFolder = QStringLiteral("/01 Mic Effect");
const QString GmPreset::kGameEffectFolder = QStringLiteral("/01 Game Effect");
const QString GmPreset::kMonitorEqFolder = QStringLiteral("/01 Monitor EQ");

namespace {

const QString kSuffix = QStringLiteral("pxpreset");
// The highest number copyFile tries, so the last candidate for "Rock" is "Rock(98)".
constexpr int kMaxNumberedCopies = 98;
// File names hold 255 bytes; this leaves room for the suffix.
constexpr int kMaxFileNameBytes = 200;

// The stored kind is the enum value plus one, 1 for Vender and 2 for User, which leaves 0 for a
// file whose kind cannot be read.
int kindOf(bool vender)
{
    return vender ? GmPreset::Vender + 1 : GmPreset::User + 1;
}

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// numbered("Rock", 2) gives "Rock(2)". Callers pass the base name each time, so numbers replace
// one another and do not pile up as "Rock(1)(2)".
QString numbered(const QString &name, int n)
{
    return name + QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
}

// A file link as file dialogs give it (a URL, or its text) as a local path.
QString localPathOf(const QVariant &link)
{
    if (link.typeId() == QMetaType::QUrl)
        return link.toUrl().toLocalFile();
    // toLocalFile gives an empty string for anything that is not a file URL, including a bare path
    // without a scheme; copyFileToFolder relies on that to refuse such a link.
    return QUrl(link.toString(), QUrl::TolerantMode).toLocalFile();
}

// The four categories, in the order of the effect and block numbers the views use: the folder,
// the label the files carry, and the block the device model keeps.
struct Category
{
    const QString &folder;
    QString label;
    DeviceContext::PresetBlock block;
};

// The row order is part of the interface: overwritePreset and isEffectPreset index this table with
// a number from their caller, and the four references below are bound by position. Moving a row
// changes what those numbers mean.
const Category kCategories[] = {
    {GmPreset::kMicInputFolder, QStringLiteral("MIC INPUT"), DeviceContext::MicEqBlock},
    {GmPreset::kMicEffectFolder, QStringLiteral("MIC EFFECT"), DeviceContext::PresetVoiceBlock},
    {GmPreset::kGameEffectFolder, QStringLiteral("GAME EFFECT"), DeviceContext::GameEffectBlock},
    {GmPreset::kMonitorEqFolder, QStringLiteral("MONITOR EQ"), DeviceContext::MonitorEqBlock},
};
const Category &kMicInput = kCategories[0];
const Category &kMicEffect = kCategories[1];
const Category &kGameEffect = kCategories[2];
const Category &kMonitorEq = kCategories[3];

// The category a preset is created in, or null.
const Category *creationCategory(int type)
{
    // Only the types without a Vender or User ending, plus the two microphone types, name a
    // category here. PresetType_GameFxUser, for example, serves listings and gives null, while
    // PresetType_GameFx is accepted.
    switch (type) {
    case GmPreset::PresetType_MicFx:
        return &kMicEffect;
    case GmPreset::PresetType_MicInput:
        return &kMicInput;
    case GmPreset::PresetType_GameFx:
        return &kGameEffect;
    case GmPreset::PresetType_Headphone:
        return &kMonitorEq;
    default:
        return nullptr;
    }
}

// The empty check carries a missing tree through to the caller: savingFolder gives an empty path
// when there is no such root, and the save then fails before anything is written.
bool makeFolder(const QString &folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder);
}

// Replaces an existing file with a copy of another in one step, so that a failed copy leaves the
// old file as it was.
bool replaceWithCopy(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and puts it in the target's place only on commit, so
    // the target keeps its old content until the whole copy has been written.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(64 * 1024);
        // An empty read before the end means a read error, and a short write means the target
        // could not take the data. cancelWriting makes the later commit return false, which
        // matters for a write error because the source then still reports no error.
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            break;
        }
    }
    return in.error() == QFileDevice::NoError && out.commit();
}

} // namespace

GmPreset::Roots GmPreset::systemRoots()
{
    using px::platform::StandardFolders;
    // mid(1) drops the leading slash, so the tree is handed over as a relative path. The constant
    // keeps its slash for presetPass, which appends it directly to a root.
    return {StandardFolders::documents(), StandardFolders::commonApplicationData(kPresetTree.mid(1)),
            StandardFolders::starterPresets()};
}

// Without an application object at construction time nothing is connected, and only the destructor
// ends the waits. The direct connection runs cancelWaits inside the signal itself, with no need
// for a further turn of an event loop.
GmPreset::GmPreset(const Roots &roots, QObject *parent) : QObject(parent), m_roots(roots)
{
    // A worker waiting for an answer would keep the application from ending.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &GmPreset::cancelWaits, Qt::DirectConnection);
}

GmPreset::~GmPreset()
{
    cancelWaits();
}

GmPreset *GmPreset::instance()
{
    // Built once, on the first call. The thread making that call becomes the library's own thread,
    // the one ask compares against, so it should be the thread that answers the questions and not
    // an export worker.
    static GmPreset library(systemRoots());
    return &library;
}

GmPreset *GmPreset::create(QQmlEngine *, QJSEngine *)
{
    GmPreset *library = instance();
    // The object is a function-local static, so the QML engine must not delete it; without this
    // the engine could take ownership of what create returns.
    QJSEngine::setObjectOwnership(library, QJSEngine::CppOwnership);
    return library;
}

QString GmPreset::safeFileName(const QString &friendlyName, const QString &fallback)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(friendlyName.size());
    for (const QChar c : friendlyName)
        name += (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c)) ? QLatin1Char('_') : c;
    name = name.trimmed();
    // The limit counts UTF-8 bytes while chop removes UTF-16 units, so the size is measured again
    // each round. A hundred characters of three bytes each (300 bytes) shrink to 66, which is 198
    // bytes. When the cut leaves the first half of a surrogate pair at the end, that half goes
    // too, as it is no character by itself.
    while (name.toUtf8().size() > kMaxFileNameBytes) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    // "." and ".." (and any other name of dots alone) name folders, not files.
    const bool dotsOnly = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == QLatin1Char('.'); });
    // The fallback passes through the same cleaning, but with an empty fallback of its own, so the
    // recursion goes one level deep at most and ends in "preset".
    if (name.isEmpty() || dotsOnly)
        return fallback.isEmpty() ? QStringLiteral("preset") : safeFileName(fallback, {});
    return name;
}

GmPreset::Entries GmPreset::entriesOf(const QString &folder)
{
    Entries entries;
    // QDir takes an empty path as the current directory, so without this check a missing tree
    // would list whatever presets lie in the working directory.
    if (folder.isEmpty())
        return entries;
    const QDir dir(folder);
    // The order is that of the file names, ignoring case, not of the friendly names. Files created
    // here are named by UUID, so their order looks random to a user until presetList applies a
    // saved one.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.") + kSuffix}, QDir::Files,
                                                  QDir::Name | QDir::IgnoreCase);
    entries.reserve(files.size());
    for (const QFileInfo &file : files) {
        Entry entry;
        entry.path = file.absoluteFilePath();
        GmMBDF::PresetSummary summary;
        if (GmMBDF::readPresetSummary(entry.path, summary)) {
            entry.type = summary.kind;
            entry.key = QString::fromUtf8(summary.friendlyName);
            entry.hasUuid = summary.hasUuid;
            entry.uuid = summary.uuid;
        }
        // This covers both an unreadable file, whose type stays 0, and a readable one with an
        // empty name. The file stays in the listing, so it can still be seen and deleted.
        if (entry.key.isEmpty()) {
            qCInfo(lcPresets) << "damaged or unnamed preset listed under its file name:" << entry.path;
            entry.key = file.completeBaseName();
        }
        entries.append(entry);
    }
    return entries;
}

bool GmPreset::isFriendIn(const Entries &entries, const QString &fullFilePath, QString friendlyName, bool pathCheck)
{
    // An empty name means "the name this file has now", which is read from the file, and only with
    // pathCheck. If that is empty as well, nothing can clash.
    if (friendlyName.isEmpty()) {
        if (!pathCheck)
            return false;
        QByteArray own;
        GmMBDF::readFriendlyName(fullFilePath, own);
        friendlyName = QString::fromUtf8(own);
        if (friendlyName.isEmpty())
            return false;
    }
    const QString self = QFileInfo(fullFilePath).absoluteFilePath();
    // With pathCheck the file itself is left out, or each preset would clash with its own name.
    // Letter case is ignored, so "rock" clashes with "Rock". The path comparison works because
    // both sides are absolute paths.
    return std::any_of(entries.cbegin(), entries.cend(), [&](const Entry &entry) {
        return !(pathCheck && entry.path == self) && entry.key.compare(friendlyName, Qt::CaseInsensitive) == 0;
    });
}

QString GmPreset::categoryFolder(bool user, const QString &category) const
{
    const QString tree = presetPass(user, kPresetTree);
    // An empty tree must stay empty: adding the category to it would give a path such as "/01 Mic
    // Input" at the root of the file system.
    return tree.isEmpty() ? QString() : tree + category;
}

QString GmPreset::savingFolder(int dirType, const QString &category) const
{
    // 0 the maker tree, 1 the user tree, anything else the category path itself.
    return dirType == 0 || dirType == 1 ? categoryFolder(dirType == 1, category) : kPresetTree + category;
}

void GmPreset::installUserPreset()
{
    // absolutePath gives a form without a trailing slash, so cutting source.size() characters from
    // an item leaves its relative part with the slash in front. With source "/app/p", the item
    // "/app/p/01 Mic Input/a.pxpreset" leaves "/01 Mic Input/a.pxpreset" to append to the target.
    const QString source = QDir(m_roots.applicationPresets).absolutePath();
    const QString target = QDir(m_roots.documents + kPresetTree).absolutePath();
    if (!QFileInfo(source).isDir())
        return;
    QDirIterator it(source, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo item(it.next());
        const QString copy = target + item.absoluteFilePath().mid(source.size());
        if (item.isDir()) {
            QDir().mkpath(copy);
        } else {
            QDir().mkpath(QFileInfo(copy).absolutePath());
            // An existing file is the user's: left alone.
            if (!QFile::copy(item.absoluteFilePath(), copy) && !QFileInfo::exists(copy))
                qCWarning(lcPresets) << "starter preset not installed:" << copy;
        }
    }
}

QVariantList GmPreset::presetList(int type, const QStringList &savedUuidList) const
{
    QStringList folders;
    switch (type) {
    case PresetType_HeadphoneVender:
        folders << categoryFolder(false, kMonitorEqFolder);
        break;
    case PresetType_HeadphoneUser:
        folders << categoryFolder(true, kMonitorEqFolder);
        break;
    case PresetType_GameFxVender:
        folders << categoryFolder(false, kGameEffectFolder);
        break;
    case PresetType_GameFxUser:
        folders << categoryFolder(true, kGameEffectFolder);
        break;
    case PresetType_MicFx:
        // The microphone types have no separate maker and user variants, so both trees go into one
        // list, maker presets first.
        folders << categoryFolder(false, kMicEffectFolder) << categoryFolder(true, kMicEffectFolder);
        break;
    case PresetType_MicInput:
        folders << categoryFolder(false, kMicInputFolder) << categoryFolder(true, kMicInputFolder);
        break;
    default:
        return {};
    }
    Entries entries;
    for (const QString &folder : folders)
        entries += entriesOf(folder);

    // Each file's UUID was read once; the saved order takes, per UUID, the first entry left.
    QHash<QString, QList<int>> byUuid;
    // Indexes are added in listing order, so takeFirst hands out the earliest file when several
    // carry the same UUID. With files A and B sharing one UUID and a saved list naming it once, A
    // takes the saved place and B follows among the rest.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].hasUuid)
            byUuid[entries[i].uuid].append(i);
    }
    QVariantList ordered;
    QList<bool> taken(entries.size(), false);
    const auto append = [&ordered](const Entry &entry) {
        ordered.append(QVariantMap{{QStringLiteral("type"), entry.type},
                                   {QStringLiteral("key"), entry.key},
                                   {QStringLiteral("path"), entry.path}});
    };
    for (const QString &saved : savedUuidList) {
        // A saved UUID whose file is gone is passed over, as is one repeated more often than there
        // are files carrying it.
        const auto it = byUuid.find(saved);
        if (it == byUuid.end() || it->isEmpty())
            continue;
        const int index = it->takeFirst();
        taken[index] = true;
        append(entries[index]);
    }
    // Presets the saved order does not mention, such as newly added ones or those without a UUID,
    // follow in listing order, so no file drops out of the list.
    for (int i = 0; i < entries.size(); ++i) {
        if (!taken[i])
            append(entries[i]);
    }
    return ordered;
}

QStringList GmPreset::uuidListFrom(const QVariantList &presetList) const
{
    QStringList uuids;
    for (const QVariant &entry : presetList) {
        // Entries may arrive as JSON objects or as variant maps, and each form needs its own
        // lookup. The result holds one string per entry in the same order, empty where no UUID
        // could be read, and can be handed to presetList as the saved order.
        const QString path = entry.typeId() == QMetaType::QJsonObject
            ? entry.toJsonObject().value(QStringLiteral("path")).toString()
            : entry.toMap().value(QStringLiteral("path")).toString();
        uuids << uuid(path);
    }
    return uuids;
}

bool GmPreset::isFriend(const QString &fullFilePath, const QString &friendlyName, bool pathCheck) const
{
    // With no name and no file to take one from, the answer is known, so the folder is not
    // scanned.
    if (friendlyName.isEmpty() && !pathCheck)
        return false;
    return isFriendIn(entriesOf(folderOf(fullFilePath)), fullFilePath, friendlyName, pathCheck);
}

bool GmPreset::setFrieandName(const QString &fullFilePath, const QString &friendlyName, bool venderType)
{
    return GmMBDF::setPresetFriendlyName(fullFilePath, friendlyName, venderType);
}

bool GmPreset::overwritePreset(const QString &fullFilePath, int presetType, int blockNum)
{
    // presetType is a row of kCategories here, 0 to 3 from mic input to monitor EQ, not a value of
    // the PresetType enums; the check keeps the index inside the table.
    if (presetType < 0 || presetType > 3)
        return false;
    const QByteArray block = DeviceContext::presetBlock(kCategories[presetType].block, blockNum);
    // An empty block stops the call before the file is touched, so the preset keeps its old data.
    return !block.isEmpty() && GmMBDF::replacePresetData(fullFilePath, block);
}

bool GmPreset::createPreset(int type, int dirType, int customType, const QString &commFriend, bool venderType)
{
    const Category *found = creationCategory(type);
    if (!found)
        return false;
    const Category &category = *found;
    const QByteArray block = DeviceContext::presetBlock(category.block, customType);
    const int kind = kindOf(venderType);
    QString name = commFriend;
    // dirType 2 skips the search for equal names and writes commFriend as it is.
    if (dirType != 2) {
        int n = 1;
        for (const bool user : {false, true}) {
            const QString folder = categoryFolder(user, category.folder);
            if (folder.isEmpty())
                continue; // no maker tree on this system
            QDir().mkpath(folder);
            const Entries entries = entriesOf(folder);
            for (;;) {
                // Names are compared exactly here, case included, unlike in isFriendIn. A match of
                // the same kind ends the call as a success with nothing written; a match of the
                // other kind only moves the name on. For a user preset "Rock" with a maker "Rock"
                // present, the next name tried is "Rock(1)".
                const auto same = std::find_if(entries.cbegin(), entries.cend(),
                                               [&name](const Entry &entry) { return entry.key == name; });
                if (same == entries.cend())
                    break;
                if (same->type == kind)
                    return true; // the preset exists already
                name = numbered(commFriend, n++);
            }
        }
    }
    const QString target = savingFolder(dirType, category.folder);
    if (!makeFolder(target))
        return false;
    return GmMBDF::writePresetFile(target + QLatin1Char('/') + newUuid() + QLatin1Char('.') + kSuffix, name,
                                   category.label, block, kind);
}

bool GmPreset::saveButtonPreset(const QString &fullFilePath, const QString &friendlyName, int presetType,
                                int blockNum, bool venderType, bool bNew)
{
    const QString folder = folderOf(fullFilePath);
    makeFolder(folder);
    const QString base = friendlyName.isEmpty() ? this->friendlyName(fullFilePath) : friendlyName;
    const Entries entries = entriesOf(folder);
    QString name = base;
    // The file being saved does not count as a clash, so saving it again under its own name keeps
    // that name. If another file in the folder holds "Rock", the preset becomes "Rock(1)", then
    // "Rock(2)" and so on until a name is free.
    for (int n = 1; isFriendIn(entries, fullFilePath, name, true); ++n)
        name = numbered(base, n);
    // presetType has its own meaning here: 0 is the game effect and any other value the monitor
    // EQ, so the numbers for overwritePreset do not fit.
    const Category &category = presetType != 0 ? kMonitorEq : kGameEffect;
    const QByteArray block = DeviceContext::presetBlock(category.block, blockNum);
    const QString target = bNew ? folder + QLatin1Char('/') + newUuid() + QLatin1Char('.') + kSuffix : fullFilePath;
    return GmMBDF::writePresetFile(target, name, category.label, block, kindOf(venderType), 0);
}

bool GmPreset::saveCustomPreset(int type, int dirType, int customType, const QString &commFriend, bool venderType)
{
    if (type != PresetType_MicFx && type != PresetType_MicInput)
        return false;
    // Dereferenced without a null check because the test above lets through only two types that
    // creationCategory knows.
    const Category &category = *creationCategory(type);
    const QString folder = savingFolder(dirType, category.folder);
    if (!makeFolder(folder))
        return false;
    const QString name = !commFriend.isEmpty() ? commFriend
        : customType != 0                      ? QStringLiteral("Custom %1").arg(customType)
                                               : QStringLiteral("Custom");
    const Entries entries = entriesOf(folder);
    const auto same = std::find_if(entries.cbegin(), entries.cend(), [&name](const Entry &entry) { return entry.key == name; });
    // An exact match of the name reuses that file's path, so saving "Custom 3" twice rewrites one
    // file and does not add a second.
    const QString target = same != entries.cend() ? same->path
                                                  : folder + QLatin1Char('/') + newUuid() + QLatin1Char('.') + kSuffix;
    // customType counts from 1 while the voice blocks count from 0, so customType 3 reads block 2.
    // Zero selects the microphone EQ block.
    const QByteArray block = customType != 0 ? DeviceContext::presetBlock(DeviceContext::PresetVoiceBlock, customType - 1)
                                             : DeviceContext::presetBlock(DeviceContext::MicEqBlock);
    return GmMBDF::writePresetFile(target, name, category.label, block, kindOf(venderType));
}

bool GmPreset::copyFileToFolder(const QVariant &fullpath, const QString &presetPath, int dirType, bool copyType)
{
    const QString source = localPathOf(fullpath);
    if (source.isEmpty())
        return false;
    const QString file = newUuid() + QLatin1Char('.') + QFileInfo(source).suffix();
    QString folder;
    QString venderPath;
    switch (dirType) {
    case 0:
        folder = presetPass(false, presetPath);
        break;
    case 1:
        folder = presetPass(true, presetPath);
        // A copy into the user tree must not repeat a maker preset's name either, so copyFile gets
        // the maker folder as well. The trailing slash matters: copyFile applies folderOf, which
        // would otherwise return the parent folder.
        if (const QString maker = presetPass(false, presetPath); !maker.isEmpty())
            venderPath = maker + QLatin1Char('/');
        break;
    default:
        folder = presetPath;
        break;
    }
    if (folder.isEmpty())
        return false;
    return copyFile(source, folder + QLatin1Char('/') + file, copyType, false, venderPath);
}

bool GmPreset::copyFile(const QString &fullpath, const QString &newPath, bool copyType, bool newPresetType,
                        const QString &venderPath)
{
    const QString name = friendlyName(fullpath);
    const Entries here = entriesOf(folderOf(newPath));
    const Entries maker = venderPath.isEmpty() ? Entries() : entriesOf(folderOf(venderPath));
    // The destination is left out of its own folder's check, while the maker folder is checked in
    // full because no file there is being replaced.
    const auto isFree = [&](const QString &candidate) {
        return !isFriendIn(here, newPath, candidate, true)
            && (venderPath.isEmpty() || !isFriendIn(maker, venderPath, candidate, false));
    };
    // With copyType the name itself is tried first, then "Rock(1)", "Rock(2)" and so on. Otherwise
    // each round puts another "Copy - " in front, 7 bytes at a time, and the byte limit ends the
    // loop: "Rock" can carry 17 prefixes (123 bytes), and an eighteenth would make 130, above 127.
    QString candidate = copyType ? name : QStringLiteral("Copy - ") + name;
    for (int k = 1;; ++k) {
        // No free name within the limits: nothing is copied, and that is a failure.
        if (candidate.toUtf8().size() > kMaxFriendlyNameBytes) {
            qCInfo(lcPresets) << "not copied, no free name within" << kMaxFriendlyNameBytes << "bytes:" << fullpath;
            return false;
        }
        if (isFree(candidate))
            return GmMBDF::copyPresetFile(fullpath, newPath, candidate, newPresetType ? 1 : 0);
        if (copyType && k > kMaxNumberedCopies) {
            qCInfo(lcPresets) << "not copied, no free numbered name:" << fullpath;
            return false;
        }
        candidate = copyType ? numbered(name, k) : QStringLiteral("Copy - ") + candidate;
    }
}

bool GmPreset::ask(const std::function<void()> &emitQuestion)
{
    // Asked on the library's own thread, the answer could never arrive while this waits.
    if (QThread::currentThread() == thread()) {
        emitQuestion();
        return false;
    }
    QMutexLocker lock(&m_mutex);
    // The generation is noted under the mutex before the question goes out. wakeApp needs the same
    // mutex, so an answer from another thread cannot arrive until wait has released it and cannot
    // be missed. The handler must run on another thread, as the mutex is not recursive. Comparing
    // generations also makes a spurious wake-up go back to waiting.
    const quint64 asked = m_wakeGeneration;
    emitQuestion();
    while (m_wakeGeneration == asked && !m_quitting)
        m_condition.wait(&m_mutex);
    return !m_quitting;
}

bool GmPreset::exportFiles(const QStringList &orgList, const QStringList &flList, bool gameExport)
{
    const auto exists = [this, gameExport](const QString &name) {
        return ask([&] { gameExport ? emit existGameSignal(name) : emit existHpSignal(name); });
    };
    const auto failed = [this, gameExport] {
        return ask([&] { gameExport ? emit exportErrorGameSignal() : emit exportErrorHpSignal(); });
    };
    bool allExported = true;
    m_skip = false;
    // The lists are paired by index, and entries beyond the shorter one are ignored.
    const qsizetype count = std::min(orgList.size(), flList.size());
    for (qsizetype i = 0; i < count && !m_quitting; ++i) {
        const QString source = orgList[i];
        const QString target = createExportFilename(source, flList[i]);
        // m_skip means "do not ask again" and m_overwrite holds the answer it applies to. If the
        // first question is answered with both set, later existing files are replaced without a
        // question; with m_overwrite alone, only this file is replaced and the next one asks
        // again.
        if (QFileInfo::exists(target) && !(m_skip && m_overwrite)) {
            // Cleared before each question, so that a "yes" given for an earlier file does not
            // count for this one.
            m_overwrite = false;
            const bool answered = exists(friendlyName(source));
            if (!answered || (m_skip && !m_overwrite))
                break; // no answer, or skip all: the rest are not exported
            if (!m_overwrite)
                continue;
        }
        // QFile::copy refuses an existing target, so a file the user agreed to overwrite needs
        // replaceWithCopy.
        const bool copied = QFileInfo::exists(target) ? replaceWithCopy(source, target) : QFile::copy(source, target);
        if (!copied) {
            allExported = false;
            if (!failed())
                break;
        }
    }
    m_skip = false;
    // Only a failed copy makes this false; files skipped by the user's answer, or left over after
    // a wait was cancelled, do not.
    return allExported;
}

bool GmPreset::exportFile(const QString &fullpath, const QString &newPath)
{
    // Of newPath only the folder and suffix are used, as the base name comes from the preset's
    // friendly name. There is no question here: if the target exists, the copy fails and the
    // result is false.
    return QFile::copy(fullpath, createExportFilename(fullpath, newPath));
}

bool GmPreset::deleteFile(const QString &fullpath)
{
    return QFile::remove(fullpath);
}

bool GmPreset::renameFile(const QString &fullpath, const QString &uuid)
{
    // The UUID becomes the file name and is also passed on for the file's content, so the two
    // agree.
    const QString target = folderOf(fullpath) + QLatin1Char('/') + uuid + QLatin1Char('.') + QFileInfo(fullpath).suffix();
    return GmMBDF::reissuePresetFile(fullpath, target, uuid);
}

QString GmPreset::createNewFilename(const QString &filePath) const
{
    return folderOf(filePath) + QLatin1Char('/') + newUuid() + QLatin1Char('.') + QFileInfo(filePath).suffix();
}

QString GmPreset::createExportFilename(const QString &srcPath, const QString &filePath) const
{
    // The friendly name comes from a file that may have been shared: it only ever names a file in
    // the chosen folder.
    const QString name = safeFileName(friendlyName(srcPath), QFileInfo(srcPath).completeBaseName());
    return folderOf(filePath) + QLatin1Char('/') + name + QLatin1Char('.') + QFileInfo(filePath).suffix();
}

QString GmPreset::createVenderNewFilename(const QString &filePath, const QString &presetPath) const
{
    // The folder lies below the user tree, since presetPass is called with true.
    return presetPass(true, presetPath) + QLatin1Char('/') + newUuid() + QLatin1Char('.') + QFileInfo(filePath).suffix();
}

QString GmPreset::fileName(const QString &filePath) const
{
    return QFileInfo(filePath).fileName();
}

QString GmPreset::pass(const QVariant &dstPath) const
{
    return localPathOf(dstPath);
}

QString GmPreset::presetPass(bool dirType, const QString &presetPath) const
{
    // True selects the user root and false the maker root. An empty root gives an empty result,
    // because the preset path alone would be an absolute path outside both trees.
    const QString root = dirType ? m_roots.documents : m_roots.commonData;
    if (root.isEmpty())
        return {};
    return QDir(root + presetPath).absolutePath();
}

QString GmPreset::friendlyName(const QString &fullpath) const
{
    QByteArray name;
    return GmMBDF::readFriendlyName(fullpath, name) ? QString::fromUtf8(name) : QString();
}

QString GmPreset::uuid(const QString &fullpath) const
{
    QString text;
    return GmMBDF::readUuid(fullpath, text) ? text : QString();
}

bool GmPreset::isCopyPresetData(const QString &) const
{
    return true;
}

bool GmPreset::isEffectPreset(const QVariant &fullpath, int effectType) const
{
    if (effectType < 0 || effectType > 3)
        return false;
    return GmMBDF::isCategory(localPathOf(fullpath), kCategories[effectType].label);
}

void GmPreset::setSkip(bool skip)
{
    // Set on the answering thread and read by the export worker, hence the atomic flags. Both
    // flags must be stored before wakeApp, as the worker reads them as soon as it wakes.
    m_skip = skip;
}

void GmPreset::waitApp()
{
    QMutexLocker lock(&m_mutex);
    // Only a wakeApp that comes after this point ends the wait; an earlier one is not remembered.
    // A thread holding the mutex through lockMutex must not call this, since it would block on
    // itself.
    const quint64 asked = m_wakeGeneration;
    while (m_wakeGeneration == asked && !m_quitting)
        m_condition.wait(&m_mutex);
}

void GmPreset::wakeApp()
{
    QMutexLocker lock(&m_mutex);
    // The counter, not the wake-up alone, is what waiters test. One call releases all threads
    // waiting at that moment, whichever question they asked.
    ++m_wakeGeneration;
    m_condition.wakeAll();
}

void GmPreset::lockMutex()
{
    // This is the mutex the waits use, so wakeApp and cancelWaits block while it is held. The
    // thread that locked it has to unlock it.
    m_mutex.lock();
}

void GmPreset::unlockMutex()
{
    m_mutex.unlock();
}

void GmPreset::setOverWrite(bool overwrite)
{
    m_overwrite = overwrite;
}

void GmPreset::cancelWaits()
{
    QMutexLocker lock(&m_mutex);
    // Set under the mutex so that a waiter cannot test the flag, miss the change and then sleep
    // through the wake-up. Nothing sets it back, so later waits return at once and exportFiles
    // stops before its next file.
    m_quitting = true;
    m_condition.wakeAll();
}

QString GmPreset::categoryFolderOf(const QString &label)
{
    for (const Category &category : kCategories) {
        // The label must match exactly, case included: "MONITOR EQ" gives "/01 Monitor EQ".
        if (category.label == label)
            return category.folder;
    }
    return {};
}
