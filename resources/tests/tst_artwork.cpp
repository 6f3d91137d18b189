#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

// Every image the interface names is carried under ":/images", loads in Qt's SVG renderer without
// a warning, draws something, and has the size the interface draws it at as its view box.
class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void imageLoadsAtItsSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const struct
        {
            const char *path;
            int width;
            int height;
        } images[] = {
            // backgrounds and grounds
            {"back.svg", 960, 540},
            {"back_home.svg", 960, 540},
            {"PX02_back.svg", 960, 540},
            {"Vega_svg/back_SVG/home_2.svg", 960, 540},
            {"Vega_svg/back_SVG/back_1.svg", 960, 540},
            {"Vega_svg/back_SVG/back_2_1.svg", 960, 540},
            {"Vega_svg/back_SVG/back_2_2.svg", 960, 540},
            {"Vega_svg/back_SVG/back_2_3.svg", 960, 540},
            {"back_eq.svg", 782, 132},
            {"Vega_svg/back_3D_Wisp.svg", 400, 400},
            // logos
            {"logo_korvan.svg", 362, 79},
            {"logo_PX01.svg", 209, 27},
            {"PX02_logo.svg", 209, 27},
            {"Vega_svg/logo_Vega.svg", 532, 68},
            {"Vega_svg/logo_Orbis.svg", 415, 91},
            // side menu
            {"tab_round_short.svg", 48, 46},
            {"tab_round_long.svg", 72, 46},
            {"Vega_svg/wisp_tab.svg", 74, 109},
            {"tab_home.svg", 28, 28},
            {"tab_mic.svg", 28, 28},
            {"tab_micfx.svg", 28, 28},
            {"tab_gamefx.svg", 28, 28},
            {"tab_monitor.svg", 28, 28},
            {"tab_mix.svg", 28, 28},
            {"tab_setting.svg", 28, 28},
            // meter tab and window
            {"tab_meter.svg", 57, 48},
            {"tab_meter_L.svg", 171, 94},
            {"meter_back.svg", 85, 85},
            {"meter_icon.svg", 28, 28},
            {"Vega_svg/meter/tab_meter.svg", 57, 48},
            {"Vega_svg/meter/tab_meter_L.svg", 171, 94},
            {"Vega_svg/meter/meter_back.svg", 85, 85},
            {"Vega_svg/meter/meter_icon.svg", 28, 28},
            {"meter_popup.svg", 9, 9},
            {"meter_close.svg", 7, 7},
            {"expansion.svg", 9, 9},
            {"icon_switching.svg", 10, 14},
            // controls
            {"arrow_pulldown.svg", 12, 7},
            {"btn_pulldown.svg", 24, 24},
            {"btn_pulldown_on.svg", 24, 24},
            {"btn_text_clear.svg", 24, 24},
            {"btn_text_clear_on.svg", 24, 24},
            {"button_plus_off.svg", 20, 20},
            {"btn_mute_on.svg", 24, 24},
            {"btn_mute_off.svg", 24, 24},
            {"btn_hp_on.svg", 24, 24},
            {"btn_hp_off.svg", 24, 24},
            {"btn_spk_on.svg", 24, 24},
            {"btn_spk_off.svg", 24, 24},
            {"icon_px01.svg", 42, 19},
            {"icon_px02.svg", 42, 19},
            {"icon_alert.svg", 35, 35},
            {"icon_back.svg", 24, 24},
            {"icon_copy.svg", 24, 24},
            {"icon_inport.svg", 24, 24},
            {"icon_export.svg", 24, 24},
            {"icon_sort.svg", 24, 24},
            {"icon_delete.svg", 24, 24},
            {"icon_link.svg", 24, 24},
            {"icon_echo.svg", 32, 30},
            {"icon_Echo_Level_down.svg", 24, 24},
            {"icon_Echo_Level_up.svg", 24, 24},
            {"icon_SE_Level_down.svg", 24, 24},
            {"icon_SE_Level_up.svg", 24, 24},
            {"icon_SE_push.svg", 24, 24},
            {"icon_presetvoice1.svg", 37, 29},
            {"icon_presetvoice2.svg", 28, 28},
        };
        for (const auto &image : images)
            QTest::newRow(image.path) << image.width << image.height;
    }

    void imageLoadsAtItsSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QString path = QStringLiteral(":/images/") + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY2(QFile::exists(path), qPrintable(path));

        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, width, height));
        QCOMPARE(renderer.defaultSize(), QSize(width, height));

        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        bool drawn = false;
        for (int y = 0; y < height && !drawn; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < width && !drawn; ++x)
                drawn = qAlpha(line[x]) > 0;
        }
        QVERIFY2(drawn, "the image draws nothing");
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
