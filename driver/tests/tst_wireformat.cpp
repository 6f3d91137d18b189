/*
 * Checks the wire format from both ends: messages made by sample() are framed by the plug-in's
 * codec or by WireFormat directly, fed to receive() in pieces of a chosen size, and compared with
 * what went in. receive() plays the reader of a stream and keeps the bytes not yet consumed from
 * one delivery to the next. One codec reference, taken in initTestCase() and given back in
 * cleanupTestCase(), serves the tests in between. The damage tests put a spoiled middle part
 * between two good frames and expect just the good ones back.
 */
#include "PluginFixture.h"
#include "api/IMessageCodec.h"
#include "api/TaskMemory.h"
#include "protocol/MessageCodes.h"
#include "protocol/WireFormat.h"

#include <QtTest>

#include <random>

using namespace px::driver;
using namespace px::protocol;

namespace {

// The round-trip and delivery tests walk this list, so a code missing from it is not tried there.
// Each entry must be a code that encode() accepts, since a refused message gives an empty frame.
const std::vector<std::uint16_t> kCodes = {
    code::kSetParameter, code::kSetRecord, code::kWriteBlock, code::kStopMeters, code::kStartMeters,
    code::kRequestMeters, code::kRequestVersion, code::kRequestValue, code::kRequestImage, code::kRemoteOn,
    code::kActiveSense, code::kSaveSettings, code::kDiscardSettings, code::kFactoryReset, code::kCheckDirty,
    code::kRequestHdmiInfo, code::kRequestModelId, code::kParameterChanged, code::kMeterLevels, code::kImage,
    code::kValues, code::kVersion, code::kMeterValues, code::kParameterEcho, code::kImageReply,
    code::kValuesReply, code::kSaveDone, code::kDiscardDone, code::kFactoryResetDone, code::kHdmiInfo,
    code::kModelId};

// A message with every byte value in its data and arguments of every sign.
Message sample(std::uint16_t code, std::size_t dataLength)
{
    Message message{code, {}, {}};
    // At most four arguments come out, one below the five that limitsAreRefused() expects to be
    // refused. The unsigned sum wraps: i = 0 gives -7, i = 1 gives 0x3FFFFFFA and i = 3 gives
    // 0xBFFFFFFC, which is negative as a signed number.
    for (std::size_t i = 0; i < code % 5; ++i)
        message.arguments.push_back(std::int32_t(std::uint32_t(i * 0x40000001u - 7u)));
    // 37 is odd, so the byte runs through all 256 values before it repeats; shorter data holds a
    // part of them. Adding the code moves the starting point.
    for (std::size_t i = 0; i < dataLength; ++i)
        message.data.push_back(std::uint8_t(i * 37 + code));
    return message;
}

std::vector<std::uint8_t> concatenated(const std::vector<std::vector<std::uint8_t>> &parts)
{
    std::vector<std::uint8_t> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Feeds bytes to the codec in deliveries of the given size, the way the message handler does:
// append, then take frames until none is complete.
std::vector<Message> receive(IMessageCodec *codec, const std::vector<std::uint8_t> &bytes, std::size_t delivery)
{
    std::vector<Message> messages;
    std::vector<std::uint8_t> buffer;
    // The delivery size must be above zero, or the loop would not move on. The last delivery is
    // cut to what is left: 10 bytes in sevens arrive as 7 and 3.
    for (std::size_t at = 0; at < bytes.size(); at += delivery) {
        buffer.insert(buffer.end(), bytes.begin() + std::ptrdiff_t(at),
                      bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), at + delivery)));
        while (true) {
            // The offset counts from the start of the buffer to the frame, while consumed tells
            // how many bytes may go, noise included.
            std::uint32_t offset = 0, length = 0, consumed = 0;
            const PxResult found = codec->nextFrame(buffer.data(), std::uint32_t(buffer.size()), &offset, &length, &consumed);
            if (found == kOk) {
                PxMessage decoded{};
                // A frame that decode() refuses gives no message, but its bytes still go below, so
                // the loop moves on to the next frame.
                if (codec->decode(buffer.data() + offset, length, &decoded) == kOk) {
                    // Arguments and data are copied into a Message here, since decoded.data is
                    // freed right after.
                    Message message{decoded.code, {decoded.arguments, decoded.arguments + decoded.argumentCount}, {}};
                    if (decoded.data)
                        message.data.assign(decoded.data, decoded.data + decoded.dataLength);
                    pxTaskMemFree(decoded.data);
                    messages.push_back(message);
                }
            }
            // Consumed bytes go even when no frame was found, so this must come before the break;
            // otherwise noise would pile up in front of a frame that is still arriving.
            buffer.erase(buffer.begin(), buffer.begin() + std::ptrdiff_t(consumed));
            if (found != kOk)
                break;
        }
    }
    return messages;
}

} // namespace

