// Renders a QML document of the interface to a PNG, as the application would show it: the
// application's resources, fonts and modules, with the device model reaching whatever unit is on
// the virtual bus. The document's root window is pictured once its `ready` property (if it has
// one) is true and a frame has been drawn after that.
//
//   px-screenshot --qml FILE --output PNG [--set NAME=VALUE ...] [--then NAME=VALUE ...]
//                 [--timeout MS] [--measure-ms MS]
//
// --set gives root properties before the document is created, --then once it is ready (a view
// to show, say), after which the picture waits for readiness again.
// With --measure-ms the document keeps running for that long once ready, and the process's CPU
// time over that span is printed (what a screen costs while it idles with its meters live).
#include "Startup.h"
#include "InterfaceFonts.h"
#include "ResourceBundles.h"
#include "StandardFolders.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <ctime>

namespace {

// A value given on the command line as the type it most likely is.
QVariant typed(const QString &text)
{
    bool number = false;
    const double value = text.toDouble(&number);
    if (number)
        return value;
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    return text;
}

// Runs the event loop until the condition holds (checked every 20 ms) or the deadline passes.
bool waitFor(const std::function<bool()> &condition, QDeadlineTimer deadline)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        met = condition();
        if (met || deadline.hasExpired())
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    px::resources::registerBundles();
    QGuiApplication app(argc, argv);
    // The application's own names, so that a document finds the settings the application keeps.
    px::app::applyIdentity();
    // English from the catalogue, as the controller starts: texts, not their keys.
    px::app::setUpLanguages();
    px::platform::registerInterfaceFonts();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a QML document of the interface to a PNG."));
    parser.addHelpOption();
    const QCommandLineOption qml(QStringLiteral("qml"), QStringLiteral("The document."), QStringLiteral("file"));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("The picture."), QStringLiteral("png"));
    const QCommandLineOption set(QStringLiteral("set"), QStringLiteral("A root property, NAME=VALUE."),
                                 QStringLiteral("assignment"));
    const QCommandLineOption then(QStringLiteral("then"), QStringLiteral("A root property set once ready, NAME=VALUE."),
                                  QStringLiteral("assignment"));
    const QCommandLineOption timeout(QStringLiteral("timeout"), QStringLiteral("Longest wait for readiness, ms."),
                                     QStringLiteral("ms"), QStringLiteral("30000"));
    const QCommandLineOption measure(QStringLiteral("measure-ms"), QStringLiteral("Run this long once ready and print the CPU used."),
                                     QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOptions({qml, output, set, then, timeout, measure});
    parser.process(app);
    if (!parser.isSet(qml) || !parser.isSet(output)) {
        std::fprintf(stderr, "px-screenshot: --qml and --output are needed\n");
        return 2;
    }

    const auto assignments = [&parser](const QCommandLineOption &option) {
        QVariantMap properties;
        for (const QString &assignment : parser.values(option)) {
            const qsizetype equals = assignment.indexOf(QLatin1Char('='));
            if (equals > 0)
                properties.insert(assignment.left(equals), typed(assignment.mid(equals + 1)));
        }
        return properties;
    };
    const QVariantMap properties = assignments(set);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(px::platform::StandardFolders::qmlModules());
    engine.setInitialProperties(properties);
    engine.load(QUrl::fromUserInput(parser.value(qml), QDir::currentPath()));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        std::fprintf(stderr, "px-screenshot: the document's root is not a window\n");
        return 1;
    }

    const QDeadlineTimer deadline(parser.value(timeout).toInt());
    const bool hasReady = window->property("ready").isValid();
    const auto ready = [&] { return window->isExposed() && (!hasReady || window->property("ready").toBool()); };
    if (!waitFor(ready, deadline)) {
        std::fprintf(stderr, "px-screenshot: the document did not become ready\n");
        return 1;
    }
    const QVariantMap later = assignments(then);
    for (auto it = later.begin(); it != later.end(); ++it)
        window->setProperty(it.key().toUtf8().constData(), it.value());
    if (!later.isEmpty() && !waitFor(ready, deadline)) {
        std::fprintf(stderr, "px-screenshot: the document did not settle\n");
        return 1;
    }
    if (const int span = parser.value(measure).toInt(); span > 0) {
        const std::clock_t start = std::clock();
        QDeadlineTimer measured(span);
        waitFor([] { return false; }, measured);
        const double cpuMs = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
        std::printf("cpu: %.0f ms over %d ms (%.2f %% of a core)\n", cpuMs, span, 100.0 * cpuMs / span);
    }
    // Two frames after readiness: images load and bindings settle in the first.
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    window->update();
    if (!waitFor([&] {
            window->update();
            return frames >= 2;
        }, deadline)) {
        std::fprintf(stderr, "px-screenshot: no frame was drawn\n");
        return 1;
    }
    const QImage picture = window->grabWindow();
    if (picture.isNull() || !picture.save(parser.value(output))) {
        std::fprintf(stderr, "px-screenshot: cannot write %s\n", qPrintable(parser.value(output)));
        return 1;
    }
    return 0;
}
