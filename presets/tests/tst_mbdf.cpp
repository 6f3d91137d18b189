/*
 * Checks GmMBDF's preset and backup files against byte strings put together by hand, so that a
 * mistake in the writer cannot be hidden by the same mistake in the reader. A file is a run of
 * chunks, each a 36-byte header followed by the number of data bytes it announces, and the helpers
 * build these pieces. init() gives each test an empty folder and a fixed device context, which the
 * writers need. The later tests turn to rewriting: they make the folder read-only or limit the
 * file size, and then compare the old file byte for byte.
 */
#include "DeviceContext.h"
#include "FixedDeviceContext.h"
#include "GmMBDF.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Big-endian, highest byte first: the shifts run 24, 16, 8, 0, so 0x0101 becomes 00 00 01 01.
QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// Fills up with zeros but never cuts: a text longer than size comes back whole and moves whatever
// follows it.
QByteArray padded(const QByteArray &text, int size)
{
    return text + QByteArray(size - text.size(), '\0');
}

// 12 bytes of ID, 16 of name, 4 of length and 4 zeros make 36 bytes. The length counts the data
// alone, without this header. An ID such as "#PRESET INFO" fills its field completely and has no
// closing zero.
QByteArray chunkHeader(const QByteArray &id, const QByteArray &name, quint32 length)
{
    return padded(id, 12) + padded(name, 16) + be32(length) + QByteArray(4, '\0');
}

// A file that cannot be opened reads as empty, which then fails a comparison with expected
// content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from this helper alone: the test is marked as failed, but its caller goes on.
// The bytes are on disk on return, since the QFile closes as it leaves scope.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The whole process may write no file larger than a limit while this lives, as a full disk would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error that the code under test can handle. The signal stays
        // ignored after this object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        // Lowers just the soft limit. The hard limit stays as it was, since an ordinary process
        // could not raise it again in the destructor.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

} // namespace

