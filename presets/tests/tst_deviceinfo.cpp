/*
 * Checks the texts that GmHdmiInfo and GmUtility derive from a device snapshot, and the driver
 * version read from disk. Tests feed snapshots in through DeviceContext::setProvider, which is
 * process-wide, so cleanup() removes the provider and the next test begins without a device model.
 * Both objects under test are singletons that outlive the single test, so a changed provider or
 * file has to show in the very next call.
 */
#include "DeviceContext.h"
#include "GmHdmiInfo.h"
#include "GmUtility.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The HDMI texts and the version texts, from what the device model holds.
class TestDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DeviceContext::setProvider({}); }

    void hdmiTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("lfe");
        QTest::addColumn<QString>("text");
        QTest::newRow("4K") << 0 << 8 << 0 << "4K";
        // A code without an entry gives an empty text, unlike 126 below, which has the text
        // "Unknown".
        QTest::newRow("unlisted resolution") << 0 << 9 << 0 << "";
        QTest::newRow("unknown resolution") << 0 << 126 << 0 << "Unknown";
        QTest::newRow("negative") << 0 << -1 << 0 << "";
        QTest::newRow("no refresh") << 1 << 127 << 0 << "-";
        // The LFE flag changes the text for the same code: 5 reads "5.1ch" with it and "5ch"
        // without.
        QTest::newRow("5.1") << 7 << 5 << 1 << "5.1ch";
        QTest::newRow("5 without LFE") << 7 << 5 << 0 << "5ch";
        QTest::newRow("1ch never has LFE") << 7 << 1 << 1 << "1ch";
        QTest::newRow("8 channels is not listed") << 7 << 8 << 0 << "";
        QTest::newRow("HDCP on") << 9 << 1 << 0 << "On";
        QTest::newRow("sampling rate") << 6 << 4 << 0 << "176.4kHz";
    }

    void hdmiTexts()
    {
        QFETCH(int, index);
        QFETCH(int, code);
        QFETCH(int, lfe);
        QFETCH(QString, text);
        QCOMPARE(GmHdmiInfo::text(index, code, lfe), text);
    }

    void hdmiFromTheDeviceModel()
    {
        QCOMPARE(GmHdmiInfo::instance()->resolution(), QString()); // no device model
        DeviceContext::setProvider([] {
            DeviceContext::Snapshot snapshot;
            // The length is given because the data holds zero bytes; without it the array would
            // end after the third byte. Bytes 0 and 1 are 127, giving "No Signal" and "-", and
            // byte 7 is the channel code 5.
            snapshot.hdmi = QByteArray("\x7F\x7F\x01\x00\x00\x00\x01\x05\x01\x01", 10);
            return snapshot;
        });
        QCOMPARE(QStringLiteral("VIDEO : ") + GmHdmiInfo::instance()->resolution() + QLatin1Char(' ')
                     + GmHdmiInfo::instance()->refreshRate(),
                 QStringLiteral("VIDEO : No Signal -"));
        QCOMPARE(GmHdmiInfo::instance()->audioChannel(), QStringLiteral("5.1ch"));
    }

    void firmwareTexts()
    {
        GmUtility *utility = GmUtility::instance();
        QCOMPARE(utility->firmVersion().toString(), QString());
        QCOMPARE(utility->firmVersionParts(1).toString(), QString());
        QString boot;
        // The provider captures boot by reference, so the assignment further down shows in the
        // next snapshot without installing another provider.
        DeviceContext::setProvider([&boot] {
            DeviceContext::Snapshot snapshot;
            snapshot.firmware[0] = boot;
            snapshot.firmware[1] = QStringLiteral("V1.50");
            snapshot.firmware[2] = QStringLiteral("V1.01");
            return snapshot;
        });
        QCOMPARE(utility->firmVersion().toString(), QString()); // the boot part decides
        boot = QStringLiteral("V1.00");
        QCOMPARE(utility->firmVersion().toString(), QStringLiteral("Boot: V1.00, Main: V1.50, Sub: V1.01"));
        // Neither 7 nor -1 is 0 or 1, so both fall through to index 2 and cannot reach outside the
        // firmware array.
        QCOMPARE(utility->firmVersionParts(7).toString(), QStringLiteral("V1.01"));
        QCOMPARE(utility->firmVersionParts(-1).toString(), QStringLiteral("V1.01"));
        QCOMPARE(utility->firmVersionParts(0).toString(), QStringLiteral("V1.00"));
    }

    void driverVersionIsReadEachTime()
    {
        // Has to come before the variable is set, while the plug-in folder is still the one of the
        // build.
        QCOMPARE(GmUtility::instance()->driverVersion().toString(), QStringLiteral("1.2.0")); // the build's
        QTemporaryDir folder;
        // Moves the plug-in folder to an empty one. The variable stays set for the rest of the
        // process, so a test that expects the build's version must run earlier.
        qputenv("PX_PLUGIN_DIR", folder.path().toLocal8Bit());
        QCOMPARE(GmUtility::instance()->driverVersion().toString(), QString());
        QFile file(QDir(folder.path()).filePath(QStringLiteral("pxdriver.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"version\": \"1.3.0\"}");
        // Closing flushes the buffered text; driverVersion() opens the file separately and could
        // otherwise find it empty.
        file.close();
        QCOMPARE(GmUtility::instance()->driverVersion().toString(), QStringLiteral("1.3.0"));
    }
};

QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
