/*
 * Runs copy, delete, export naming and import of presets against a real GmPreset library on a
 * temporary folder. Each test starts with empty user and common trees, writes preset files into
 * them or into a folder outside, calls PresetTransfer, and then reads the folders back. Copy and
 * delete return the paths that failed, so an empty list means success, while import returns a map
 * with a count and two lists. The library points into the temporary folder, so it is created after
 * that folder and destroyed before it.
 */
#include "DeviceContext.h"
#include "FixedDeviceContext.h"
#include "GmMBDF.h"
#include "GmPreset.h"
#include "PresetTransfer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QtTest>

#include <memory>

// Copy, delete and import of a preset grid against the real preset library on real files in a
// temporary folder: what lies in the folders afterwards is the truth.
class tst_PresetTransfer : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so that even without cleanup() the library would be destroyed before
    // the folder it works on.
    std::unique_ptr<GmPreset> m_library;

    // The same category path builds the test folders and is passed to PresetTransfer, so both
    // sides look in the same place.
    const QString gameCategory = GmPreset::kPresetTree + GmPreset::kGameEffectFolder;

    // The two branches must match the first two roots given to GmPreset in init(): "/docs" for
    // user presets and "/common" for the maker's.
    QString folder(bool user) const
    {
        return m_dir->path() + (user ? QStringLiteral("/docs") : QStringLiteral("/common")) + gameCategory;
    }
    // The file name is a random UUID and the preset's own name lies inside the file, so two
    // presets of one name can share a folder. An empty path is returned when writing fails.
    static QString write(const QString &folder, const QString &name, int kind,
                         const QString &label = QStringLiteral("GAME EFFECT"))
    {
        QDir().mkpath(folder);
        const QString path =
            folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".pxpreset");
        return GmMBDF::writePresetFile(path, name, label, "payload of " + name.toUtf8(), kind) ? path : QString();
    }
    // Writes arbitrary bytes without the preset format, for the broken files of the import tests.
    // The file is closed when the function returns, so the caller can read it at once.
    static QString writeRaw(const QString &path, const QByteArray &contents)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(contents);
        return path;
    }
    static QStringList names(const QString &folder)
    {
        QStringList result;
        // Reads the names stored in the files, since the random file names say nothing about them.
        // For the same reason the result is sorted: the folder's order changes from run to run.
        for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.pxpreset")}, QDir::Files)) {
            QByteArray name;
            GmMBDF::readFriendlyName(file.filePath(), name);
            result << QString::fromUtf8(name);
        }
        result.sort();
        return result;
    }
    // Lists files of whatever extension, so a leftover that names() would filter out is still
    // noticed.
    static QStringList fileNames(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

private slots:
    // QtTest runs this before each test function, so no test sees another's files. The folders are
    // made before the library that is pointed at them.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QDir().mkpath(folder(false));
        QDir().mkpath(folder(true));
        m_library = std::make_unique<GmPreset>(GmPreset::Roots{m_dir->path() + QStringLiteral("/docs"),
                                                               m_dir->path() + QStringLiteral("/common"), QString()});
        // The device context is set process-wide and not per library, which is why cleanup() has
        // to take the provider out again.
        useFixedDeviceContext();
    }
    void cleanup()
    {
        DeviceContext::setProvider({});
        // The library goes first, because destroying the QTemporaryDir deletes the folder it was
        // opened on.
        m_library.reset();
        m_dir.reset();
    }

    void copiesUserPresetsBesideThemselves()
    {
        const QString echo = write(folder(true), QStringLiteral("Echo"), 2);
        const QString hall = write(folder(true), QStringLiteral("Hall"), 2);
        QVERIFY(PresetTransfer::copyFiles(m_library.get(), {echo, hall}, true, gameCategory).isEmpty());
        QCOMPARE(names(folder(true)), (QStringList{QStringLiteral("Copy - Echo"), QStringLiteral("Copy - Hall"),
                                                   QStringLiteral("Echo"), QStringLiteral("Hall")}));
        // A second copy of the same preset takes the prefix twice.
        QVERIFY(PresetTransfer::copyFiles(m_library.get(), {echo}, true, gameCategory).isEmpty());
        QVERIFY(names(folder(true)).contains(QStringLiteral("Copy - Copy - Echo")));
        // Copies are user presets carrying the new-preset flag.
        for (const QVariant &entry : m_library->presetList(GmPreset::PresetType_GameFxUser))
            QCOMPARE(entry.toMap().value(QStringLiteral("type")).toInt(), 2);
    }

    void copiesMakerPresetsIntoTheUserTree()
    {
        const QString arena = write(folder(false), QStringLiteral("Arena"), 1);
        // The flag says that the source is not a user preset. The copy still goes to the user
        // tree, and the common folder keeps its single file.
        QVERIFY(PresetTransfer::copyFiles(m_library.get(), {arena}, false, gameCategory).isEmpty());
        QCOMPARE(names(folder(false)), QStringList{QStringLiteral("Arena")});
        QCOMPARE(names(folder(true)), QStringList{QStringLiteral("Copy - Arena")});
    }

    void reportsWhatCouldNotBeCopied()
    {
        const QString echo = write(folder(true), QStringLiteral("Echo"), 2);
        const QString missing = folder(true) + QStringLiteral("/gone.pxpreset");
        // The missing file comes first on purpose: its failure is reported, and the copy of Echo
        // after it must still be made.
        QCOMPARE(PresetTransfer::copyFiles(m_library.get(), {missing, echo}, true, gameCategory), QStringList{missing});
        QCOMPARE(names(folder(true)), (QStringList{QStringLiteral("Copy - Echo"), QStringLiteral("Echo")}));
        // Without a library nothing happens, and everything is reported.
        QCOMPARE(PresetTransfer::copyFiles(nullptr, {echo}, true, gameCategory), QStringList{echo});
    }

    void deletesExactlyTheChosen()
    {
        const QString a = write(folder(true), QStringLiteral("A"), 2);
        const QString b = write(folder(true), QStringLiteral("B"), 2);
        const QString c = write(folder(true), QStringLiteral("C"), 2);
        QVERIFY(PresetTransfer::deleteFiles(m_library.get(), {a, c}).isEmpty());
        // Compares file names instead of preset names, which proves that the very file of B
        // survived.
        QCOMPARE(fileNames(folder(true)), QStringList{QFileInfo(b).fileName()});
        // Deleting what is already gone is no failure.
        QVERIFY(PresetTransfer::deleteFiles(m_library.get(), {a}).isEmpty());
    }

    void exportTargetsLieInTheFolder()
    {
        // None of these paths exists: the targets are worked out from the file names alone, with
        // the source folders replaced by the target folder.
        QCOMPARE(PresetTransfer::exportTargets({QStringLiteral("/x/a.pxpreset"), QStringLiteral("/y/b.pxpreset")},
                                               QStringLiteral("/out")),
                 (QStringList{QStringLiteral("/out/a.pxpreset"), QStringLiteral("/out/b.pxpreset")}));
    }

    // Every kind of bad file is skipped by name; the good ones come in, under a free name.
    void importsGoodFilesAndSkipsTheRest()
    {
        // Takes the name "Good" in the library beforehand, so the import of another "Good" has to
        // find a free one and becomes "Good(1)".
        write(folder(true), QStringLiteral("Good"), 2);
        const QString outside = m_dir->path() + QStringLiteral("/outside");
        const QString good = write(outside, QStringLiteral("Good"), 2);
        // A well-formed preset with a different label: it must be refused for belonging to another
        // category, not for being damaged.
        const QString other = write(outside, QStringLiteral("Mic"), 2, QStringLiteral("MIC INPUT"));
        const QString empty = writeRaw(outside + QStringLiteral("/empty.pxpreset"), {});
        const QString junk = writeRaw(outside + QStringLiteral("/junk.pxpreset"), QByteArray(5000, 'x'));
        // One byte above the limit, the smallest size that has to be refused for its length.
        const QString huge = writeRaw(outside + QStringLiteral("/huge.pxpreset"),
                                      QByteArray(int(PresetTransfer::kMaxImportBytes) + 1, '\0'));
        // The bytes of a valid preset are the basis for the truncated one, so it begins exactly
        // like a good file. The inner block closes the source as soon as it is read.
        QByteArray cut;
        {
            QFile whole(good);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            cut = whole.readAll();
        }
        // The header and the name are there, the data is cut short.
        const QString truncated = writeRaw(outside + QStringLiteral("/truncated.pxpreset"), cut.left(cut.size() - 60));
        const QString missing = outside + QStringLiteral("/missing.pxpreset");

        // The list mixes the accepted forms, a QUrl, a file URL as text and plain paths, and ends
        // with a folder, which is not importable.
        const QVariantMap result = PresetTransfer::importFiles(
            m_library.get(),
            {QUrl::fromLocalFile(good), QUrl::fromLocalFile(other).toString(), empty, junk, huge, truncated, missing,
             QUrl::fromLocalFile(outside)},
            2, gameCategory);
        QCOMPARE(result.value(QStringLiteral("imported")).toInt(), 1);
        // Skipped files are reported by file name and in the order they were passed in, not
        // grouped by cause.
        QCOMPARE(result.value(QStringLiteral("skipped")).toStringList(),
                 (QStringList{QFileInfo(other).fileName(), QStringLiteral("empty.pxpreset"), QStringLiteral("junk.pxpreset"),
                              QStringLiteral("huge.pxpreset"), QStringLiteral("truncated.pxpreset"),
                              QStringLiteral("missing.pxpreset"), QStringLiteral("outside")}));
        // An unusable source counts as skipped; "failed" is for good files that could not be
        // written, as in the next test.
        QVERIFY(result.value(QStringLiteral("failed")).toStringList().isEmpty());
        QCOMPARE(names(folder(true)), (QStringList{QStringLiteral("Good"), QStringLiteral("Good(1)")}));
        // Nothing half-written is left behind.
        QCOMPARE(fileNames(folder(true)).size(), 2);
    }

    // The category folder cannot be made (a file holds its name): the import reports the write
    // failure, whoever runs it.
    void importIntoAFolderThatRefusesWritesFails()
    {
        const QString good = write(m_dir->path() + QStringLiteral("/outside"), QStringLiteral("Good"), 2);
        // The folder has to go first, since a file cannot be created under a name that a directory
        // still holds.
        QVERIFY(QDir(folder(true)).removeRecursively());
        QVERIFY(!writeRaw(folder(true), "not a folder").isEmpty());
        const QVariantMap result = PresetTransfer::importFiles(m_library.get(), {good}, 2, gameCategory);
        // The source is valid, so it has to show up under "failed" and not under "skipped".
        QCOMPARE(result.value(QStringLiteral("imported")).toInt(), 0);
        QCOMPARE(result.value(QStringLiteral("failed")).toStringList(), QStringList{QFileInfo(good).fileName()});
        QVERIFY(result.value(QStringLiteral("skipped")).toStringList().isEmpty());
        // The blocking file must still be there: the import may not remove it to make room for its
        // folder.
        QVERIFY(QFileInfo(folder(true)).isFile());
    }
};

QTEST_GUILESS_MAIN(tst_PresetTransfer)
#include "tst_presettransfer.moc"
