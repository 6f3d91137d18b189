#include "ArtworkImageProvider.h"
#include "ArtworkTextureFactory.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The artwork provider serves resources only, and its pictures survive the letting go of their
// pixels: a second texture or a grab draws them afresh.
class tst_ArtworkProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Textures are made here on the thread that renders.
        qputenv("QSG_RENDER_LOOP", "basic");
    }

    void onlyResourcesAreServed_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("missing") << QStringLiteral("images/no_such_picture.svg");
        QTest::newRow("outside") << QStringLiteral("../etc/hostname");
        QTest::newRow("empty") << QString();
    }

    void onlyResourcesAreServed()
    {
        QFETCH(QString, id);
        ArtworkImageProvider provider;
        QSize size;
        QVERIFY(!provider.requestTexture(id, &size, QSize(96, 54)));
    }

    void texturesOutliveThePixels()
    {
        QQuickWindow window;
        window.resize(200, 120);
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.show();
        QVERIFY(swapped.wait(20000));

        ArtworkImageProvider provider;
        QSize size;
        std::unique_ptr<QQuickTextureFactory> factory(provider.requestTexture(QStringLiteral("images/back_home.svg"), &size, QSize(192, 108)));
        QVERIFY(factory);
        QCOMPARE(size, QSize(192, 108));
        QCOMPARE(factory->textureSize(), QSize(192, 108));
        QCOMPARE(factory->textureByteCount(), 192 * 108 * 4);
        const QImage held = factory->image();
        QCOMPARE(factory->image().cacheKey(), held.cacheKey());

        std::unique_ptr<QSGTexture> first(factory->createTexture(&window));
        QVERIFY(first);
        QCOMPARE(first->textureSize(), QSize(192, 108));
        // The pixels went with the texture: a grab draws the same picture again.
        const QImage drawn = factory->image();
        QVERIFY(drawn.cacheKey() != held.cacheKey());
        QCOMPARE(drawn, held);

        std::unique_ptr<QSGTexture> second(factory->createTexture(&window));
        QVERIFY(second);
        QCOMPARE(second->textureSize(), QSize(192, 108));
    }
};

QTEST_MAIN(tst_ArtworkProvider)
#include "tst_artworkprovider.moc"
