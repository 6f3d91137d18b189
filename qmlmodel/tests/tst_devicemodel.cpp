#include "QmlModelTypes.h"
#include "VirtualUnitProcess.h"

#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

// A virtual PX01 on a bus folder of its own, for the documents to drive and inspect.
class UnitHelper : public QObject
{
    Q_OBJECT

public:
    explicit UnitHelper(VirtualUnitProcess &unit) : m_unit(unit) {}

    Q_INVOKABLE int current(const QString &tag) { return m_unit.current(tag); }
    Q_INVOKABLE bool command(const QVariantMap &command)
    {
        return m_unit.command(QJsonObject::fromVariantMap(command)).value(QStringLiteral("ok")).toBool();
    }

private:
    VirtualUnitProcess &m_unit;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        qputenv("PX_VIRTUAL_BUS", m_bus.path().toLocal8Bit());
        m_unit = std::make_unique<VirtualUnitProcess>(m_bus.path());
        if (!m_unit->start())
            qFatal("no virtual unit");
        m_helper = std::make_unique<UnitHelper>(*m_unit);
        px::qmlmodel::registerFrameworkNames();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("unit"), m_helper.get());
    }

    void cleanupTestCase()
    {
        m_helper.reset();
        m_unit.reset();
    }

private:
    QTemporaryDir m_bus;
    std::unique_ptr<VirtualUnitProcess> m_unit;
    std::unique_ptr<UnitHelper> m_helper;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_devicemodel, Setup)

#include "tst_devicemodel.moc"
