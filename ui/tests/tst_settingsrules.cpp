/*
 * Checks the rules behind the settings menus, the reset values, the firmware version comparison
 * and the firmware popup's states by calling them directly, with no window or QML. The menus, the
 * reset and the version check are plain calls without an object: a test passes data in and
 * compares the list, index or map that comes back. The popup state is an object driven in the
 * order a popup lives through, aboutToShow(), shown(), then status and availability reports, with
 * its name and button flags read between the steps. The _data functions hold tables that feed the
 * test of the same name row by row. The two member lists are constant, so the tests share nothing
 * that changes and can run alone or in another order.
 */
#include "FirmwareUpdateCheck.h"
#include "FirmwareUpdateState.h"
#include "SettingsMenus.h"
#include "SettingsReset.h"

#include <QSignalSpy>
#include <QtTest>

// The settings view's menus and application initialisation, and the firmware update popup's
// start-up check and states.
class tst_SettingsRules : public QObject
{
    Q_OBJECT

    const QVariantList m_labels{"100%", "125%", "150%", "175%", "200%", "225%", "250%", "275%", "300%"};
    // Paired with m_labels by position: entry 3 is "175%" there and 1.75 here. Both lists need the
    // same length and order, since scaleMenu() looks up the expected scale at the position of the
    // last offered label.
    const QVariantList m_scales{1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0};

    // Reduces a menu to its "name" values so that order and length are compared in one step. An
    // entry that is no map, or has no name, comes out as an empty string and makes the comparison
    // fail instead of being dropped.
    static QStringList names(const QVariantList &menu)
    {
        QStringList out;
        for (const QVariant &entry : menu)
            out << entry.toMap().value("name").toString();
        return out;
    }

