/*
 * Switches languages at run time and checks translated texts, change signals and fallbacks. The
 * current language is shared by all selectors and outlives each of them, so a test inherits
 * whatever the previous one left behind. The setup in initTestCase() has to come first, and later
 * tests either set a known language at the start or put English back at the end.
 */
#include "KQLanguageSelector.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Run-time language switching with the shared state, per-engine retranslation and its signals.
class TestLanguageSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The first argument is both the starting language and the one that unknown codes fall
        // back to; the list gives the codes on offer with their display names.
        KQLanguageSelector::setup(QStringLiteral("en_US"), QStringLiteral(PROBE_CATALOGUE_DIR),
                                  {{QStringLiteral("en_US"), QStringLiteral("English")},
                                   {QStringLiteral("ja_JP"), QStringLiteral("Japanese")},
                                   {QStringLiteral("zh_CN"), QStringLiteral("Chinese")}});
        QCOMPARE(KQLanguageSelector().currentLanguage(), QStringLiteral("en_US"));
        QCOMPARE(qtTrId("10000001"), QStringLiteral("10000001")); // keys are source texts, not ids
        QCOMPARE(QCoreApplication::translate("LanguageProbe", "10000001"), QStringLiteral("Hello"));
    }

    void twoSelectorsInOneEngine()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The text binding counts its own evaluations, which makes a retranslation of the engine
        // visible as a number. Two selectors live in the same engine to show that they do not each
        // trigger one.
        component.setData(R"(
            import QtQml
            import com.korvan.kqframework
            QtObject {
                property int evaluations: 0
                property string text: { evaluations++; return qsTranslate("LanguageProbe", "10000001") }
                property KQLanguageSelector first: KQLanguageSelector {}
                property KQLanguageSelector second: KQLanguageSelector {}
            })", QUrl());
        // Declared after the engine, so the root object and its two selectors are destroyed before
        // the engine is.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *first = root->property("first").value<KQLanguageSelector *>();
        auto *second = root->property("second").value<KQLanguageSelector *>();
        QSignalSpy firstSpy(first, &KQLanguageSelector::currentLanguageChanged);
        QSignalSpy secondSpy(second, &KQLanguageSelector::currentLanguageChanged);
        // Taken after creation, so the first evaluation of the binding is not counted as a
        // retranslation.
        const int before = root->property("evaluations").toInt();
        QCOMPARE(root->property("text").toString(), QStringLiteral("Hello"));

        first->setCurrentLanguage(QStringLiteral("ja_JP"));
        QCOMPARE(root->property("text").toString(), QStringLiteral("こんにちは"));
        QCOMPARE(root->property("evaluations").toInt(), before + 1); // one retranslation per engine
        QCOMPARE(firstSpy.size(), 1);
        QCOMPARE(secondSpy.size(), 1);
        QCOMPARE(second->currentLanguage(), QStringLiteral("ja_JP"));

        second->setCurrentLanguage(QStringLiteral("ja_JP")); // the same code: nothing happens
        QCOMPARE(firstSpy.size(), 1);

        // Created outside any engine and after the switch, yet it reports the shared language at
        // once.
        KQLanguageSelector late;
        QCOMPARE(late.currentLanguage(), QStringLiteral("ja_JP"));
        QCOMPARE(late.languages().keys(), (QStringList{"en_US", "ja_JP", "zh_CN"}));
    }

    void unknownCodeFallsBackToDefault()
    {
        KQLanguageSelector selector;
        // The previous test leaves Japanese active. Without this reset the fallback below would be
        // a real change and would emit a signal.
        selector.setCurrentLanguage(QStringLiteral("en_US"));
        QSignalSpy spy(&selector, &KQLanguageSelector::currentLanguageChanged);
        selector.setCurrentLanguage(QStringLiteral("fr_FR"));
        QCOMPARE(selector.currentLanguage(), QStringLiteral("en_US"));
        QCOMPARE(spy.size(), 0);

        selector.setCurrentLanguage(QStringLiteral("ja_JP"));
        // Two changes are counted: English to Japanese, then back to English through the fallback.
        selector.setCurrentLanguage(QStringLiteral("fr_FR"));
        QCOMPARE(selector.currentLanguage(), QStringLiteral("en_US"));
        QCOMPARE(spy.size(), 2);
    }

    void missingCatalogueStillSwitches()
    {
        KQLanguageSelector selector;
        QSignalSpy spy(&selector, &KQLanguageSelector::currentLanguageChanged);
        // The code was registered in setup(), so unlike fr_FR it does not fall back to the
        // default.
        selector.setCurrentLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(selector.currentLanguage(), QStringLiteral("zh_CN"));
        QCOMPARE(spy.size(), 1);
        // No translator is left installed: the interface shows its source texts.
        QCOMPARE(QCoreApplication::translate("LanguageProbe", "10000001"), QStringLiteral("10000001"));
        selector.setCurrentLanguage(QStringLiteral("en_US"));
        QCOMPARE(QCoreApplication::translate("LanguageProbe", "10000001"), QStringLiteral("Hello"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageSelector)
#include "tst_languageselector.moc"
