/*
 * Switches the translation for the whole process and tells every selector about it. All selectors
 * are thin fronts for one LanguageState, so a change through any of them reaches the others. A
 * switch swaps the translator, refreshes each QML engine that has a selector, and then emits the
 * change signals. setup() supplies the catalogue folder and the language map that later switches
 * depend on.
 */
#include "KQLanguageSelector.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>

#include <QSet>

namespace {

// The one language state of the process, shared by every selector.
struct LanguageState
{
    QString current;
    QString defaultLanguage;
    QString directory;
    QVariantMap languages;
    QTranslator translator;
    // Not owned: the constructor adds each selector and the destructor removes it, so no dead
    // pointer stays behind.
    QList<KQLanguageSelector *> selectors;

    static LanguageState &instance()
    {
        static LanguageState state;
        return state;
    }

    // A code missing from the map falls back to the default: with "en" as default, an unlisted
    // "fr" loads lang_en.qm. If the result is already current, nothing is reloaded or signalled.
    void apply(const QString &requested)
    {
        const QString code = languages.contains(requested) ? requested : defaultLanguage;
        if (code == current)
            return;

        if (!translator.isEmpty())
            QCoreApplication::removeTranslator(&translator);
        // A catalogue that does not load leaves no translator installed; the change still happens.
        if (translator.load(QStringLiteral("lang_") + code, directory, QString(), QStringLiteral(".qm")))
            QCoreApplication::installTranslator(&translator);

        // Retranslating refreshes the bindings of an entire engine, so several selectors in one
        // engine trigger it once. Selectors without a QML context are skipped here but still
        // notified below.
        QSet<QQmlEngine *> retranslated;
        for (KQLanguageSelector *selector : std::as_const(selectors)) {
            QQmlContext *context = qmlContext(selector);
            QQmlEngine *engine = context ? context->engine() : nullptr;
            if (engine && !retranslated.contains(engine)) {
                engine->retranslate();
                retranslated.insert(engine);
            }
        }

        // Set before the signals, so that handlers read the new code.
        current = code;
        // A copy, because a handler may create a selector and thereby change the original list
        // during the loop.
        const QList<KQLanguageSelector *> notified = selectors;
        for (KQLanguageSelector *selector : notified)
            emit selector->currentLanguageChanged();
    }
};

} // namespace

KQLanguageSelector::KQLanguageSelector(QObject *parent) : QObject(parent)
{
    LanguageState::instance().selectors.append(this);
}

KQLanguageSelector::~KQLanguageSelector()
{
    LanguageState::instance().selectors.removeOne(this);
}

void KQLanguageSelector::setup(const QString &defaultLanguage, const QString &directory,
                               const QVariantMap &languages)
{
    // The fields are filled before apply(), which reads all three.
    LanguageState &state = LanguageState::instance();
    state.defaultLanguage = defaultLanguage;
    state.directory = directory;
    state.languages = languages;
    state.apply(defaultLanguage);
}

QString KQLanguageSelector::currentLanguage() const
{
    return LanguageState::instance().current;
}

void KQLanguageSelector::setCurrentLanguage(const QString &code)
{
    LanguageState::instance().apply(code);
}

QVariantMap KQLanguageSelector::languages() const
{
    return LanguageState::instance().languages;
}
