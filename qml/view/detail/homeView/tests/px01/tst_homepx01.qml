import QtQuick
import QtTest
import com.korvan.kpx
import com.korvan.kqframework
import view
import view.common
import view.common.style

// The home view of a PX01 against a virtual PX01: what the unit holds is the truth.
Item {
    id: root
    width: 960
    height: 540

    ParameterModelBridge { id: bridge }

    HomeView { id: home }

    KQParameterAccessor { id: func2; paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC2; channelNo: 0 }
    KQParameterAccessor { id: monitorLevel; paramID: KQParamID.PARAM_MIC_MONITOR_LEVEL; channelNo: 0 }
    KQParameterAccessor { id: currentButton; paramID: KQParamID.PARAM_CURRENT_GAME_EFFECT_BUTTON; channelNo: 0 }
    // Written from here after the writes under test: once the unit holds it, it holds them too.
    KQParameterAccessor { id: marker; paramID: KQParamID.PARAM_MIC_GATE_LEVEL; channelNo: 0 }
    SignalSpy { id: viewRequests; target: home; signalName: "selectView" }

    TestCase {
        name: "HomePX01"
        when: windowShown

        // A knob of the unit moves. Only when it must: the unit reports even an unchanged
        // momentary button, and that late report would undo the test's own press.
        function setOnUnit(tag, value) {
            if (unit.current(tag) === value)
                return
            verify(unit.command({ "cmd": "set", "tag": tag, "value": value }))
            tryVerify(() => unit.current(tag) === value, 20000)
        }
        // Waits until the unit has taken every write sent so far.
        function settleWrites() {
            const value = marker.currentValue === 30 ? 31 : 30
            marker.setValue(value)
            tryVerify(() => unit.current("mic_gate_level") === value, 20000)
        }
        function item(name) {
            const found = findChild(home, name)
            verify(found, name)
            return found
        }

        function initTestCase() {
            tryVerify(() => bridge.instanceValid() && func2.isActive() && monitorLevel.isActive() && currentButton.isActive()
                      && marker.isActive(), 20000)
            home.updateLogoVersionPosition("Korvan")
        }
        function cleanupTestCase() {
            unit.command({ "cmd": "meters" })
        }
        function cleanup() {
            if (Style.currentName !== "Model0000Style")
                Style.load("Model0000Style")
            home.updateLogoVersionPosition("Korvan")
        }

        function test_secondMicEffectButton_data() {
            return [
                { tag: "SE: on while held", func2: 1, label: "SE", raised: 0, param: "se_onf", latching: false },
                { tag: "VOICE CHANGER 2: latching", func2: 0, label: "VOICE\nCHANGER 2", raised: 6,
                  param: "pre_vic_on2", latching: true },
            ]
        }
        function test_secondMicEffectButton(data) {
            setOnUnit("mic_func2", data.func2)
            tryVerify(() => func2.currentValue === data.func2, 20000)
            const button = item("voiceButton2")
            const label = item("voiceLabel2")
            compare(label.text, data.label)
            compare(label.y, Style.current.home_voiceFx_labelY - data.raised)
            setOnUnit(data.param, 0)
            tryVerify(() => !button.onValue, 20000)

            mousePress(button)
            tryVerify(() => unit.current(data.param) === 1, 20000)
            verify(button.onValue)
            mouseRelease(button)
            if (data.latching) {
                verify(button.onValue)
                compare(unit.current(data.param), 1)
                mouseClick(button)
            }
            tryVerify(() => unit.current(data.param) === 0, 20000)
            verify(!button.onValue)
        }

        function test_firstMicEffectButtonLatches() {
            const button = item("voiceButton1")
            setOnUnit("pre_vic_on1", 0)
            tryVerify(() => !button.onValue, 20000)
            mouseClick(button)
            tryVerify(() => unit.current("pre_vic_on1") === 1, 20000)
            mouseClick(button)
            tryVerify(() => unit.current("pre_vic_on1") === 0, 20000)
            setOnUnit("pre_vic_on1", 1) // the unit's own button
            tryVerify(() => button.onValue, 20000)
        }

        function test_gameEffectButtons_data() {
            return [
                { tag: "1", slot: 0, param: "game_fx_a" },
                { tag: "2", slot: 1, param: "game_fx_b" },
                { tag: "3", slot: 2, param: "game_fx_c" },
            ]
        }
        function test_gameEffectButtons(data) {
            const button = item("gameButton" + data.tag)
            setOnUnit(data.param, 0)
            tryVerify(() => !button.onValue, 20000)
            mouseClick(button)
            tryVerify(() => unit.current(data.param) === 1, 20000)
            mouseClick(button)
            tryVerify(() => unit.current(data.param) === 0, 20000)
            // The main window's number keys.
            home.switchingPreset(data.slot)
            tryVerify(() => unit.current(data.param) === 1, 20000)
            home.switchingPreset(data.slot)
            tryVerify(() => unit.current(data.param) === 0, 20000)
        }

        function test_presetNames_data() {
            return [
                { tag: "fits", slot: "B", name: "Arena", truncated: false },
                { tag: "wider than 68: cut in the middle, whole as a tip", slot: "C",
                  name: "Immersive Battle Royale at Night", truncated: true },
            ]
        }
        function test_presetNames(data) {
            home["setPrest" + data.slot](data.name)
            const label = item("gameName" + { "A": 1, "B": 2, "C": 3 }[data.slot])
            compare(label.text, data.name)
            compare(label.width, 68)
            compare(label.lineCount, 1)
            compare(label.elide, Text.ElideMiddle)
            tryCompare(label, "truncated", data.truncated)
            compare(label.toolTipText, data.truncated ? data.name : "")
        }

        function test_placement_data() {
            return [
                { tag: "standard background", label: "Korvan", x: "korvanVerX", y: "korvanVerY",
                  spacing: "korvanVerSpacing", logoX: "korvanLogoX", logoY: "korvanLogoY",
                  logoWidth: "korvanLogoWidth", logoHeight: "korvanLogoHeight" },
                { tag: "any other background", label: "Lumen", x: "versionX", y: "versionY",
                  spacing: "versionSpacing", logoX: "logoX", logoY: "logoY", logoWidth: "logoWidth",
                  logoHeight: "logoHeight" },
            ]
        }
        function test_placement(data) {
            home.updateLogoVersionPosition(data.label)
            const versions = item("versions")
            const logo = item("logo")
            compare(versions.x, Style.current[data.x])
            compare(versions.y, Style.current[data.y])
            compare(versions.spacing, Style.current[data.spacing])
            compare(logo.x, Style.current[data.logoX])
            compare(logo.y, Style.current[data.logoY])
            compare(logo.width, Style.current[data.logoWidth])
            compare(logo.height, Style.current[data.logoHeight])
            compare(logo.source, Qt.url("qrc:/images/logo_PX01.svg"))
            compare(logo.status, Image.Ready)
            verify(!item("editionLogo").visible)
        }

        function test_licensedEditionLogo() {
            Style.load("Model0100Style")
            home.updateLogoVersionPosition("Lumen")
            const edition = item("editionLogo")
            verify(edition.visible)
            compare(Qt.rect(edition.x, edition.y, edition.width, edition.height),
                    Qt.rect(Style.current.logoX, 196, 532, 68))
            tryCompare(edition, "status", Image.Ready)
            compare(item("versions").x, Style.current.versionX)
            compare(item("logo").y, Style.current.logoY)
            compare(item("applicationVersion").color, Style.current.versionColor)
        }

        function test_versionColumn() {
            compare(item("applicationVersion").text, "Application ver. " + Qt.application.version)
            compare(item("driverVersion").text, "Driver ver. " + GmUtility.driverVersion())
            tryVerify(() => GmUtility.firmVersion() !== "", 20000)
            home.updateFirmwareVer()
            compare(item("firmwareVersion").text, "Firmware : " + GmUtility.firmVersion())
            verify(item("firmwareVersion").text.indexOf("V1.50.7") > 0)
        }

        // Held at -12.0 dB: both meters lit to the same width through the low zone into OK.
        function test_metersLitFromAFixedLevel() {
            verify(unit.command({ "cmd": "meters", "fixed": -120 }))
            const mic = item("micMeter")
            const out = item("outMeter")
            const expected = Math.trunc(((0.0116 * 144 - 1.8513 * 12 + 69.378) / 69.378) * 167 + 0.5)
            tryVerify(() => {
                bridge.sendActiveSense()
                home.updateMeter()
                return mic.level === -120 && out.level === -120
            }, 20000)
            compare(mic.barWidth, expected)
            compare(out.barWidth, expected)
            const image = grabImage(mic)
            verify(Qt.colorEqual(image.pixel(20, 2), Style.current.lowMeterColor))
            verify(Qt.colorEqual(image.pixel(80, 2), Style.current.okMeterColor))
            verify(Qt.colorEqual(image.pixel(expected + 5, 2), Style.current.ofMeterColor))
            verify(Qt.colorEqual(image.pixel(160, 2), Style.current.ofMeterColor))
        }

        function test_zonesOnTheReferenceScale() {
            const k = 167 / 460
            const mic = item("micMeter")
            compare(mic.width, 167)
            compare(mic.mLowWidth, 137 * k)
            compare(mic.okMeterX, 144 * k - 4)
            compare(mic.mMidWidth, 261 * k + 7)
            compare(mic.overMeterX, 409 * k - 5)
            compare(mic.mHiWidth, 62 * k + 3)
            compare(Qt.point(mic.x, mic.y), Qt.point(763, 368))
            const out = item("outMeter")
            compare(Qt.point(out.x, out.y), Qt.point(763, 400))
        }

        function test_levelTips() {
            compare(item("micLevelLabel").toolTipText, qsTranslate("HomeView", "35100000"))
            compare(item("outLevelLabel").toolTipText, qsTranslate("HomeView", "35200000"))
        }

        function test_buttonsSwitchViews_data() {
            return [
                { tag: "MIC SETTINGS", name: "micSettings", index: 1 },
                { tag: "MIC MONITOR LEVEL", name: "micMonitorLevel", index: 4 },
            ]
        }
        function test_buttonsSwitchViews(data) {
            viewRequests.clear()
            const button = item(data.name)
            verify(button.visible)
            compare(button.text, data.tag)
            mouseClick(button)
            compare(viewRequests.count, 1)
            compare(viewRequests.signalArguments[0][0], data.index)
            verify(!item("mainOutputLevel").visible)
        }

        function test_levelSliderSetsTheMicMonitorLevel() {
            const slider = item("levelSlider")
            compare(slider.paramID, KQParamID.PARAM_MIC_MONITOR_LEVEL)
            setOnUnit("mon_level", 100)
            const handle = findChild(slider, "handle")
            const before = handle.x
            setOnUnit("mon_level", 120) // the knob on the unit
            tryVerify(() => handle.x > before, 20000)
            mouseClick(slider, handle.x + 12, 12) // on the handle: takes the focus, writes nothing
            keyClick(Qt.Key_Left)
            tryVerify(() => unit.current("mon_level") === 119, 20000)
        }

        // The PX02's single game-effect button stands for all three slot flags; a PX01 unit has
        // them all, so the panel is wired to one here.
        function test_singleGameEffectButtonOverThreeSlots() {
            Style.load("Model0001Style")
            home.updateLogoVersionPosition("Korvan") // selects button A on the unit
            settleWrites()
            const button = item("gameButton")
            setOnUnit("game_fx_a", 0)
            setOnUnit("game_fx_c", 0)
            setOnUnit("game_fx_b", 1)
            tryVerify(() => button.onValue, 20000) // on with B alone
            setOnUnit("current_game_effect_button", 1)
            tryVerify(() => currentButton.currentValue === 1, 20000)

            mouseClick(button)
            verify(!button.onValue)
            tryVerify(() => unit.current("game_fx_b") === 0, 20000)
            settleWrites()
            compare(unit.current("game_fx_a"), 0) // B alone was written
            compare(unit.current("game_fx_c"), 0)
            compare(unit.current("current_game_effect_button"), 1)

            mouseClick(button) // all off: A on, and A the current button
            tryVerify(() => unit.current("game_fx_a") === 1 && unit.current("current_game_effect_button") === 0,
                      20000)
            compare(unit.current("game_fx_b"), 0)
            setOnUnit("game_fx_a", 0)
        }

        function test_closeConfirmationClosesTheStoreQuestion() {
            home.notNext = false
            home.save()
            tryVerify(() => home.confirmationOpened, 20000)
            home.closeConfirmation()
            tryVerify(() => !home.confirmationOpened, 20000)
        }
    }
}
