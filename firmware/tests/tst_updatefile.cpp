/*
 * Checks the update file reader and the message encoding against exact byte counts and known
 * values, with no unit attached. Small files are built as an UpdateImage::File, encoded to bytes,
 * then damaged and handed to UpdateFile; the embedded files are loaded from resources and compared
 * with a table. Messages are built with SysEx and read back with SysEx or UpdateReply. Where one
 * UpdateFile object loads again, clear() comes before the next loadBytes().
 */
#include "CommandManager.h"
#include "ResourceBundles.h"
#include "UFAreaData.h"
#include "UFCommon.h"
#include "UFData.h"
#include "UFSector.h"
#include "UpdateFile.h"
#include "UpdateReply.h"
#include "protocol/SysEx.h"
#include "protocol/UpdateImage.h"

#include <QFile>
#include <QtTest>

using px::protocol::SysEx;
using px::protocol::UpdateImage;

namespace {

// The length is passed on, so zero bytes inside do not end the data, and the result is a copy that
// outlives the argument.
QByteArray bytesOf(const SysEx::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// A small file: two areas of two sectors, the second area's last sector short.
UpdateImage::File smallFile()
{
    UpdateImage::File file;
    for (int a = 0; a < 2; ++a) {
        UpdateImage::Area area;
        area.model = "PX01";
        area.kind = a == 0 ? "DICE" : "MAIN";
        area.version = "V1.50.7";
        for (int s = 0; s < 2; ++s) {
            UpdateImage::Sector sector;
            sector.number = std::uint16_t(100 * a + s);
            sector.firstTime = sector.secondTime = 1;
            sector.length = (a == 1 && s == 1) ? 300 : 512;
            sector.data.assign(sector.length, std::uint8_t(17 * a + s));
            area.sectors.push_back(sector);
        }
        file.areas.push_back(area);
    }
    return file;
}

QByteArray encoded(const UpdateImage::File &file)
{
    return bytesOf(UpdateImage::encode(file));
}

} // namespace

// The update file and the update messages, byte by byte.
class TestUpdateFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { px::resources::registerBundles(); }

    void blockMessageLayout()
    {
        SysEx::Bytes body;
        SysEx::put16(body, 1);
        const std::vector<std::uint8_t> block(256, 0xA5);
        SysEx::putData(body, block.data(), block.size());
        const SysEx::Bytes message = SysEx::bulkMessage(5, body);
        // The number takes 3 bytes. The 256 data bytes make 36 full groups of seven and one of
        // four, each sent as eight bytes: 37 times 8 = 296.
        QCOMPARE(body.size(), std::size_t(3 + 296));
        QCOMPARE(message.size(), std::size_t(10 + 299 + 2));
        // Bytes 4 and 5 form one number of seven bits each: 2 times 128 plus 46 is 302, the 299
        // body bytes plus 3.
        QCOMPARE(int(message[4]), 0x02);
        QCOMPARE(int(message[5]), 0x2E);
        // The first and last byte frame the message and are skipped; a top bit set in between
        // would read as a MIDI status byte and break the message.
        for (std::size_t i = 1; i + 1 < message.size(); ++i)
            QVERIFY(message[i] < 0x80);
        const auto parsed = SysEx::parse(message.data(), message.size());
        QVERIFY(parsed && parsed->bulk && parsed->intact);
        QCOMPARE(int(parsed->code), 5);
        // Skips the 3 bytes of the number. The 37 groups give 37 times 7 = 259 bytes back, the
        // last three being padding.
        QCOMPARE(SysEx::getData(message.data() + parsed->bodyOffset + 3, parsed->bodyLength - 3).size(), std::size_t(259));
        SysEx::Bytes damaged = message;
        // Flips a low bit inside the body: the message still parses, so the result can be
        // dereferenced, but it no longer counts as intact.
        damaged[100] ^= 0x01;
        QVERIFY(!SysEx::parse(damaged.data(), damaged.size())->intact);
    }

