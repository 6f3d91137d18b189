// Qt Quick Test runner for the view documents: a real virtual unit on a bus folder of its own
// (PX_TEST_MODEL, PX01 by default), the application's resources and fonts (unless
// PX_TEST_WINDOW_FONTS), and the device model's names. The folder of tst_*.qml documents is given
// with -input. Any QML warning (a binding or type error, an unknown name) fails the run even when
// every test function passed.
#include "InterfaceFonts.h"
#include "Startup.h"
#include "InputHelper.h"
#include "ResourceBundles.h"
#include "UnitControl.h"
#include "VirtualUnitProcess.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

namespace {

int qmlWarnings = 0;

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        px::resources::registerBundles();
        // PX_TEST_WINDOW_FONTS: the fonts are left to the main window, which makes them available
        // after its first frame, as in the application.
        if (!qEnvironmentVariableIsSet("PX_TEST_WINDOW_FONTS"))
            px::platform::registerInterfaceFonts();
        // English from the catalogue, as the application starts: documents show their texts,
        // not the bare keys.
        px::app::setUpLanguages();

        // The user's settings and documents in folders of the run's own, under the application's
        // names, as the main window keeps them.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("HOME", m_home.path().toLocal8Bit());
        px::app::applyIdentity();

        qputenv("PX_VIRTUAL_BUS", m_bus.path().toLocal8Bit());
        const QString model = qEnvironmentVariable("PX_TEST_MODEL", QStringLiteral("PX01"));
        // PX_TEST_EDITION: a licensed-edition unit (model ID 1 or 2).
        QStringList extra;
        if (const QString edition = qEnvironmentVariable("PX_TEST_EDITION"); !edition.isEmpty())
            extra << QStringLiteral("--edition") << edition;
        // PX_TEST_UNIT_ARGS: more options for the unit, e.g. "--firmware boot=V1.00,main=V1.50.6".
        extra << qEnvironmentVariable("PX_TEST_UNIT_ARGS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // No update to offer unless a test names its update files (PX_UPDATE_DATA), so that the
        // start-up check never opens the update popup over a view whatever firmware a unit reports.
        if (!qEnvironmentVariableIsSet("PX_UPDATE_DATA"))
            qputenv("PX_UPDATE_DATA", m_noUpdates.path().toLocal8Bit());
        m_unit = std::make_unique<VirtualUnitProcess>(m_bus.path(), model, QStringLiteral("0001"), extra);
        if (!m_unit->start())
            qFatal("no virtual unit");
        m_control = std::make_unique<UnitControl>(*m_unit);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QObject::connect(engine, &QQmlEngine::warnings, engine,
                         [](const QList<QQmlError> &warnings) { qmlWarnings += int(warnings.size()); });
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("unit"), m_control.get());
        engine->rootContext()->setContextProperty(QStringLiteral("input"), &m_input);
        engine->rootContext()->setContextProperty(QStringLiteral("settingsFolder"), m_home.filePath(QStringLiteral("config")));
        engine->rootContext()->setContextProperty(
            QStringLiteral("mainDocument"),
            QUrl::fromLocalFile(qEnvironmentVariable("PX_SOURCE_DIR") + QStringLiteral("/qml/main.qml")));
        engine->rootContext()->setContextProperty(QStringLiteral("unitModel"),
                                                  qEnvironmentVariable("PX_TEST_MODEL", QStringLiteral("PX01")));
    }

    void cleanupTestCase()
    {
        m_control.reset();
        m_unit.reset();
    }

private:
    QTemporaryDir m_bus;
    QTemporaryDir m_home;
    QTemporaryDir m_noUpdates;
    std::unique_ptr<VirtualUnitProcess> m_unit;
    std::unique_ptr<UnitControl> m_control;
    InputHelper m_input;
};

int main(int argc, char **argv)
{
    Setup setup;
    const int failed = quick_test_main_with_setup(argc, argv, "px_viewtest", nullptr, &setup);
    if (qmlWarnings > 0)
        fprintf(stderr, "FAIL: %d QML warning(s) above\n", qmlWarnings);
    return failed != 0 ? failed : (qmlWarnings > 0 ? 1 : 0);
}

#include "ViewTestRunner.moc"