// The MBDF files: byte layout, readers, rewrites that never lose a file.
class TestMbdf : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. Assigning the new folder deletes the previous one
    // with its files.
    void init()
    {
        m_temporary = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temporary->isValid());
        useFixedDeviceContext();
    }

    void cleanup() { DeviceContext::setProvider({}); }

    void packVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Letters are dropped and each part becomes one byte: 1 and 50, which is 0x32. The length
        // is given because the expected bytes contain zeros.
        QTest::newRow("V1.50") << "V1.50" << QByteArray("\x01\x32\x00\x00", 4);
        QTest::newRow("1.2.0") << "1.2.0" << QByteArray("\x01\x02\x00\x00", 4);
        // Without the letter, "50a1" reads as 501, which is 0x1F5; one byte keeps 0xF5.
        QTest::newRow("letters join digits") << "V1.50a1" << QByteArray("\x01\xF5\x00\x00", 4);
        QTest::newRow("three parts") << "V1.50.7" << QByteArray("\x01\x32\x07\x00", 4);
        // There is room for four parts, and the fifth is dropped.
        QTest::newRow("five parts") << "1.2.3.4.5" << QByteArray("\x01\x02\x03\x04", 4);
        QTest::newRow("empty") << "" << QByteArray(4, '\0');
    }

    void packVersion()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(GmMBDF::packVersion(text), bytes);
    }

    // Every byte of a preset file but the date and time of writing, checked against the layout.
    void presetFileBytes()
    {
        // The base name is a UUID because the writer takes the header's UUID from the file name.
        const QString path = m_temporary->filePath(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e.pxpreset"));
        QVERIFY(GmMBDF::writePresetFile(path, QStringLiteral("Hello"), QStringLiteral("MIC INPUT"), "ABC", 2));
        const QByteArray file = readAll(path);

        // 64 + 4 + 4 + 8 + 36 bytes make the 116 announced below. The bytes 01 32 06 00 are the
        // packed form of 1.50.6.
        QByteArray header = padded("PX", 64) + QByteArray("\x01\x32\x06\x00", 4) + be32(0x0101) + QByteArray(8, '\0')
            + QByteArray("0f8fad5b-d9cb-469f-a165-70867728950e");
        QByteArray expected = chunkHeader("#KORVAN MBDF", "Preset", 116) + header;
        // Remembers where the Property chunk starts, 36 + 116 = 152, to find the time of writing
        // in it later.
        const int propertyAt = int(expected.size());
        // 64 + 4 + 24 = 92 bytes. The last 24 hold the time of writing, which cannot be known
        // here, and are taken over from the file once their form is checked.
        expected += chunkHeader("#FILE", "Property", 92) + padded("Korvan PX Controller", 64)
            + QByteArray("\x02\x00\x00\x20", 4) + QByteArray(24, '?'); // "2.0.0.32"
        // The name length 6 counts the kind byte and the five letters of "Hello", but not the
        // zeros that fill the name to 8 bytes. In all 64 + 4 + 1 + 7 + 4 + 1 + 8 = 89.
        QByteArray general = padded("MIC INPUT", 64) + QByteArray("\x01\x32\x06\x00", 4) + QByteArray(1, '\x02')
            + QByteArray(7, '\0') + be32(6) + QByteArray(1, '\x02') + padded("Hello", 8);
        expected += chunkHeader("#PRESET INFO", "General", 89) + general;
        expected += chunkHeader("#PRESET DATA", "ChunkList", 12) + QByteArray("Plst") + be32(1) + QByteArray(4, '\0');
        // The payload begins at byte 8, after "Comp" and four more bytes, so three bytes of
        // payload make a chunk of 11.
        expected += chunkHeader("#PRESET DATA", "ChunkData", 11) + QByteArray("Comp") + QByteArray(4, '\0') + "ABC";
        expected += chunkHeader("#END", "", 0);
        QCOMPARE(file.size(), expected.size());
        // The date and time fields: "yyyyMMdd", "hhmmss", then zeros and the flag byte 0.
        const QByteArray stamp = file.mid(propertyAt + 36 + 68, 14);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}$")).match(QString::fromLatin1(stamp)).hasMatch(), stamp);
        // The stamp starts at byte 68 of the chunk's data and takes 14 digits, so the zeros begin
        // at 82 and end with the chunk at 92.
        QCOMPARE(file.mid(propertyAt + 36 + 82, 10), QByteArray(10, '\0'));
        // After this, one comparison covers the whole file, including the order of the chunks and
        // the absence of bytes after "#END".
        expected.replace(propertyAt + 36 + 68, 24, file.mid(propertyAt + 36 + 68, 24));
        QCOMPARE(file, expected);

        QByteArray name;
        QVERIFY(GmMBDF::readFriendlyName(path, name));
        QCOMPARE(name, QByteArray("Hello"));
        // With the third argument true, the kind byte comes in front of the name.
        QVERIFY(GmMBDF::readFriendlyName(path, name, true));
        QCOMPARE(name, QByteArray("\x02Hello"));
        quint8 kind = 0;
        QVERIFY(GmMBDF::readPresetKind(path, kind));
        QCOMPARE(kind, quint8(2));
        QString text;
        QVERIFY(GmMBDF::readCategory(path, text));
        QCOMPARE(text, QStringLiteral("MIC INPUT"));
        QVERIFY(GmMBDF::isCategory(path, QStringLiteral("MIC INPUT")));
        QVERIFY(!GmMBDF::isCategory(path, QStringLiteral("mic input")));
        QVERIFY(GmMBDF::readUuid(path, text));
        QCOMPARE(text, QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
        QByteArray payload;
        QVERIFY(GmMBDF::readPresetData(path, payload));
        QCOMPARE(payload, QByteArray("ABC"));
        // A backup keeps its data in "#CONSOLE" chunks, which a preset does not have.
        QVERIFY(!GmMBDF::readBackupData(path, payload));
    }

    void emptyNamesAndCopies()
    {
        const QString source = m_temporary->filePath(QStringLiteral("source.pxpreset"));
        QVERIFY(GmMBDF::writePresetFile(source, QString(), QStringLiteral("GAME EFFECT"), "payload", 1));
        QByteArray name;
        QVERIFY(GmMBDF::readFriendlyName(source, name));
        // A preset written without a name is called by the time of day, as in "12:34:56".
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(QString::fromLatin1(name)).hasMatch());

        // The folder "sub" does not exist yet, so the copy has to create it. The second dot in the
        // name shows below that the UUID is what stands before the first one: "copy", not
        // "copy.v2".
        const QString copy = m_temporary->filePath(QStringLiteral("sub/copy.v2.pxpreset"));
        QVERIFY(GmMBDF::copyPresetFile(source, copy, QString(), 1));
        QVERIFY(!GmMBDF::copyPresetFile(source, copy, QString(), 1)); // never over an existing file
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray general;
        QVERIFY(GmMBDF::findChunk(file, "#PRESET INFO", "General", general));
        // 80 bytes up to the name, then the kind byte alone: a copy with an empty name stores none
        // and does not fall back to the time of day.
        QCOMPARE(general.size(), 81);
        // The length at byte 76 is 1, for the kind byte that follows at byte 80 and is 0 here.
        QCOMPARE(general.mid(76, 5), be32(1) + QByteArray(1, '\0'));
        QCOMPARE(quint8(general[68]), quint8(2)); // a copy is a user preset
        QByteArray data;
        QVERIFY(GmMBDF::findChunk(file, "#PRESET DATA", "ChunkData", data));
        // The last argument of copyPresetFile ends up in the byte after "Comp".
        QCOMPARE(quint8(data[4]), quint8(1));
        QString uuid;
        QVERIFY(GmMBDF::readUuid(copy, uuid));
        QCOMPARE(uuid, QStringLiteral("copy"));

        const QString moved = m_temporary->filePath(QStringLiteral("moved.pxpreset"));
        // The old file goes away, and the UUID is the one passed in, not the base name "moved".
        QVERIFY(GmMBDF::reissuePresetFile(copy, moved, QStringLiteral("new-uuid")));
        QVERIFY(!QFile::exists(copy));
        QVERIFY(GmMBDF::readUuid(moved, uuid));
        QCOMPARE(uuid, QStringLiteral("new-uuid"));
    }

    void rewritesCopyAndRebuild()
    {
        const QString path = m_temporary->filePath(QStringLiteral("rewrite.pxpreset"));
        QVERIFY(GmMBDF::writePresetFile(path, QStringLiteral("First"), QStringLiteral("MONITOR EQ"), "one", 2));
        const QByteArray before = readAll(path);
        QVERIFY(GmMBDF::replacePresetData(path, "two"));
        QByteArray payload, name;
        QVERIFY(GmMBDF::readPresetData(path, payload));
        QCOMPARE(payload, QByteArray("two"));
        // These first 280 bytes hold the UUID and the time of writing, so replacing the payload
        // changes neither.
        QCOMPARE(readAll(path).left(36 + 116 + 36 + 92), before.left(36 + 116 + 36 + 92)); // header and Property kept
        QVERIFY(GmMBDF::setPresetFriendlyName(path, QStringLiteral("Renamed"), true));
        QVERIFY(GmMBDF::readFriendlyName(path, name, true));
        QCOMPARE(name, QByteArray("\x01Renamed"));
        // An empty name means something else here than in writePresetFile: the name already in the
        // file is kept.
        QVERIFY(GmMBDF::rewritePresetFile(path, QString(), QStringLiteral("MONITOR EQ"), "three", 2));
        QVERIFY(GmMBDF::readFriendlyName(path, name, true));
        QCOMPARE(name, QByteArray("\x02Renamed")); // kept name, new kind
        QVERIFY(GmMBDF::writePresetFile(path, QStringLiteral("Again"), QStringLiteral("MONITOR EQ"), "four", 2));
        QVERIFY(GmMBDF::readPresetData(path, payload));
        QCOMPARE(payload, QByteArray("four"));
        QCOMPARE(QDir(m_temporary->path()).entryList(QDir::Files).size(), 1); // no temporary files
        QVERIFY(!GmMBDF::replacePresetData(path, QByteArray())); // nothing to write: untouched
    }

    void backupFileBytes()
    {
        const QString path = m_temporary->filePath(QStringLiteral("bytes.px01"));
        QVERIFY(GmMBDF::writeBackupFile(path, "DATA"));
        const QByteArray file = readAll(path);
        int at = 0;
        // Compares 32 of the 36 header bytes, leaving out the last four, and moves past the
        // header. The caller checks the data and adds its length to at.
        const auto expectChunk = [&](const QByteArray &id, const QByteArray &name, quint32 length) {
            QCOMPARE(file.mid(at, 32), chunkHeader(id, name, length).left(32));
            at += 36;
        };
        expectChunk("#KORVAN MBDF", "Backup", 116);
        QCOMPARE(file.mid(at, 68), padded("PX01", 64) + QByteArray("\x01\x32\x06\x00", 4));
        QCOMPARE(file.mid(at + 68, 4), be32(0x0101));
        // "bytes" is not a UUID, so the header must hold a generated one, at 64 + 4 + 4 + 8 = 80.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(QString::fromLatin1(file.mid(at + 80, 36))).hasMatch());
        at += 116;
        expectChunk("#FILE", "Property", 92);
        at += 92;
        expectChunk("#CONSOLE", "ChunkList", 12);
        QCOMPARE(file.mid(at, 12), QByteArray("Clst") + be32(1) + QByteArray(4, '\0'));
        at += 12;
        expectChunk("#CONSOLE", "ChunkData", 12);
        QCOMPARE(file.mid(at, 12), QByteArray("Comp") + QByteArray(4, '\0') + "DATA");
        at += 12;
        expectChunk("#END", "", 0);
        // Five headers of 36 bytes and 116 + 92 + 12 + 12 bytes of data make 412, with nothing
        // after "#END".
        QCOMPARE(at, file.size());
    }

    // In a folder that may not be changed, a rewrite cannot set the old file aside: nothing moves.
    void readOnlyFolderKeepsTheFile()
    {
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        const QString path = m_temporary->filePath(QStringLiteral("locked.px01"));
        QVERIFY(GmMBDF::writeBackupFile(path, "first"));
        const QByteArray before = readAll(path);
        // Without write permission on the folder, its files can still be read, but none can be
        // created, renamed or removed.
        QVERIFY(QFile::setPermissions(m_temporary->path(), QFile::ReadOwner | QFile::ExeOwner));
        const bool rewritten = GmMBDF::writeBackupFile(path, "second");
        // Restored before the result is checked: a failing QVERIFY returns at once, and the
        // temporary folder could then not be emptied.
        QFile::setPermissions(m_temporary->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!rewritten);
        QCOMPARE(readAll(path), before);
    }

    void backupWrittenTwiceKeepsItsIdentity()
    {
        const QString path = m_temporary->filePath(QStringLiteral("unit.px01"));
        QVERIFY(GmMBDF::writeBackupFile(path, "first"));
        const QByteArray first = readAll(path);
        QVERIFY(GmMBDF::writeBackupFile(path, "second payload"));
        const QByteArray second = readAll(path);
        // The first 328 bytes reach up to the ChunkData header. They hold the UUID, the time of
        // writing and the chunk list, so just the data chunk may differ.
        QCOMPARE(second.left(36 + 116 + 36 + 92 + 36 + 12), first.left(36 + 116 + 36 + 92 + 36 + 12));
        QByteArray payload;
        QVERIFY(GmMBDF::readBackupData(path, payload));
        QCOMPARE(payload, QByteArray("second payload"));
        QVERIFY(!GmMBDF::readPresetData(path, payload));
        QString uuid;
        QVERIFY(!GmMBDF::readUuid(path, uuid)); // a backup has no preset UUID
        QCOMPARE(QDir(m_temporary->path()).entryList(QDir::Files), QStringList{QStringLiteral("unit.px01")});
    }

    // A rewrite that the disk refuses leaves the previous file, byte for byte, and nothing else.
    void refusedRewriteKeepsThePreviousFile()
    {
        const QString path = m_temporary->filePath(QStringLiteral("keep.px01"));
        QVERIFY(GmMBDF::writeBackupFile(path, QByteArray(1000, 'a')));
        const QByteArray before = readAll(path);
        {
            // A backup is 408 bytes plus its payload, so the new one needs 4408 and breaks off at
            // 600. The braces end the limit before the files are compared.
            const FileSizeLimit limit(600);
            QVERIFY(!GmMBDF::writeBackupFile(path, QByteArray(4000, 'b')));
        }
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(m_temporary->path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.px01")});
        // A new file the disk refuses is not left behind half-written.
        {
            const FileSizeLimit limit(600);
            QVERIFY(!GmMBDF::writeBackupFile(m_temporary->filePath(QStringLiteral("new.px01")), QByteArray(4000, 'c')));
        }
        QVERIFY(!QFile::exists(m_temporary->filePath(QStringLiteral("new.px01"))));
    }

    void writersNeedTheDeviceModel()
    {
        // Takes away the context that init() installed. The writers must refuse before they create
        // a file.
        DeviceContext::setProvider({});
        const QString path = m_temporary->filePath(QStringLiteral("none.pxpreset"));
        QVERIFY(!GmMBDF::writePresetFile(path, QStringLiteral("x"), QStringLiteral("MIC INPUT"), "p", 2));
        QVERIFY(!GmMBDF::writeBackupFile(path, "p"));
        QVERIFY(!QFile::exists(path));
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        const QByteArray general = padded("MIC EFFECT", 64) + QByteArray(16, '\0') + QByteArray(1, '\x01') + "Nm\0\0";
        // The length comes from the data itself, so the rows cut from this chunk differ from it in
        // nothing but the damage they name.
        const QByteArray good = chunkHeader("#PRESET INFO", "General", quint32(general.size())) + general;
        QTest::newRow("intact") << good << true;
        QTest::newRow("empty") << QByteArray() << false;
        // 20 bytes are less than one header of 36.
        QTest::newRow("cut header") << good.left(20) << false;
        // The header announces one byte more than the file holds, and the chunk is refused, not
        // returned short.
        QTest::newRow("cut data") << good.left(good.size() - 1) << false;
        // The announced length has to be checked against the file before memory is taken for it.
        QTest::newRow("length of 4 GiB") << chunkHeader("#PRESET INFO", "General", 0xFFFFFFFFu) + general << false;
        // The reader must step over exactly 3 bytes; chunks follow each other without filling.
        QTest::newRow("found after another chunk")
            << chunkHeader("#FILE", "Property", 3) + "abc" + good << true;
        // The ID field is already full with "#PRESET INFO", so the thirteenth letter moves into
        // the name field. That one now begins "XGeneral" and no longer matches.
        QTest::newRow("longer ID does not match") << chunkHeader("#PRESET INFOX", "General", quint32(general.size())) + general
                                                  << false;
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        const QString path = m_temporary->filePath(QStringLiteral("damaged.pxpreset"));
        writeAll(path, bytes);
        QString label;
        QCOMPARE(GmMBDF::readCategory(path, label), readable);
        if (readable)
            QCOMPARE(label, QStringLiteral("MIC EFFECT"));
        QByteArray payload;
        // No row contains a "#PRESET DATA" chunk, so the payload is missing even where the
        // category can be read.
        QVERIFY(!GmMBDF::readPresetData(path, payload));
    }

    void chunkDataWithoutPayload()
    {
        const QString path = m_temporary->filePath(QStringLiteral("empty.pxpreset"));
        // These 8 bytes are just what stands before a payload. Reading reports failure, not
        // success with an empty payload.
        writeAll(path, chunkHeader("#PRESET DATA", "ChunkData", 8) + QByteArray("Comp") + QByteArray(4, '\0'));
        QByteArray payload;
        QVERIFY(!GmMBDF::readPresetData(path, payload));
        QVERIFY(!GmMBDF::readPresetData(m_temporary->filePath(QStringLiteral("missing")), payload));
    }

private:
    std::unique_ptr<QTemporaryDir> m_temporary;
};

QTEST_GUILESS_MAIN(TestMbdf)
#include "tst_mbdf.moc"