    void sevenBitEncodings_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::newRow("zero") << 0u;
        QTest::newRow("16-bit top") << 0xFFFFu;
        QTest::newRow("32-bit top") << 0xFFFFFFFFu;
        QTest::newRow("mixed") << 0x12345678u;
    }
    void sevenBitEncodings()
    {
        QFETCH(quint32, value);
        SysEx::Bytes out;
        SysEx::put32(out, value);
        // The casts keep the low bits, so 0x12345678 is also tried as 0x5678 and 0x78.
        SysEx::put16(out, std::uint16_t(value));
        SysEx::put8(out, std::uint8_t(value));
        // Seven bits per byte: 32 bits need 5 bytes, 16 need 3 and 8 need 2, which puts the values
        // at offsets 0, 5 and 8.
        QCOMPARE(out.size(), std::size_t(10));
        QCOMPARE(SysEx::get32(out.data()), value);
        QCOMPARE(SysEx::get16(out.data() + 5), std::uint16_t(value));
        QCOMPARE(SysEx::get8(out.data() + 8), std::uint8_t(value));
        for (std::uint8_t byte : out)
            QVERIFY(byte < 0x80);
    }

    void dataGroupsPadTheLastGroup()
    {
        const std::vector<std::uint8_t> data = {0x80, 0x01, 0xFF, 0x7F, 0x00, 0xC3, 0x11, 0x92, 0x05};
        SysEx::Bytes out;
        SysEx::putData(out, data.data(), data.size());
        QCOMPARE(out.size(), std::size_t(16));
        QCOMPARE(int(out[7]), 0x40 | 0x10 | 0x02); // the top bits of the first, third and sixth bytes
        const SysEx::Bytes back = SysEx::getData(out.data(), out.size());
        // Two groups return 14 bytes, five of them padding; the length is not part of the data, so
        // a reader must know how many count.
        QCOMPARE(back.size(), std::size_t(14));
        QVERIFY(std::equal(data.begin(), data.end(), back.begin()));
    }

    void repliesAreRead()
    {
        SysEx::Bytes body(1, 0); // the status, then the records
        // Each record is 16 bytes, name and version padded with zeros to 8 each. The end is given
        // as record + 16 because the zeros inside would stop a string function early.
        for (const char *record : {"BOOT\0\0\0\0V1.00\0\0\0", "MAIN\0\0\0\0V1.50.6\0", "DICE\0\0\0\0V1.00\0\0\0"})
            body.insert(body.end(), record, record + 16);
        const QByteArray versions = bytesOf(SysEx::shortMessage(SysEx::kShortChange, 2, body));
        // One status byte and three records make 49; the message adds 9.
        QCOMPARE(versions.size(), 58);
        const auto reply = UpdateReply::parse(versions);
        QVERIFY(reply);
        QCOMPARE(reply->type, 1);
        QCOMPARE(reply->versions.size(), 3);
        QCOMPARE(reply->versions[1], qMakePair(QStringLiteral("MAIN"), QStringLiteral("V1.50.6")));
        // Too short for a status, let alone a record.
        QVERIFY(UpdateReply::parse(QByteArray("\xF0\x7D\x10\x3E\x14\x00\x70\x02\xF7", 9))->versions.isEmpty());

        // A sector-start reply one byte short still moves on, with status 0.
        const QByteArray shortReply = bytesOf(SysEx::shortMessage(SysEx::kShortChange, 3, {5, 0, 1}));
        QCOMPARE(shortReply.size(), 12);
        QCOMPARE(UpdateReply::parse(shortReply)->type, 6);
        QCOMPARE(UpdateReply::parse(shortReply)->status, 0);

        // The status is the second body byte, 3, not the first.
        const QByteArray started = bytesOf(SysEx::shortMessage(SysEx::kShortChange, 10, {1, 3}));
        QCOMPARE(UpdateReply::parse(started)->type, 2);
        QCOMPARE(UpdateReply::parse(started)->status, 3);
        QVERIFY(!UpdateReply::parse(QByteArray("\xF0\x41\x10\x3E\x14\x00\x70\x02\x00\xF7", 10))); // another maker
    }

    void checksumsAndBlocks()
    {
        const std::uint8_t six[] = {1, 2, 3};
        // The checksum brings the sum to a multiple of 256: 1 + 2 + 3 = 6, and 256 - 6 = 250.
        QCOMPARE(int(SysEx::checksum8(six, 3)), 250);
        UFSector full(1, 1, 1, 0, QByteArray(4096, 'x'), 256);
        UFSector over(1, 1, 1, 0, QByteArray(4097, 'x'), 256);
        QCOMPARE(full.blockCount(), 16);
        QCOMPARE(over.blockCount(), 17);
    }

    void embeddedFilesMatchTheirTable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows"); // kind version count first last times areaTime
        // In each row the count fits the range: 1664 to 1779 is 116 sectors. The main counts are
        // those the whole-update test adds up.
        QTest::newRow("PX01") << ":/UpdateData/px01_v1507_build00363_main_sub.udf"
                              << QStringList{"DICE V1.00 116 1664 1779 600 HDMI_MAIN", "MAIN V1.50.7 9 80 88 300 ",
                                             "MAIN V1.50.7 1 110 110 100 ", "MAIN V1.50.7 158 112 269 100 ",
                                             "MAIN V1.50.7 1 382 382 100 "};
        QTest::newRow("PX02") << ":/UpdateData/px02_v1507_build00364_main_sub.udf"
                              << QStringList{"DICE V1.00.0 16 1664 1679 600 DICE", "MAIN V1.50.7 9 80 88 300 ",
                                             "MAIN V1.50.7 1 110 110 100 ", "MAIN V1.50.7 156 112 267 100 ",
                                             "MAIN V1.50.7 1 382 382 100 "};
    }
    void embeddedFilesMatchTheirTable()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        UpdateFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.data()->common()->formatVersion(), QStringLiteral("V1.00"));
        QStringList found;
        for (const UFAreaData *area : file.data()->areas()) {
            const UFSector *first = area->sectors().first();
            const UFSector *last = area->sectors().last();
            QCOMPARE(area->blockSize(), 256u);
            for (const UFSector *sector : area->sectors()) {
                QCOMPARE(sector->length(), 4096u);
                QCOMPARE(sector->firstTime(), first->firstTime());
                QCOMPARE(sector->secondTime(), first->firstTime());
                QCOMPARE(int(SysEx::checksum8(reinterpret_cast<const std::uint8_t *>(sector->data().constData()), 4096)),
                         int(sector->checksum()));
            }
            // The last field is the area's name; an empty one leaves the trailing space that the
            // expected rows carry.
            found << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(area->kind(), area->version())
                         .arg(area->sectorCount())
                         .arg(first->number())
                         .arg(last->number())
                         .arg(first->firstTime())
                         .arg(area->name());
        }
        QCOMPARE(found, rows);
    }

    // Any flipped byte fails the CRC, the signature's too; one byte more fails the size test.
    void damagedFilesAreRejected()
    {
        QFile embedded(QStringLiteral(":/UpdateData/px02_v1507_build00364_main_sub.udf"));
        QVERIFY(embedded.open(QIODevice::ReadOnly));
        const QByteArray good = embedded.readAll();
        UpdateFile file;
        // Shows that the bytes load undamaged, so each later refusal comes from the change.
        QVERIFY(file.loadBytes(good));
        // The last position lies in the stored CRC itself; a flip there must fail just like one in
        // the bytes it covers.
        for (const qsizetype at : {qsizetype(0), qsizetype(100), good.size() / 2, good.size() - 1}) {
            QByteArray damaged = good;
            damaged[at] = char(damaged[at] ^ 0x40);
            file.clear();
            QVERIFY2(!file.loadBytes(damaged), qPrintable(QString::number(at)));
        }
        file.clear();
        QVERIFY(!file.loadBytes(good + '\0'));
        QVERIFY(!file.load(QStringLiteral("/no/such.udf")));
    }

    // Sizes that point outside the file are refused before anything is read through them.
    void malformedHeadersAreRejected_data()
    {
        QTest::addColumn<int>("offset");  // into the first area header
        QTest::addColumn<quint32>("value");
        QTest::newRow("header larger than the file") << 0 << 0x7FFFFFF0u;
        QTest::newRow("header below its fixed part") << 0 << 10u;
        QTest::newRow("data larger than the file") << 4 << 0xFFFFFFF0u;
        QTest::newRow("sectors beyond the data") << 84 + 8 << 0x00100000u;
        QTest::newRow("sector count beyond the header") << 80 << 0x0000FFFFu;
        QTest::newRow("no block size") << 68 << 0u;
    }
    void malformedHeadersAreRejected()
    {
        QFETCH(int, offset);
        QFETCH(quint32, value);
        QByteArray bytes = encoded(smallFile());
        UpdateFile file;
        QVERIFY(file.loadBytes(bytes));
        const int at = int(UpdateImage::kFileHeader) + offset;
        // The sector count at offset 80 is 16 bits wide; four bytes would also overwrite what
        // follows it.
        const int width = offset == 80 ? 2 : 4;
        // Lowest byte first: 0x7FFFFFF0 is stored as F0 FF FF 7F.
        for (int i = 0; i < width; ++i)
            bytes[at + i] = char(value >> (8 * i));
        // Made consistent again, so only the sizes are wrong.
        const auto size = std::size_t(bytes.size() - 4);
        // Covers all but the last four bytes, where the CRC is stored. With the old CRC left in
        // place, a refusal would prove nothing about the sizes.
        const std::uint32_t crc = UpdateImage::crc32(reinterpret_cast<const std::uint8_t *>(bytes.constData()), size);
        for (int i = 0; i < 4; ++i)
            bytes[qsizetype(size) + i] = char(crc >> (8 * i));
        file.clear();
        QVERIFY(!file.loadBytes(bytes));
    }

    void versionsCompareAsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("three parts") << "V1.50.7" << QList<int>{1, 50, 7};
        // A missing part counts as 0, so V1.00 and V1.00.0 are the same version.
        QTest::newRow("two parts") << "V1.00" << QList<int>{1, 0, 0};
        QTest::newRow("alpha") << "V1.50a1" << QList<int>{1, 50, 1};
        QTest::newRow("beta") << "V2.3b12" << QList<int>{2, 3, 12};
        QTest::newRow("empty") << "" << QList<int>{0, 0, 0};
    }
    void versionsCompareAsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        // Comparing numbers puts V1.9 before V1.50, which a text comparison would reverse.
        QCOMPARE(CommandManager::versionNumbers(text), numbers);
    }
};

QTEST_GUILESS_MAIN(TestUpdateFile)
#include "tst_updatefile.moc"
