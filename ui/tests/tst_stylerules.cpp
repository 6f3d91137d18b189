/*
 * Loads the QML Style singleton into an engine and drives it from C++ through its load and
 * distribute functions, then reads the results back as properties. The singleton keeps two style
 * objects, current and backup, and lives through the whole run, so one test's load is still in
 * force when the next begins. For that reason the tests that depend on a certain style load it
 * first. The StyleRules functions that take plain lists or IDs are checked directly, from data
 * tables.
 */
#include "StyleRules.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// The style singleton and its documents, loaded from the build tree as the application loads
// them, and the procedures that tie them to the chosen background.
class tst_StyleRules : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    // A small QML object whose style property refers to the singleton, which gives C++ a way to
    // reach it.
    QObject *m_holder = nullptr;

    QObject *style() const { return m_holder->property("style").value<QObject *>(); }
    // Looked up anew on each call, because a load can put another object in its place. Don't keep
    // the pointer across load() or distribute().
    QObject *current() const { return style()->property("current").value<QObject *>(); }
    QObject *backup() const { return style()->property("backup").value<QObject *>(); }

    // Checks just that the QML function could be called, not that the named style exists: an
    // unknown name passes here as well. A failure leaves this helper alone, and the calling test
    // goes on.
    void load(const QString &name)
    {
        QVERIFY(QMetaObject::invokeMethod(style(), "load", Q_ARG(QString, name)));
    }

    // If the call fails, the result stays invalid and the map comes back empty. A missing "set"
    // then reads as 0, so the tests compare other entries of the plan too.
    QVariantMap distribute(const QString &chosen, int modelID)
    {
        QVariant result;
        QMetaObject::invokeMethod(style(), "distribute", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QString, chosen), Q_ARG(int, modelID));
        return result.toMap();
    }

