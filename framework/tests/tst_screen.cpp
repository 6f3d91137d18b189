/*
 * Checks the per-engine screen object: its identity, how it tracks the shape of an attached
 * window, and how it scales font sizes. Each test makes its own engine, which gets a fresh screen
 * object, so the signal counts start from zero.
 */
#include "KQScreen.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// The screen object: one per engine, following a window's orientation, and font scaling.
class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void onePerEngine()
    {
        QQmlEngine engine;
        KQScreen *screen = KQScreen::forEngine(&engine);
        QCOMPARE(KQScreen::create(&engine, &engine), screen);
        // The engine owns the object, so it must not be deleted by hand and does not outlive its
        // engine.
        QCOMPARE(screen->parent(), &engine);
        QQmlEngine other;
        QVERIFY(KQScreen::forEngine(&other) != screen);
    }

    void followsOrientation()
    {
        QQmlEngine engine;
        KQScreen *screen = KQScreen::forEngine(&engine);
        QCOMPARE(screen->orientation(), KQScreen::Uninitialized);
        QSignalSpy windowSpy(screen, &KQScreen::windowChanged);
        QSignalSpy orientationSpy(screen, &KQScreen::orientationChanged);

        // The window is never shown; resizing it is enough to deliver the size changes.
        QQuickWindow window;
        window.resize(300, 300);
        screen->setWindow(&window);
        QCOMPARE(screen->orientation(), KQScreen::Landscape); // a square is landscape
        QCOMPARE(windowSpy.size(), 1);
        QCOMPARE(orientationSpy.size(), 1);
        screen->setWindow(&window);
        QCOMPARE(windowSpy.size(), 1);

        window.resize(400, 300); // still landscape
        QCOMPARE(orientationSpy.size(), 1);
        window.resize(200, 300);
        QCOMPARE(screen->orientation(), KQScreen::Portrait);
        QCOMPARE(orientationSpy.size(), 2);
        window.resize(200, 100); // height alone does not re-check
        QCOMPARE(orientationSpy.size(), 2);

        screen->setWindow(nullptr);
        QCOMPARE(windowSpy.size(), 2);
        QCOMPARE(screen->orientation(), KQScreen::Portrait);
        QCOMPARE(screen->safeAreaTopMargin(), 0);
        // This shape would be landscape and the width changes too, so the unchanged count proves
        // that the released window is no longer followed.
        window.resize(500, 100);
        QCOMPARE(orientationSpy.size(), 2);
    }

    void pointSizeFollowsPrimaryScreen()
    {
        QQmlEngine engine;
        KQScreen *screen = KQScreen::forEngine(&engine);
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        // Sizes scale by 72 / dpi unless another reference is passed: at 96 dpi, 12 becomes 9.
        // Results below 1 are raised to 1, as the last check shows.
        QCOMPARE(screen->optimizePointSize(12), std::max(1.0, 72 / dpi * 12));
        QCOMPARE(screen->optimizePointSize(12, int(dpi)), 12.0);
        QCOMPARE(screen->optimizePointSize(0.5, int(dpi)), 1.0);
    }
};

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