// The codec of the model plug-in: every message survives its frame, whole or delivered in pieces,
// and damage costs only the damaged frame.
class TestWireFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_plugin.isReady());
        // The reference obtained here belongs to the test until cleanupTestCase() releases it.
        QCOMPARE(m_plugin.object()->queryInterface(kIidMessageCodec, reinterpret_cast<void **>(&m_codec)), kOk);
    }

    void cleanupTestCase() { m_codec->release(); }

    void everyCodeRoundTrips()
    {
        for (std::uint16_t code : kCodes) {
            // 70000 is above 65535, so a data length squeezed into 16 bits would show here. The
            // other codes get 0 to 10 bytes.
            const Message message = sample(code, code == code::kImage ? 70000 : code % 11);
            std::uint8_t *frame = nullptr;
            std::uint32_t length = 0;
            QCOMPARE(m_codec->buildMessage(message.code, message.arguments.data(),
                                           std::uint32_t(message.arguments.size()), message.data.data(),
                                           std::uint32_t(message.data.size()), &frame, &length),
                     kOk);
            // The copy lets the codec's memory be freed before the next check, as a failing check
            // leaves the function at once.
            const std::vector<std::uint8_t> bytes(frame, frame + length);
            pxTaskMemFree(frame);
            // Only the start byte has its high bit set, so no byte can be taken for a
            // system-exclusive status byte.
            QCOMPARE(bytes.front(), WireFormat::kStartByte);
            QVERIFY(std::all_of(bytes.begin() + 1, bytes.end(), [](std::uint8_t b) { return b < 0x80; }));
            const auto received = receive(m_codec, bytes, bytes.size());
            QCOMPARE(received.size(), std::size_t(1));
            QVERIFY2(received[0] == message, qPrintable(QString::number(code)));
        }
    }

    void limitsAreRefused()
    {
        std::uint8_t *frame = nullptr;
        std::uint32_t length = 0;
        const std::int32_t arguments[5] = {};
        // One argument more than sample() makes. The plug-in interface answers with an error code,
        // while encode() below answers with an empty frame.
        QCOMPARE(m_codec->buildMessage(code::kSetParameter, arguments, 5, nullptr, 0, &frame, &length), kInvalidArgument);
        QVERIFY(WireFormat::encode({700, {}, {}}).empty()); // not a code of the protocol
        QVERIFY(WireFormat::encode({code::kImage, {}, std::vector<std::uint8_t>(WireFormat::kMaxDataLength + 1)}).empty());
    }

    void deliveriesOfAnySize_data()
    {
        QTest::addColumn<int>("delivery");
        // Sizes of 1, 2 and 3 can split a frame inside its first four bytes, while large ones can
        // bring several frames at once.
        for (int size : {1, 2, 3, 7, 64, 1000})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void deliveriesOfAnySize()
    {
        QFETCH(int, delivery);
        std::vector<std::vector<std::uint8_t>> frames;
        std::vector<Message> sent;
        for (std::uint16_t code : kCodes) {
            sent.push_back(sample(code, code % 23));
            frames.push_back(WireFormat::encode(sent.back()));
        }
        // The frames run together without a gap, so one delivery can end a frame and begin the
        // next.
        const auto received = receive(m_codec, concatenated(frames), std::size_t(delivery));
        QCOMPARE(received.size(), sent.size());
        QVERIFY(received == sent);
    }

    // Each kind of damage loses the damaged frame and nothing else.
    void damageCostsOneFrame_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("checksum") << "checksum";
        QTest::newRow("impossible length") << "length";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("unknown code") << "code";
        QTest::newRow("noise before") << "noise";
        QTest::newRow("system exclusive between") << "sysex";
        QTest::newRow("high bit in the body") << "highbit";
    }

    void damageCostsOneFrame()
    {
        QFETCH(QString, damage);
        const Message before = sample(code::kValues, 40);
        const Message after = sample(code::kMeterValues, 16);
        std::vector<std::uint8_t> middle = WireFormat::encode(sample(code::kParameterChanged, 12));
        if (damage == QLatin1String("checksum")) {
            // Flips one bit in the second of the three checksum bytes and leaves the body as it
            // was.
            middle[middle.size() - 2] ^= 0x01;
        } else if (damage == QLatin1String("length")) {
            middle[3] = 0x7F; // far beyond the largest frame
        } else if (damage == QLatin1String("cut")) {
            // The next frame begins where the rest of this one was due, so its start has to be
            // found inside what looked like the body.
            middle.resize(middle.size() / 2);
        } else if (damage == QLatin1String("code")) {
            // A frame that is sound in every other way but carries a code outside the protocol.
            Message unknown = sample(code::kValues, 3);
            middle = WireFormat::encode(unknown);
            middle[5] ^= 0x01; // low byte of the code, then re-seal with a correct checksum
            middle = resealed(middle);
        } else if (damage == QLatin1String("noise")) {
            middle = {0x00, 0xFF, 0x12, 0xB5, 0x80, 0x44};
        } else if (damage == QLatin1String("sysex")) {
            middle = {0xF0, 0x7D, 0x3E, 0x14, 0x01, 0x02, 0x35, 0x12, 0x7F, 0xF7};
        } else if (damage == QLatin1String("highbit")) {
            // Within a frame only the start byte has its high bit set, so this byte cannot belong
            // to a body.
            middle[8] |= 0x80;
        }
        const auto bytes = concatenated({WireFormat::encode(before), middle, WireFormat::encode(after)});
        // The result must not depend on how the bytes arrive: one at a time, in fives or in one
        // piece.
        for (std::size_t delivery : {std::size_t(1), std::size_t(5), bytes.size()}) {
            const auto received = receive(m_codec, bytes, delivery);
            QCOMPARE(received.size(), std::size_t(2));
            QVERIFY(received[0] == before);
            QVERIFY(received[1] == after);
        }
    }

    void incompleteFrameWaits()
    {
        const auto frame = WireFormat::encode(sample(code::kVersion, 30));
        std::uint32_t offset = 0, length = 0, consumed = 0;
        // Two stray bytes come first and the frame lacks its last byte, so kFalse below means that
        // more bytes are needed, not that something failed.
        const std::vector<std::uint8_t> noisyStart = concatenated({{0x01, 0x02}, {frame.begin(), frame.end() - 1}});
        QCOMPARE(m_codec->nextFrame(noisyStart.data(), std::uint32_t(noisyStart.size()), &offset, &length, &consumed),
                 kFalse);
        QCOMPARE(consumed, 2u); // the noise goes, the frame's beginning stays
        PxMessage message{};
        // decode() wants a whole frame: one byte short is an error here, where nextFrame() waits.
        QCOMPARE(m_codec->decode(frame.data(), std::uint32_t(frame.size() - 1), &message), kInvalidData);
    }

