/*
 * Starts the Qt Quick Test runner and registers the probe type once the engine exists, before test
 * documents import it.
 */
#include "ConcurrentProbe.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Offers the probe to the test documents.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *)
    {
        qmlRegisterType<ConcurrentProbe>("QuickToolkitTests", 1, 0, "ConcurrentProbe");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_quickconcurrent, Setup)

#include "tst_quickconcurrent.moc"
