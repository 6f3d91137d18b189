#include "Startup.h"

#include "AppIdentity.h"
#include "KQFramework.h"
#include "KQLanguageSelector.h"
#include "ResourceBundles.h"
#include "SingleInstanceGuard.h"
#include "StandardFolders.h"
#include "WindowActivator.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QUrl>

#include <memory>

namespace px::app {

namespace {

int activateRunningInstance(int &argc, char **argv, const platform::SingleInstanceGuard &guard)
{
    // A plain core application: the socket needs an event dispatcher, and no window is made here.
    QCoreApplication app(argc, argv);
    guard.requestActivation();
    return 0;
}

void addImportPaths(QQmlApplicationEngine &engine)
{
    // Resources sit under "/" in this Qt; the controller's modules in the build tree or the
    // installation the executable belongs to.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(px::platform::StandardFolders::qmlModules());
}

} // namespace

void applyIdentity()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganizationDomain));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
}

void setUpLanguages()
{
    KQLanguageSelector::setup(QStringLiteral("en_US"), QStringLiteral(":/lang"),
                              {{QStringLiteral("en_US"), QStringLiteral("English")},
                               {QStringLiteral("ja_JP"), QStringLiteral("Japanese")},
                               {QStringLiteral("zh_CN"), QStringLiteral("Chinese")}});
}

int runController(int &argc, char **argv)
{
    resources::registerBundles();

    platform::SingleInstanceGuard guard(QString::fromLatin1(kInstanceGuardName));
    switch (guard.acquire()) {
    case platform::SingleInstanceGuard::Result::Failed:
        return 0;
    case platform::SingleInstanceGuard::Result::AlreadyRunning:
        return activateRunningInstance(argc, argv, guard);
    case platform::SingleInstanceGuard::Result::Acquired:
        break;
    }

    qputenv("QT_LOGGING_RULES", "qml=false");

    // Large SVG and bitmap artwork must load whatever its size. (High-DPI scaling is always on
    // in Qt 6, so no attribute is needed for it.)
    QImageReader::setAllocationLimit(0);

    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt Quick sizes its texture atlas after the window and allocates it whole: 1024 pixels square
    // (4 MB) at 100 %, 2048 (16 MB) at 200 %. The interface's atlased pictures are small icons,
    // which a 512-pixel atlas holds; larger pictures get textures of their own either way.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }

    applyIdentity();

    // The interface's fonts are made available by the main window after its first frame.

    guard.listen([] { return WindowActivator::activate(QString::fromLatin1(kMainWindowTitle)); });

    auto engine = std::make_unique<QQmlApplicationEngine>();
    addImportPaths(*engine);
    const QUrl mainDocument(QString::fromLatin1(kMainDocument), QUrl::TolerantMode);

    KQFramework::registerTypes(app.get(), engine.get(), mainDocument);
    setUpLanguages();

    QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated, app.get(),
                     [mainDocument](QObject *object, const QUrl &url) {
                         if (!object && url == mainDocument)
                             QCoreApplication::exit(-1);
                     },
                     Qt::QueuedConnection);
    engine->load(mainDocument);
    app->exec();

    guard.stopListening();
    engine.reset();
    app.reset();
    return 0;
}

} // namespace px::app