private slots:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        QQmlComponent component(m_engine);
        // The document is given inline and has no file of its own, so view.common.style has to be
        // found through the engine's import paths.
        component.setData("import QtQuick\nimport view.common.style\nQtObject { property var style: Style }\n", QUrl());
        m_holder = component.create();
        QVERIFY2(m_holder, qPrintable(component.errorString()));
    }

    void cleanupTestCase()
    {
        // The holder has no parent and must be deleted by hand. The engine is a child of the test
        // object, so it is still alive at this point, as the QML object needs.
        delete m_holder;
    }

    // Has to stay the first test: Qt Test runs the slots in the order of their declaration, and
    // this one checks the style as it is before any load().
    void startsAsThePx01StandardStyle()
    {
        QCOMPARE(current()->property("modelName").toString(), QStringLiteral("PX01"));
        QCOMPARE(current()->property("venderColor").value<QColor>(), QColor("#00cfff"));
        QCOMPARE(current()->property("okMeterColor").value<QColor>(), QColor("#00cfff"));
        QCOMPARE(current()->property("labelOpacity").toReal(), 20.0);
        QCOMPARE(backup()->property("modelName").toString(), QStringLiteral("PX01"));
        QCOMPARE(StyleRules::stringList(current()->property("scaleMenuArray")).size(), 9);
    }

    void everyDocumentGivesEveryValue()
    {
        // No property of the style may stay at its declared nothing: a colour left invalid, a
        // path or a list left empty would paint a hole somewhere in some view.
        for (const QString &name : {QStringLiteral("Model0000Style"), QStringLiteral("Model0001Style"),
                                   QStringLiteral("Model0100Style")}) {
            load(name);
            QObject *loaded = current();
            const QMetaObject *meta = loaded->metaObject();
            // Starting after QObject's own properties leaves out objectName, which may rightly be
            // empty.
            for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                const QVariant value = property.read(loaded);
                // Names the style and the property in the failure message, for example
                // Model0100Style.venderColor.
                const QString where = name + QLatin1Char('.') + QLatin1String(property.name());
                if (property.metaType() == QMetaType::fromType<QColor>())
                    QVERIFY2(value.value<QColor>().isValid(), qPrintable(where));
                else if (property.metaType() == QMetaType::fromType<QString>())
                    QVERIFY2(!value.toString().isEmpty(), qPrintable(where));
                else if (QLatin1String(property.name()).endsWith(QLatin1String("Array")))
                    QVERIFY2(!StyleRules::stringList(value).isEmpty(), qPrintable(where));
            }
        }
        // The singleton is shared, so the standard style is put back for the tests that follow.
        load(QStringLiteral("Model0000Style"));
    }

    void loadingReplacesBothAndKeepsTheBackup()
    {
        load(QStringLiteral("Model0100Style"));
        QCOMPARE(current()->property("collabo").toBool(), true);
        QCOMPARE(current()->property("venderColor").value<QColor>(), QColor("#fff39f"));
        QCOMPARE(current()->property("okMeterColor").value<QColor>(), QColor("#f9e573"));
        QCOMPARE(StyleRules::stringList(current()->property("bkgMenuArray")).first(), QStringLiteral("Lumen"));
        // Changes the current style alone. The backup must still hold the document's own 40 and
        // #fff39f, which shows that the two are separate objects.
        current()->setProperty("labelOpacity", 75);
        current()->setProperty("venderColor", QColor("#ff0000"));
        QCOMPARE(backup()->property("labelOpacity").toReal(), 40.0);
        QCOMPARE(backup()->property("venderColor").value<QColor>(), QColor("#fff39f"));
        // Panels follow the opacity of the style they belong to.
        QCOMPARE(current()->property("functionBackColor").value<QColor>().alphaF(), 0.75f);
        // An unknown name neither fails nor leaves the previous style in place: the standard style
        // is loaded, and currentName gives the style really in use, not the one asked for.
        load(QStringLiteral("no such style"));
        QCOMPARE(style()->property("currentName").toString(), QStringLiteral("Model0000Style"));
        QCOMPARE(current()->property("collabo").toBool(), false);
    }

    void licensedUnitFollowsItsBackground()
    {
        load(QStringLiteral("Model0100Style"));
        const QString licensedHome = QString::fromLatin1(StyleRules::kLicensedHome);
        // The licensed home picture belongs to the loaded style, so the style stays and the plan
        // describes its first set, with one picture for each of seven views.
        QVariantMap plan = distribute(licensedHome, 1);
        QCOMPARE(style()->property("currentName").toString(), QStringLiteral("Model0100Style"));
        QCOMPARE(plan.value("set").toInt(), 0);
        QCOMPARE(plan.value("label").toString(), QStringLiteral("Lumen"));
        QCOMPARE(current()->property("chatSpaceBack").toString(),
                 QStringLiteral("qrc:/images/Vega_svg/back_SVG/back_2_3.svg"));
        const QStringList views = plan.value("viewBackImages").toStringList();
        QCOMPARE(views.size(), 7);
        QCOMPARE(views.at(1), QStringLiteral("qrc:/images/Vega_svg/back_SVG/back_2_1.svg"));
        QCOMPARE(views.at(5), QStringLiteral("qrc:/images/Vega_svg/back_SVG/back_1.svg"));

        // Choosing the standard background re-chooses the standard PX01 style.
        plan = distribute(QStringLiteral("qrc:/images/back_home.svg"), 1);
        // The model ID is 1 in both calls, so the switch of style comes from the background alone.
        QCOMPARE(style()->property("currentName").toString(), QStringLiteral("Model0000Style"));
        QCOMPARE(current()->property("venderColor").value<QColor>(), QColor("#00cfff"));
        QCOMPARE(plan.value("label").toString(), QStringLiteral("Korvan"));
        QCOMPARE(plan.value("mainBackgrounds").toStringList().at(0), QStringLiteral("qrc:/images/back_home.svg"));
    }

    void ownBackground()
    {
        load(QStringLiteral("Model0100Style"));
        QCOMPARE(StyleRules::ownBackground(current()), QString::fromLatin1(StyleRules::kLicensedHome));
        load(QStringLiteral("Model0001Style"));
        // A style with no licensed background of its own gives an empty string, not its standard
        // picture.
        QCOMPARE(StyleRules::ownBackground(current()), QString());
    }

    void standardUnitKeepsItsStyle()
    {
        load(QStringLiteral("Model0001Style"));
        // A background the style does not offer falls back to its first set.
        QVariantMap plan = distribute(QStringLiteral("qrc:/images/Vega_svg/back_SVG/home_2.svg"), 0);
        QCOMPARE(style()->property("currentName").toString(), QStringLiteral("Model0001Style"));
        QCOMPARE(plan.value("set").toInt(), 0);
        QCOMPARE(plan.value("mainBackgrounds").toStringList().at(0), QStringLiteral("qrc:/images/PX02_back.svg"));
        QCOMPARE(plan.value("mainBackgrounds").toStringList().at(5), QStringLiteral("qrc:/images/back.svg"));
        QCOMPARE(current()->property("logoFilePath").toString(), QStringLiteral("qrc:/images/PX02_logo.svg"));
    }

    void setSearch_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("set");
        QStringList two;
        // Builds a flat list of 14 paths, seven to a set. Set 1 therefore starts at index 7, and 7
        // / 7 = 1 is the number expected for set1-view0.
        for (int set = 0; set < 2; ++set) {
            for (int view = 0; view < 7; ++view)
                two << QStringLiteral("set%1-view%2").arg(set).arg(view);
        }
        QTest::newRow("first") << two << "set0-view0" << 0;
        QTest::newRow("second") << two << "set1-view0" << 1;
        // This path is at index 8, inside set 1 but not at its start. A set is known by its first
        // path alone, so the answer is -1.
        QTest::newRow("a later path of a set is no set") << two << "set1-view1" << -1;
        QTest::newRow("unknown") << two << "elsewhere" << -1;
        QTest::newRow("empty") << QStringList() << "set0-view0" << -1;
    }

    void setSearch()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, chosen);
        QFETCH(int, set);
        QCOMPARE(StyleRules::backgroundSet(paths, chosen), set);
    }

    void modelStep_data()
    {
        QTest::addColumn<int>("modelID");
        QTest::addColumn<bool>("px02");
        QTest::addColumn<QString>("licensed");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("background");
        const QString home = QString::fromLatin1(StyleRules::kLicensedHome);
        const QString standard = QStringLiteral("qrc:/images/back_home.svg");
        QTest::newRow("PX01") << 0 << false << home << "Model0000Style" << 1 << standard;
        QTest::newRow("PX02") << 0 << true << home << "Model0001Style" << 2 << "qrc:/images/PX02_back.svg";
        QTest::newRow("licensed PX01, own background") << 1 << false << home << "Model0100Style" << 3 << home;
        // Model ID 2 counts as licensed just as 1 does. The number stays 3 with either background;
        // the style is what follows the background.
        QTest::newRow("licensed PX01, standard background") << 2 << false << standard << "Model0000Style" << 3 << standard;
        // A licensed PX02 takes the licensed background but keeps the PX02 style, unlike the PX01,
        // where both change together.
        QTest::newRow("licensed PX02") << 1 << true << home << "Model0001Style" << 4 << home;
        QTest::newRow("unknown model ID") << 7 << false << home << "Model0000Style" << 0 << "kept";
    }

    void modelStep()
    {
        QFETCH(int, modelID);
        QFETCH(bool, px02);
        QFETCH(QString, licensed);
        QFETCH(QString, style);
        QFETCH(int, number);
        QFETCH(QString, background);
        // "kept" stands for the background already in use. No rule produces this word, so finding
        // it in the result proves that an unknown model ID leaves the background alone.
        const QVariantMap step = StyleRules::modelStep(modelID, px02, licensed, QStringLiteral("kept"));
        QCOMPARE(step.value("style").toString(), style);
        QCOMPARE(step.value("modelNumber").toInt(), number);
        QCOMPARE(step.value("background").toString(), background);
    }

    void homePlacement()
    {
        load(QStringLiteral("Model0000Style"));
        QVariantMap standard = StyleRules::homePlacement(current(), QStringLiteral("Korvan"));
        QCOMPARE(standard.value("versionX").toReal(), 128.0);
        QCOMPARE(standard.value("versionY").toReal(), 408.0);
        QCOMPARE(standard.value("logoWidth").toReal(), 368.0);
        // Same style, other label: the placement depends on both. The next load keeps the label
        // and changes the style, which moves versionX from 408 to 125 and logoY from 488 to 350.
        QVariantMap other = StyleRules::homePlacement(current(), QStringLiteral("Lumen"));
        QCOMPARE(other.value("versionX").toReal(), 408.0);
        QCOMPARE(other.value("versionY").toReal(), 476.0);
        QCOMPARE(other.value("logoY").toReal(), 488.0);
        load(QStringLiteral("Model0100Style"));
        other = StyleRules::homePlacement(current(), QStringLiteral("Lumen"));
        QCOMPARE(other.value("versionX").toReal(), 125.0);
        QCOMPARE(other.value("logoY").toReal(), 350.0);
        // Without a style object the answer is an empty map, so a caller must be ready for missing
        // entries.
        QVERIFY(StyleRules::homePlacement(nullptr, QStringLiteral("Korvan")).isEmpty());
    }
};

// The style documents import QtQuick, so this test gets a GUI application object where a core one
// would do for plain rules.
QTEST_MAIN(tst_StyleRules)
#include "tst_stylerules.moc"