private:
    // A frame's body with its checksum recomputed, so that only the content is wrong.
    static std::vector<std::uint8_t> resealed(std::vector<std::uint8_t> frame)
    {
        // A CRC-16 with polynomial 0x1021 and start value 0xFFFF, highest bit first. It covers the
        // bytes from index 4 up to the last three, which hold the checksum itself.
        std::uint16_t crc = 0xFFFF;
        for (std::size_t i = 4; i < frame.size() - 3; ++i) {
            crc ^= std::uint16_t(frame[i] << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ 0x1021) : std::uint16_t(crc << 1);
        }
        // The 16 bits are spread over three bytes as 7, 7 and 2 bits, lowest first, so that no
        // byte gets its high bit set: 0xFFFF becomes 0x7F, 0x7F, 0x03.
        frame[frame.size() - 3] = crc & 0x7F;
        frame[frame.size() - 2] = (crc >> 7) & 0x7F;
        frame[frame.size() - 1] = (crc >> 14) & 0x03;
        return frame;
    }

    PluginFixture m_plugin{Model::PX01};
    // Held from initTestCase() to cleanupTestCase(), and so released before m_plugin goes with the
    // test object.
    IMessageCodec *m_codec = nullptr;
};

QTEST_GUILESS_MAIN(TestWireFormat)
#include "tst_wireformat.moc"
