#include "AppIdentity.h"
#include "ResourceBundles.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

// The interface fonts taken from Debian's collections at build time carry the family names that
// the interface asks for, and load from the resources.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void fontsLoadWithTheirFamilies()
    {
        px::resources::registerBundles();
        const QStringList expected = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK JP"),
                                      QStringLiteral("Noto Sans SC"), QStringLiteral("Noto Sans SC")};
        const QStringList styles = {QStringLiteral("Regular"), QStringLiteral("Bold"),
                                    QStringLiteral("Regular"), QStringLiteral("Bold")};
        int index = 0;
        for (const char *path : px::app::kApplicationFonts) {
            QVERIFY2(QFile::exists(QString::fromLatin1(path)), path);
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
            QVERIFY2(id >= 0, path);
            QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{expected[index]});
            QVERIFY(QFontDatabase::styles(expected[index]).contains(styles[index]));
            ++index;
        }
        // The interface asks for the Japanese family in lower case; matching ignores case.
        QFont japanese(QStringLiteral("Noto Sans CJK jp"));
        QCOMPARE(QFontInfo(japanese).family(), QStringLiteral("Noto Sans CJK JP"));
        QFont chinese(QStringLiteral("Noto Sans SC"));
        chinese.setBold(true);
        QCOMPARE(QFontInfo(chinese).family(), QStringLiteral("Noto Sans SC"));
        QVERIFY(QFontInfo(chinese).bold());
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
