#include "StandardFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using px::platform::StandardFolders;

// The shared data folder is the first system data directory that holds the content asked for;
// else the data folder of the installation; the documents folder follows the user's home.
class TestStandardFolders : public QObject
{
    Q_OBJECT

private slots:
    void commonDataIsTheFirstDirectoryHoldingTheContent_data()
    {
        QTest::addColumn<QStringList>("dirs");       // relative to a temporary folder; "*" = not there
        QTest::addColumn<QStringList>("holding");
        QTest::addColumn<QString>("expected");
        QTest::newRow("second holds it") << QStringList{"a", "b", "c"} << QStringList{"b", "c"} << "b";
        QTest::newRow("none holds it") << QStringList{"a", "b"} << QStringList{} << "";
        QTest::newRow("missing directories skipped") << QStringList{"*gone", "c"} << QStringList{"c"} << "c";
    }
    void commonDataIsTheFirstDirectoryHoldingTheContent()
    {
        QFETCH(QStringList, dirs);
        QFETCH(QStringList, holding);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QStringList entries;
        for (QString dir : dirs) {
            const bool missing = dir.startsWith(QLatin1Char('*'));
            dir.remove(QLatin1Char('*'));
            if (!missing)
                QDir().mkpath(root.filePath(dir));
            entries << root.filePath(dir) + QLatin1Char('/');
        }
        for (const QString &dir : holding)
            QDir().mkpath(root.filePath(dir) + QStringLiteral("/Korvan/PX/Fixture"));
        entries.prepend(QStringLiteral("relative/ignored"));
        qputenv("XDG_DATA_DIRS", entries.join(QLatin1Char(':')).toLocal8Bit());
        QCOMPARE(StandardFolders::commonApplicationData(QStringLiteral("Korvan/PX/Fixture")),
                 expected.isEmpty() ? QString() : root.filePath(expected));
    }

    // An installation under any prefix keeps its data in share/ beside bin/: found when no
    // system data directory holds the content.
    void installedDataFolderIsTheLastResort()
    {
        QTemporaryDir system;
        qputenv("XDG_DATA_DIRS", system.path().toLocal8Bit());
        const QString share = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
        const QString content = QStringLiteral("korvan-px-test-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(QDir().mkpath(share + QLatin1Char('/') + content));
        const QString found = StandardFolders::commonApplicationData(content);
        QDir(share + QLatin1Char('/') + content).removeRecursively();
        QCOMPARE(found, share);
        QCOMPARE(StandardFolders::commonApplicationData(content), QString());
    }

    void documentsFollowTheHome()
    {
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        QCOMPARE(StandardFolders::documents(), home.filePath(QStringLiteral("Documents")));
    }
};

QTEST_GUILESS_MAIN(TestStandardFolders)
#include "tst_standardfolders.moc"
