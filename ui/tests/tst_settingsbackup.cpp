/*
 * Builds backup files byte by byte, sound ones and ones spoilt in a single way, and compares the
 * verdict of SettingsBackupCheck with the expected one. The helpers nest: settingsBlock gives the
 * settings of a model, payload puts a prefix before them, chunk wraps any data in a 36-byte head,
 * and backup strings the chunks together. Each case is checked once in memory and once through a
 * file in a temporary folder. The last test reads a usable file with GmMBDF too, to tie the check
 * to the reader.
 */
#include "GmMBDF.h"
#include "SettingsBackupCheck.h"

#include "protocol/BlockCodec.h"
#include "protocol/ModelConfig.h"
#include "protocol/UnitMemory.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace px::protocol;

namespace {

// The head holds the id from byte 0, the name from 12, the data length from 28 with its highest
// byte first, and zeros up to 36. A length of 300 is stored as 0, 0, 1, 44. An id may fill all 12
// bytes, with no zero after it; a longer one would run into the name.
QByteArray chunk(const QByteArray &id, const QByteArray &name, const QByteArray &data)
{
    QByteArray out(36, '\0');
    out.replace(0, id.size(), id);
    out.replace(12, name.size(), name);
    for (int i = 0; i < 4; ++i)
        out[28 + i] = char(quint32(data.size()) >> (24 - 8 * i));
    return out + data;
}

QByteArray settingsBlock(Model model)
{
    const UnitMemory memory(model);
    const std::vector<std::uint8_t> block = BlockCodec::read(memory, BlockKind::Backup);
    // QByteArray copies the bytes here, so the result outlives the local vector.
    return QByteArray(reinterpret_cast<const char *>(block.data()), qsizetype(block.size()));
}

// The product id sits in bytes 70 and 71, high byte first, and is the only thing that differs
// between models here: the text at the start stays the same. The 36 characters at 80 end exactly
// at 116, so replace does not change the size.
QByteArray header(quint16 productId)
{
    QByteArray data(116, '\0');
    data.replace(0, 4, "PX01");
    data[64] = 1;
    data[65] = 50;
    data[70] = char(productId >> 8);
    data[71] = char(productId & 0xFF);
    data.replace(80, 36, "0f8fad5b-d9cb-469f-a165-70867728950e");
    return data;
}

QByteArray list()
{
    // The length is given because the text contains zero bytes; without it the array would end
    // after the first four characters.
    return QByteArray("Clst\0\0\0\1\0\0\0\0", 12);
}

QByteArray payload(const QByteArray &block)
{
    return QByteArray("Comp\0\0\0\0", 8) + block;
}

// The chunks of a backup as the application writes them.
QByteArray backup(quint16 productId, const QByteArray &block)
{
    // The block starts at byte 372: heads and data of the first three chunks take 152, 128 and 48
    // bytes, then come 36 for the head and 8 for the prefix of the settings. The closing chunk is
    // a bare head of 36 bytes, which the cases below count back from.
    return chunk("#KORVAN MBDF", "Backup", header(productId)) + chunk("#FILE", "Property", QByteArray(92, '\0'))
        + chunk("#CONSOLE", "ChunkList", list()) + chunk("#CONSOLE", "ChunkData", payload(block)) + chunk("#END", "", {});
}

} // namespace

// The check made before RESTORE sends a backup file to the unit.
class tst_SettingsBackup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    const QByteArray m_px01 = settingsBlock(Model::PX01);
    const QByteArray m_px02 = settingsBlock(Model::PX02);

    QUrl fileWith(const QByteArray &contents)
    {
        // The counter gives every call a new name, so no case reads the file of an earlier one.
        // The file is closed when the function returns, and so is complete before the check opens
        // it.
        static int n = 0;
        const QString path = m_folder.filePath(QStringLiteral("backup%1.px01").arg(++n));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size())
            return {};
        return QUrl::fromLocalFile(path);
    }

