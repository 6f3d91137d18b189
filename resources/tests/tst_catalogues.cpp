#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

namespace {

const QStringList kLanguages = {QStringLiteral("en_US"), QStringLiteral("ja_JP"), QStringLiteral("zh_CN")};

// (context, key) -> translation, as a catalogue source holds them.
using Entries = std::map<std::pair<QString, QString>, QString>;

Entries readSource(const QString &path)
{
    Entries entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            entries[{context, source}] = unfinished ? QString() : text;
        }
    }
    return entries;
}

std::unique_ptr<QTranslator> compiledCatalogue(const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/lang/lang_%1.qm").arg(language)))
        return nullptr;
    return translator;
}

bool isSkippedFolder(const QFileInfo &folder)
{
    return folder.fileName() == u"tests" || folder.fileName().startsWith(u'.')
        || QFile::exists(folder.filePath() + QStringLiteral("/CMakeCache.txt"));
}

// Every "<document>: <key>" that a QML document under root asks for and some catalogue lacks.
QStringList keysMissingUnder(const QString &root)
{
    static const QRegularExpression own(QString::fromLatin1(R"re(qsTr\(\s*"(\d{8,9})")re"));
    static const QRegularExpression other(
        QString::fromLatin1(R"re(qsTranslate\(\s*"(\w+)"\s*,\s*"(\d{8,9})")re"));
    std::vector<std::unique_ptr<QTranslator>> catalogues;
    for (const QString &language : kLanguages)
        catalogues.push_back(compiledCatalogue(language));

    QStringList missing;
    const auto check = [&](const QString &context, const QString &key) {
        for (const auto &catalogue : catalogues) {
            if (!catalogue || catalogue->translate(context.toUtf8(), key.toUtf8()).isEmpty()) {
                missing.append(context + QStringLiteral(": ") + key);
                return;
            }
        }
    };
    QStringList folders = {root};
    while (!folders.isEmpty()) {
        const QDir folder(folders.takeFirst());
        for (const QFileInfo &entry :
             folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
            if (entry.isDir()) {
                if (!isSkippedFolder(entry))
                    folders.append(entry.filePath());
                continue;
            }
            if (entry.suffix() != u"qml")
                continue;
            QFile file(entry.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const auto &match : own.globalMatch(text))
                check(entry.completeBaseName(), match.captured(1));
            for (const auto &match : other.globalMatch(text))
                check(match.captured(1), match.captured(2));
        }
    }
    missing.sort();
    return missing;
}

} // namespace

// The interface's catalogues: complete in every language, compiled into the resources, and
// holding every key a QML document asks for.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void sourcesAgreeAndCompile()
    {
        const Entries english = readSource(QStringLiteral(CATALOGUE_SOURCES "/lang_en_US.ts"));
        QVERIFY(!english.empty());
        for (const QString &language : kLanguages) {
            const Entries entries =
                readSource(QStringLiteral(CATALOGUE_SOURCES "/lang_%1.ts").arg(language));
            const auto catalogue = compiledCatalogue(language);
            QVERIFY2(catalogue, qPrintable(language));
            QCOMPARE(entries.size(), english.size());
            for (const auto &[entry, text] : entries) {
                const QString where = language + u' ' + entry.first + u' ' + entry.second;
                QVERIFY2(english.count(entry), qPrintable(where));
                QVERIFY2(!text.isEmpty(), qPrintable(where));
                // A value the interface inserts must have its place in every language.
                QCOMPARE(text.contains(QStringLiteral("%1")), english.at(entry).contains(QStringLiteral("%1")));
                QCOMPARE(catalogue->translate(entry.first.toUtf8(), entry.second.toUtf8()), text);
            }
        }
    }

    void englishCatalogueSpeaksEnglish()
    {
        const auto english = compiledCatalogue(QStringLiteral("en_US"));
        QVERIFY(english);
        QCOMPARE(english->translate("main", "12000000"), QStringLiteral("Connect your device"));
        QCOMPARE(english->translate("SaveMessagePopup", "15200002"),
                 QStringLiteral("Do you want to store changes in the unit?"));
        QCOMPARE(english->translate("SettingsView", "15300010"),
                 QStringLiteral("Failed to write to the file\nSpecify a different folder"));
    }

    void checkFindsMissingKeys()
    {
        QCOMPARE(keysMissingUnder(QStringLiteral(MISSING_KEY_FIXTURE)),
                 (QStringList{QStringLiteral("HomeView: 99999999"), QStringLiteral("SettingsView: 12000000")}));
    }

    void everyKeyTheDocumentsUseIsTranslated()
    {
        const QString root = qEnvironmentVariable("PX_SOURCE_DIR");
        QVERIFY(!root.isEmpty());
        QCOMPARE(keysMissingUnder(root), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
