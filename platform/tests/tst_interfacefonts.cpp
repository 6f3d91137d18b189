#include "InterfaceFonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

// The families the interface asks for resolve to the Noto CJK faces installed on the system,
// regular and bold, whatever case the interface writes them in.
class TestInterfaceFonts : public QObject
{
    Q_OBJECT

private slots:
    void familiesResolve_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::newRow("Japanese") << "Noto Sans CJK JP" << false << "Noto Sans CJK JP";
        QTest::newRow("Japanese, lower case, bold") << "Noto Sans CJK jp" << true << "Noto Sans CJK JP";
        QTest::newRow("Chinese") << "Noto Sans SC" << false << "Noto Sans CJK SC";
        QTest::newRow("Chinese, bold") << "Noto Sans SC" << true << "Noto Sans CJK SC";
    }

    void familiesResolve()
    {
        QFETCH(QString, asked);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        QVERIFY(px::platform::registerInterfaceFonts());
        QFont font(asked);
        font.setBold(bold);
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.bold(), bold);
    }
};

QTEST_MAIN(TestInterfaceFonts)
#include "tst_interfacefonts.moc"