private slots:
    void verdicts_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("verdict");
        using C = SettingsBackupCheck;
        const QByteArray good = backup(kProductIdPX01, m_px01);
        QTest::newRow("PX01 backup on a PX01") << good << int(kProductIdPX01) << int(C::Usable);
        QTest::newRow("PX02 backup on a PX02") << backup(kProductIdPX02, m_px02) << int(kProductIdPX02) << int(C::Usable);
        QTest::newRow("PX01 backup on a PX02") << good << int(kProductIdPX02) << int(C::OtherModel);
        QTest::newRow("PX02 backup on a PX01") << backup(kProductIdPX02, m_px02) << int(kProductIdPX01) << int(C::OtherModel);
        // A product id of 0 matches no model, even though the settings themselves fit.
        QTest::newRow("written without a unit") << backup(0, m_px01) << int(kProductIdPX01) << int(C::OtherModel);
        QTest::newRow("empty") << QByteArray() << int(kProductIdPX01) << int(C::Empty);
        QTest::newRow("text") << QByteArray("Korvan PX01 settings\n") << int(kProductIdPX01) << int(C::NotABackup);
        QTest::newRow("a preset") << QByteArray(chunk("#KORVAN MBDF", "Preset", header(kProductIdPX01)) + chunk("#END", "", {}))
                                  << int(kProductIdPX01) << int(C::NotABackup);
        // Takes off the closing chunk and the last 64 bytes of the settings.
        QTest::newRow("cut short") << good.left(good.size() - 100) << int(kProductIdPX01) << int(C::Damaged);
        // Ends exactly on a chunk boundary, so the file is short but no chunk in it is cut.
        QTest::newRow("header only") << good.left(36 + 116) << int(kProductIdPX01) << int(C::Damaged);
        QByteArray flipped = good;
        // Flips one bit 50 bytes before the closing chunk, inside the settings. All lengths and
        // chunk heads stay right, so only the settings themselves can show the damage.
        flipped[flipped.size() - 36 - 50] = char(flipped[flipped.size() - 36 - 50] ^ 0x10);
        QTest::newRow("a byte of the settings changed") << flipped << int(kProductIdPX01) << int(C::Damaged);
        QTest::newRow("no settings")
            << QByteArray(chunk("#KORVAN MBDF", "Backup", header(kProductIdPX01)) + chunk("#END", "", {}))
            << int(kProductIdPX01) << int(C::Damaged);
        QTest::newRow("settings prefix only")
            << QByteArray(chunk("#KORVAN MBDF", "Backup", header(kProductIdPX01)) + chunk("#CONSOLE", "ChunkData", payload({}))
                          + chunk("#END", "", {}))
            << int(kProductIdPX01) << int(C::Damaged);
        QTest::newRow("not compressed data")
            << QByteArray(chunk("#KORVAN MBDF", "Backup", header(kProductIdPX01))
                          + chunk("#CONSOLE", "ChunkData", "Zzzz\0\0\0\0" + m_px01) + chunk("#END", "", {}))
            << int(kProductIdPX01) << int(C::Damaged);
        // Each of the two chunks would be good alone; together they leave open which one counts.
        QTest::newRow("settings twice")
            << QByteArray(chunk("#KORVAN MBDF", "Backup", header(kProductIdPX01))
                          + chunk("#CONSOLE", "ChunkData", payload(m_px01)) + chunk("#CONSOLE", "ChunkData", payload(m_px01))
                          + chunk("#END", "", {}))
            << int(kProductIdPX01) << int(C::Damaged);
        // The file reader would take this one for the settings.
        QTest::newRow("a look-alike chunk first")
            << QByteArray(chunk("#KORVAN MBDF", "Backup", header(kProductIdPX01)) + chunk("#C", "C", payload(m_px02))
                          + chunk("#CONSOLE", "ChunkData", payload(m_px01)) + chunk("#END", "", {}))
            << int(kProductIdPX01) << int(C::Damaged);
        QTest::newRow("no end") << good.left(good.size() - 36) << int(kProductIdPX01) << int(C::Damaged);
        QTest::newRow("more after the end") << QByteArray(good + chunk("#END", "", {})) << int(kProductIdPX01)
                                            << int(C::Damaged);
        // With 40 bytes the header ends before the product id at byte 70.
        QTest::newRow("short header")
            << QByteArray(chunk("#KORVAN MBDF", "Backup", QByteArray(40, '\0')) + chunk("#CONSOLE", "ChunkData", payload(m_px01))
                          + chunk("#END", "", {}))
            << int(kProductIdPX01) << int(C::Damaged);
        // The length field reads 4294967280. As a signed 32-bit number that is -16, and adding the
        // 36 bytes of the head in 32 bits wraps round to 20, so a careless bounds check would
        // accept it.
        QTest::newRow("a huge length")
            << QByteArray(chunk("#KORVAN MBDF", "Backup", header(kProductIdPX01)) + QByteArray("#CONSOLE\0\0\0\0ChunkData\0\0\0\0\0\0\0\xff\xff\xff\xf0\0\0\0\0", 36))
            << int(kProductIdPX01) << int(C::Damaged);
    }
    void verdicts()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, productId);
        QFETCH(int, verdict);
        QCOMPARE(int(SettingsBackupCheck::inspectData(contents, productId)), verdict);
        // The way through a file must give the same verdict as the bytes in memory. An empty file
        // still opens, so it has to come out as Empty and not as Unreadable.
        QCOMPARE(int(SettingsBackupCheck::inspect(fileWith(contents), productId)), verdict);
    }

    // A file that does not exist and an address that is not a local file get the same verdict.
    void missingFile()
    {
        QCOMPARE(SettingsBackupCheck::inspect(QUrl::fromLocalFile(m_folder.filePath("none.px01")), kProductIdPX01),
                 SettingsBackupCheck::Unreadable);
        QCOMPARE(SettingsBackupCheck::inspect(QUrl(QStringLiteral("https://example.invalid/a.px01")), kProductIdPX01),
                 SettingsBackupCheck::Unreadable);
    }

    // A file choice may arrive as a bare path without a scheme or as a proper file URL. Both must
    // lead to the same file and folder, a proper URL passes unchanged, and a URL that is not local
    // has no folder.
    void dialogChoices()
    {
        const QUrl bare(QStringLiteral("/home/user/backups/unit.px01"));
        QCOMPARE(SettingsBackupCheck::fileUrl(bare), QUrl::fromLocalFile("/home/user/backups/unit.px01"));
        const QUrl proper = QUrl::fromLocalFile("/home/user/backups/unit.px01");
        QCOMPARE(SettingsBackupCheck::fileUrl(proper), proper);
        QCOMPARE(SettingsBackupCheck::folderOf(bare), QUrl::fromLocalFile("/home/user/backups"));
        QCOMPARE(SettingsBackupCheck::folderOf(proper), QUrl::fromLocalFile("/home/user/backups"));
        QVERIFY(SettingsBackupCheck::folderOf(QUrl(QStringLiteral("https://example.invalid/a.px01"))).isEmpty());
    }

    // What the check passes is exactly what the file reader hands the unit.
    void usableFileReadsTheCheckedBlock()
    {
        const QUrl file = fileWith(backup(kProductIdPX01, m_px01));
        QCOMPARE(SettingsBackupCheck::inspect(file, kProductIdPX01), SettingsBackupCheck::Usable);
        QByteArray read;
        QVERIFY(GmMBDF::readBackupData(file.toLocalFile(), read));
        // The reader hands over the block without the 8-byte prefix that payload put before it.
        QCOMPARE(read, m_px01);
    }
};

// The guiless main makes do with a core application, so no display is needed. The moc output has
// to be included after the class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_SettingsBackup)
#include "tst_settingsbackup.moc"