    // A popup opened on a checked unit: shown, then the check's answer.
    static void openAndCheck(FirmwareUpdateState &state, bool modifier, const QString &status, bool available)
    {
        // The modifier is set before the popup opens, and the check's answer comes after shown().
        // The order matters: updateRun() shows that an availability report given before shown()
        // decides nothing.
        state.setModifierPressed(modifier);
        state.aboutToShow();
        state.shown();
        // An empty status stands for a check that reported no text. The call is left out then, so
        // the state keeps the text it opened with.
        if (!status.isEmpty())
            state.setStatus(status);
        state.setUpdateAvailable(available);
    }

private slots:
    void scaleMenu_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QStringList>("offered");
        // The expected lists are all leading parts of m_labels, so a row pins the point where the
        // menu stops for that screen size. The two smallest screens still get 100%, which means
        // the menu is not empty for them.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QStringList{"100%", "125%", "150%", "175%"};
        QTest::newRow("3840 x 2160") << QSize(3840, 2160)
                                     << QStringList{"100%", "125%", "150%", "175%", "200%", "225%", "250%", "275%"};
        QTest::newRow("1280 x 720") << QSize(1280, 720) << QStringList{"100%"};
        QTest::newRow("1366 x 768") << QSize(1366, 768) << QStringList{"100%"};
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << QStringList{"100%", "125%", "150%", "175%", "200%", "225%"};
    }
    void scaleMenu()
    {
        QFETCH(QSize, screen);
        QFETCH(QStringList, offered);
        const QVariantList menu = SettingsMenus::scaleMenu(m_labels, m_scales, screen.width(), screen.height());
        QCOMPARE(names(menu), offered);
        // Checks that labels and scales stay paired: four labels for 1920 x 1080 give index 3, so
        // the last entry must carry 1.75. An empty menu has already failed in the comparison
        // above, which returns from the test before last() is reached.
        QCOMPARE(menu.last().toMap().value("scale").toDouble(), m_scales.at(offered.size() - 1).toDouble());
    }

    // Refreshing keeps an offered scale and gives up one the screen does not offer.
    void scaleSelection()
    {
        const QVariantList large = SettingsMenus::scaleMenu(m_labels, m_scales, 3840, 2160);
        const QVariantList small = SettingsMenus::scaleMenu(m_labels, m_scales, 1366, 768);
        // The position counts within the offered menu: 1.0, 1.25, 1.5, 1.75 puts 1.75 at index 3.
        QCOMPARE(SettingsMenus::scaleIndex(large, 1.75), 3);
        QCOMPARE(SettingsMenus::scaleIndex(small, 1.75), -1);
        // 3.0 is in m_scales, but the menu for this screen ends at 2.75, so the answer depends on
        // the menu and not on the full list.
        QCOMPARE(SettingsMenus::scaleIndex(large, 3.0), -1);
        // A scale between two entries is not rounded to its neighbour 1.25; it counts as not
        // offered.
        QCOMPARE(SettingsMenus::scaleIndex(large, 1.3), -1);
        QCOMPARE(SettingsMenus::scaleIndex(small, 1.0), 0);
    }

    void languages()
    {
        const QVariantMap languages{{"zh_CN", "Chinese"}, {"en_US", "English"}, {"ja_JP", "Japanese"}};
        const QVariantList menu = SettingsMenus::languageMenu(languages);
        // The order follows the language codes, en_US, ja_JP, zh_CN, which is the order in which a
        // QVariantMap iterates its keys. Sorting by displayed name would put Chinese first.
        QCOMPARE(names(menu), (QStringList{"English", "Japanese", "Chinese"}));
        QCOMPARE(SettingsMenus::languageIndex(menu, "ja_JP"), 1);
        QCOMPARE(SettingsMenus::languageIndex(menu, "zh_CN"), 2);
        // An unknown code and an empty one both select entry 0. This differs from scaleIndex() and
        // backgroundIndex(), which answer -1 when nothing matches.
        QCOMPARE(SettingsMenus::languageIndex(menu, "de_DE"), 0);
        QCOMPARE(SettingsMenus::languageIndex(menu, ""), 0);
    }

    void backgrounds()
    {
        // Seven paths belong to one label, in label order: L0 to L6 for the first and K0 to K6 for
        // the second, so the second set starts at path index 7.
        const QVariantList licensedPaths{"L0", "L1", "L2", "L3", "L4", "L5", "L6", "K0", "K1", "K2", "K3", "K4", "K5", "K6"};
        const QVariantList licensed = SettingsMenus::backgroundMenu({"Lumen", "Korvan"}, licensedPaths);
        QCOMPARE(names(licensed), (QStringList{"Lumen", "Korvan"}));
        // With two sets, the choice is the first path of the set at the given index: index 1 gives
        // K0 and index 0 gives L0.
        QCOMPARE(SettingsMenus::chosenBackground(licensed, 1, 0x0101), QStringLiteral("K0"));
        QCOMPARE(SettingsMenus::chosenBackground(licensed, 0, 0x0101), QStringLiteral("L0"));
        QCOMPARE(SettingsMenus::backgroundIndex(licensed, "K0"), 1);
        // K1 lies in the second set, yet it gives -1: a set is recognised by its first path and
        // not by the other paths in it.
        QCOMPARE(SettingsMenus::backgroundIndex(licensed, "K1"), -1);
        // A label without its seven paths is no set.
        QCOMPARE(SettingsMenus::backgroundMenu({"Lumen", "Korvan", "Other"}, licensedPaths).size(), 2);

        // One set: the model's own home background, whatever the list says.
        const QVariantList standard = SettingsMenus::backgroundMenu({"Korvan"}, {"X0", "X1", "X2", "X3", "X4", "X5", "X6"});
        // The same menu and index give different results here, because with a single set the model
        // number alone decides. X0 is not returned although it is the set's first path.
        QCOMPARE(SettingsMenus::chosenBackground(standard, 0, 0x0101), QStringLiteral("qrc:/images/back_home.svg"));
        QCOMPARE(SettingsMenus::chosenBackground(standard, 0, 0x0102), QStringLiteral("qrc:/images/PX02_back.svg"));
    }

    void guide()
    {
        // The model number selects the last folder of the address. The checks cover that ending
        // and the https scheme, and leave the part between them open.
        QVERIFY(SettingsMenus::guideUrl(0x0101).endsWith("/pa/interfaces/px01/"));
        QVERIFY(SettingsMenus::guideUrl(0x0102).endsWith("/pa/interfaces/px02/"));
        QVERIFY(SettingsMenus::guideUrl(0x0101).startsWith("https://"));
    }

    void applicationInitialisation()
    {
        const QVariantMap plain = SettingsReset::resetValues(false, "ja_JP", false);
        // The values are compared as QVariant and not through toBool(), because toBool() also
        // reads a missing key as false. That matters for the keys checked in the loop further
        // down.
        QCOMPARE(plain.value("toolTipOn"), QVariant(true));
        QCOMPARE(plain.value("currentLanguage"), QVariant("ja_JP"));
        QCOMPARE(plain.value("scaleSize").toInt(), 100);
        QCOMPARE(plain.value("micEffectOnf"), QVariant(true));
        QCOMPARE(plain.value("highlightCustomColor"), QVariant(QString()));
        for (const char *key : {"homeGuide", "streamOutputMixerGuide", "notNextEndSaveTo", "notNextEndCopyright",
                                "notNextEndEditExportHPMoni", "notNextPcMute"})
            QCOMPARE(plain.value(key), QVariant(false));
        // With both flags false the two keys must be absent, not merely false or empty.
        QVERIFY(!plain.contains("initialStart"));
        QVERIFY(!plain.contains("currentBackImageCl"));
        // Where the window was, and the meter window, are not settings this resets.
        QVERIFY(!plain.contains("x") && !plain.contains("screenName") && !plain.contains("pxMeterWindowVisible"));

        // Both flags are true in this call, so the test ties the two additional keys to the pair
        // of flags and does not show which flag brings which key.
        const QVariantMap special = SettingsReset::resetValues(true, "en_US", true);
        QCOMPARE(special.value("initialStart"), QVariant(false));
        QCOMPARE(special.value("currentBackImageCl"), QVariant("qrc:/images/Vega_svg/back_SVG/home_2.svg"));
    }

    void versions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantList>("parts");
        // A readable version gives three numbers, major, minor and revision, with 0 for a missing
        // revision. An empty list stands for text that cannot be read as a version.
        QTest::newRow("two parts") << "V1.50" << QVariantList{1, 50, 0};
        QTest::newRow("revision") << "V1.50.7" << QVariantList{1, 50, 7};
        QTest::newRow("a revision") << "V1.50a3" << QVariantList{1, 50, 3};
        // A letter before the revision separates it just as a point does, and a leading zero is
        // dropped: "V2.01b12" becomes 2, 1, 12.
        QTest::newRow("b revision") << "V2.01b12" << QVariantList{2, 1, 12};
        QTest::newRow("with a build") << "V1.50.7      build 00363" << QVariantList{1, 50, 7};
        QTest::newRow("empty") << "" << QVariantList{};
        QTest::newRow("no point") << "V150" << QVariantList{};
        QTest::newRow("not a number") << "Vx.50" << QVariantList{};
        QTest::newRow("empty minor") << "V1." << QVariantList{};
        // A number conversion would accept "-1", so the sign has to be refused on its own account.
        QTest::newRow("signed") << "V-1.50" << QVariantList{};
    }
    void versions()
    {
        QFETCH(QString, text);
        QFETCH(QVariantList, parts);
        QCOMPARE(FirmwareUpdateCheck::versionParts(text), parts);
    }

    void startupCheck_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("newer");
        // The last column is true when the file is newer than the unit, so swapping the two
        // arguments of isNewer() would turn this row around.
        QTest::newRow("older revision") << "V1.50.7" << "V1.50.6" << true;
        QTest::newRow("equal") << "V1.50.7" << "V1.50.7" << false;
        // The parts are compared from the left: 1, 50, 7 against 1, 51, 0 is decided by the minor
        // number, and the larger revision does not count.
        QTest::newRow("unit newer") << "V1.50.7" << "V1.51" << false;
        QTest::newRow("older major") << "V2.00" << "V1.99.9" << true;
        QTest::newRow("file carries a build") << "V1.50.7      build 00363" << "V1.50.6" << true;
        QTest::newRow("equal with a build") << "V1.50.7      build 00363" << "V1.50.7" << false;
        // A version that cannot be read, on either side, answers false. No update is announced on
        // the strength of an empty or malformed version.
        QTest::newRow("unit reports nothing") << "V1.50.7" << "" << false;
        QTest::newRow("no file") << "" << "V1.50.6" << false;
        QTest::newRow("unreadable unit") << "V1.50.7" << "V1.5x" << false;
    }
    void startupCheck()
    {
        QFETCH(QString, file);
        QFETCH(QString, unit);
        QFETCH(bool, newer);
        QCOMPARE(FirmwareUpdateCheck::isNewer(file, unit), newer);
    }

    // A whole update as the updater reports it.
    void updateRun()
    {
        FirmwareUpdateState state;
        QSignalSpy changes(&state, &FirmwareUpdateState::changed);
        state.aboutToShow();
        QCOMPARE(state.stateName(), FirmwareUpdateState::kUnknown);
        QVERIFY(!state.startVisible() && !state.cancelVisible() && !state.okVisible() && !state.progressVisible());
        // The new updater's flags come before the popup shows: they decide nothing.
        state.setUpdateAvailable(false);
        // Had the early report been taken as the check's answer, the state would now be
        // kNothingToDo, as it is after the same call at the end of this test.
        QCOMPARE(state.stateName(), FirmwareUpdateState::kUnknown);
        state.shown();
        state.setUpdateAvailable(true);
        QCOMPARE(state.stateName(), FirmwareUpdateState::kUpdatable);
        QVERIFY(state.startVisible() && state.cancelVisible() && state.progressVisible() && !state.okVisible());
        QVERIFY(state.startEnabled() && state.cancelEnabled());

        // While an update runs the buttons stay in place but cannot be pressed.
        state.setUpdating(true);
        QVERIFY(!state.startEnabled() && !state.cancelEnabled());
        state.setStatus("Starting...");
        // The status text itself switches the progress display: "Starting..." and "Rebooting..."
        // have no measurable progress, "Executing..." has.
        QVERIFY(state.indeterminate());
        state.setStatus("Executing...");
        QVERIFY(!state.indeterminate());
        state.setStatus("Update is completed");
        state.setStatus("Rebooting...");
        QVERIFY(state.indeterminate());
        QVERIFY(state.errorStatus()); // not an end yet
        state.setUpdating(false);
        state.setStatus("Completed.");
        QVERIFY(!state.errorStatus());
        // After a completed update the availability report moves the state from kUpdatable to
        // kNothingToDo. The status text must survive that change, which the comparison of
        // "Completed." below verifies.
        state.setUpdateAvailable(false);
        QCOMPARE(state.stateName(), FirmwareUpdateState::kNothingToDo);
        QVERIFY(state.okVisible() && !state.startVisible());
        QCOMPARE(state.statusText(), QStringLiteral("Completed."));
        // A lower bound of nine notifications for the twelve calls made on the state above, so a
        // call that alters nothing may stay silent.
        QVERIFY(changes.count() > 8);
    }

    void checkAnswers_data()
    {
        QTest::addColumn<bool>("modifier");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("stateName");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("startEnabled");
        // The state names are spelled out as text here, where other tests use the constants, so a
        // changed constant shows up in these rows.
        QTest::newRow("newer file") << false << "" << true << "updatable" << "" << true;
        QTest::newRow("already updated") << false << "Already updated." << false << "isNotHaveToUpdate"
                                         << "Already updated." << false;
        // The modifier overrides the check's answer: the status and the report are those of the
        // row above, but the state is updatable, START is enabled and the "Already updated." text
        // is not shown.
        QTest::newRow("forced, equal versions") << true << "Already updated." << false << "updatable" << "" << true;
        QTest::newRow("forced, available") << true << "" << true << "updatable" << "" << true;
    }
    void checkAnswers()
    {
        QFETCH(bool, modifier);
        QFETCH(QString, status);
        QFETCH(bool, available);
        QFETCH(QString, stateName);
        QFETCH(QString, shown);
        QFETCH(bool, startEnabled);
        FirmwareUpdateState state;
        openAndCheck(state, modifier, status, available);
        QCOMPARE(state.stateName(), stateName);
        QCOMPARE(state.statusText(), shown);
        QCOMPARE(state.startEnabled(), startEnabled);
    }

    // Failures: before the popup shows, while it waits for the check, and during the update.
    void failures()
    {
        FirmwareUpdateState early;
        early.aboutToShow();
        // The failure arrives before shown(), and unlike an early availability report it is not
        // discarded: it decides the state once the popup is shown.
        early.setStatus("Update data is corrupted.");
        early.shown();
        QCOMPARE(early.stateName(), FirmwareUpdateState::kNothingToDo);

        // No unit answered the check: OK, rather than a popup without buttons.
        FirmwareUpdateState check;
        check.aboutToShow();
        check.shown();
        check.setStatus("Device is not detected. Please check the connection.");
        QCOMPARE(check.stateName(), FirmwareUpdateState::kNothingToDo);

        // A failed update keeps START and CANCEL: the unit is still in its updater.
        FirmwareUpdateState update;
        // From here the popup is in kUpdatable, which is what separates this failure from the two
        // above: those came before any update was offered.
        openAndCheck(update, false, "", true);
        update.setUpdating(true);
        update.setStatus("Executing...");
        update.setUpdating(false);
        update.setStatus("Update failed. Please check the connection.");
        QCOMPARE(update.stateName(), FirmwareUpdateState::kUpdatable);
        QVERIFY(update.startEnabled() && update.cancelEnabled());
        QVERIFY(update.errorStatus());
        QVERIFY(update.updateFailed());
        // START again: a fresh check first, nothing to press until it answers.
        update.checkAgain();
        // Just as at the first opening, a report that comes before shown() must not be taken for
        // the answer to the new check.
        update.setUpdateAvailable(false); // the renewed updater's first report
        update.shown();
        QCOMPARE(update.stateName(), FirmwareUpdateState::kUnknown);
        QVERIFY(!update.updateFailed() && !update.startVisible() && !update.okVisible());
        update.setUpdateAvailable(true);
        QCOMPARE(update.stateName(), FirmwareUpdateState::kUpdatable);
        // A check that cannot reach the unit ends with OK.
        update.checkAgain();
        update.shown();
        update.setStatus("Device is not detected. Please check the connection.");
        QCOMPARE(update.stateName(), FirmwareUpdateState::kNothingToDo);
    }

    void closingEndsTheForce()
    {
        FirmwareUpdateState state;
        openAndCheck(state, true, "", true);
        // Hiding has to clear the modifier, or the next ordinary opening would still be treated as
        // forced.
        state.aboutToHide();
        QVERIFY(!state.modifierPressed());
        QVERIFY(!state.opened());
        state.setUpdateAvailable(true); // the updater is being discarded
        state.aboutToShow();
        // The report that arrived while the popup was closed must not leak into the next opening,
        // which starts from kUnknown again.
        QCOMPARE(state.stateName(), FirmwareUpdateState::kUnknown);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_SettingsRules)
#include "tst_settingsrules.moc"
