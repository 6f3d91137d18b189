import QtQuick
import Qt.labs.settings
import com.korvan.kpx
import com.korvan.kqframework
import com.korvan.pxui
import PXApplication
import view.common.style

// The Stream Deck link: a WebSocket server on the loopback interface that the Stream Deck plug-in
// connects to. The plug-in registers, presses keys and turns dials; the link sends the mixer's
// states, levels, preset lists and current presets so that the keys can show them. The server,
// the reading of messages, the key rules and the echo hold are StreamDeckServer,
// StreamDeckMessage, StreamDeckKeys and StreamDeckEchoHold (com.korvan.pxui).
Item {
    id: link
    objectName: "streamDeckAssistant"

    readonly property string prefix: "com.korvan.px."
    readonly property string px01Manual: "https://www.korvan.example/support/px01/manual"
    readonly property string px02Manual: "https://www.korvan.example/support/px02/manual"

    // True after "registerPlugin"; then follows "registerDevice". Nothing is sent while false.
    property bool isConnected: false
    // 0 no device, 1 PX01, 2 PX02, 3 licensed PX01, 4 licensed PX02.
    property int modelType: 0
    property int pcMuteVoiceVal: 0
    property int pcMuteStreamVal: 0
    readonly property bool pcMute: pcMuteVoiceVal !== 0 || pcMuteStreamVal !== 0
    readonly property bool px01: Style.current.productID === ProductID.PID_PX01
    readonly property alias server: server
    readonly property alias echoHold: echoHold

    // ---- Offered to the main window

    function refresh() {
        send({ "event": "connected", "payload": { "isConnected": true } })
        send({ "event": "setModel", "payload": { "value": modelType } })
        if (modelType === 0)
            return
        sendMicSettingsList()
        sendVoiceList()
        sendGameList()
        sendHeadphoneList()

        sendPreset("inputfxpreset", "EQ", PXApplication.micSettingsCurrentPreset)
        sendPreset("micfxpreset", "Voice Changer 1", PXApplication.micEffectVo1CurrentPreset)
        sendGameCurrentPreset()
        sendPreset("hpmonfxpreset", "", PXApplication.hpMonitorCurrentPreset)

        for (const effect of ["Gate", "Comp", "EQ", "Limiter"])
            sendInputFxSwitch(effect)
        sendVoiceChanger(1)
        sendVoiceChanger(2)
        sendSwitch("hpmonfxonoff", {}, monitorEqOn)
        sendGameSelection()
        sendSwitch("panelmicmute", {}, panelMicMute)
        for (const channel of ["Mic", "Voice", "Game"])
            sendSwitch("mxchmuteonoff", { "channel": channel }, streamingMute(channel))
        for (const channel of ["Mic", "Voice", "Game"])
            sendSwitch("mxchknoblink", { "channel": channel }, streamingLink(channel))
        for (const channel of ["Voice", "Game"])
            sendSwitch("mxchfxonoff", { "channel": channel }, streamingFx(channel))
        sendSwitch("mxmononoff", {}, streamingMonitor)
        sendOutputSelect()

        for (const effect of ["Gate", "Comp", "Limiter"])
            sendInputFxLevel(effect)
        for (const channel of ["Mic", "Voice", "Game"])
            sendLevel("mxchvolenc", { "channel": channel }, streamingLevel(channel))
        sendLevel("micmonvolenc", {}, micMonitorLevel)
        spareVolume.paramID = KQParamID.PARAM_MONITOR_SP_VOLUME
        sendLevel("mainoutvolenc", { "output": "Speaker" }, spareVolume)
        spareVolume.paramID = KQParamID.PARAM_MONITOR_HP_VOLUME
        sendLevel("mainoutvolenc", { "output": "Headphone" }, spareVolume)

        sendLed()
        sendPcMute("Voice")
        sendPcMute("Streaming")
        sendSwitch("panelmicmute", {}, panelMicMute)
    }

    function sendModel(number: int) {
        modelType = number
        send({ "event": "setModel", "payload": { "value": number } })
    }

    function sendBusy(flag: bool) {
        send({ "event": "setBusy", "isBusy": flag })
    }

    function isPcMute(): bool {
        return pcMute
    }

    function offPcMute() {
        if (toPcMuteVoice.currentValue !== 0)
            toPcMuteVoice.setValue(0)
        if (toPcMuteStreaming.currentValue !== 0)
            toPcMuteStreaming.setValue(0)
    }

    // The unit has gone, and its mute with it.
    function offPcMuteMessage() {
        pcMuteVoiceVal = 0
        pcMuteStreamVal = 0
        setSettings("topcmute", { "output": "Voice", "value": false })
        setSettings("topcmute", { "output": "Streaming", "value": false })
    }

    // ---- Outgoing

    function send(message) {
        if (isConnected)
            server.send(message)
    }

    function setSettings(action: string, payload) {
        send({ "event": "setSettings", "action": prefix + action, "payload": payload })
    }

    function setList(action: string, payload) {
        send({ "event": "setList", "action": prefix + action, "payload": payload })
    }

    function isOn(accessor: KQParameterAccessor): bool {
        return accessor !== null && accessor.currentValue !== 0
    }

    // An on/off state, unless the parameter's value is gone with the unit.
    function sendSwitch(action: string, payload, accessor: KQParameterAccessor) {
        payload.value = isOn(accessor)
        setSettings(action, payload)
    }

    function sendLevel(action: string, payload, accessor: KQParameterAccessor) {
        payload.valtxt = accessor.currentText + " dB"
        payload.value = accessor.maximumValue > 0 ? Math.round(accessor.currentValue * 100 / accessor.maximumValue) : 0
        setSettings(action, payload)
    }

    function sendInputFxSwitch(effect: string) {
        sendSwitch("inputfxonoff", { "effect": effect }, inputFxSwitch(effect))
    }

    function sendInputFxLevel(effect: string) {
        const accessor = inputFxLevel(effect)
        setSettings("inputfxlevelenc", { "effect": effect, "valtxt": String(accessor.currentValue),
                                         "value": accessor.currentValue })
    }

    // The second voice changer is a PX01's only.
    function sendVoiceChanger(number: int) {
        if (number === 1)
            sendSwitch("micfxonoff", { "effect": "Voice Changer 1" }, voiceChanger1)
        else if (px01)
            sendSwitch("micfxonoff", { "effect": "Voice Changer 2" }, voiceChanger2)
    }

    function sendGameSelection() {
        const name = keys.selection(isOn(gameEffectA), isOn(gameEffectB), isOn(gameEffectC))
        setSettings("gamefxonoff", { "effect": name })
        if (name === "Off")
            PXApplication.gameFxCurrentPreset = ""
    }

    function sendOutputSelect() {
        setSettings("mainout", { "output": outputSelect.currentValue === 1 ? "Speaker" : "Headphone" })
        pointMainVolume()
    }

    function pointMainVolume() {
        mainVolume.paramID = outputSelect.currentValue === 1 ? KQParamID.PARAM_MONITOR_SP_VOLUME
                                                             : KQParamID.PARAM_MONITOR_HP_VOLUME
    }

    function sendMainVolume() {
        sendLevel("mainoutvolenc", { "output": outputSelect.currentValue === 1 ? "Speaker" : "Headphone" }, mainVolume)
    }

    function sendLed() {
        setSettings("settingsled", { "value": ledBrightness.currentValue !== 0 ? "High" : "Low" })
    }

    function sendPcMute(output: string) {
        sendSwitch("topcmute", { "output": output }, output === "Voice" ? toPcMuteVoice : toPcMuteStreaming)
    }

    // A preset name goes out only when there is one.
    function sendPreset(action: string, selector: string, name: string) {
        if (name === "")
            return
        const payload = selector !== "" ? { "effect": selector, "preset": name } : { "preset": name }
        setSettings(action, payload)
    }

    function sendGameCurrentPreset() {
        const a = isOn(gameEffectA)
        if (a && PXApplication.gameFxCurrentPreset === "") {
            PXApplication.gameFxCurrentPreset = PXApplication.gameFxEffect1Preset
            return
        }
        sendPreset("gamefxpreset", keys.selector(a, isOn(gameEffectB), isOn(gameEffectC)),
                   PXApplication.gameFxCurrentPreset)
    }

    function names(list, without: string) {
        const result = []
        if (!list)
            return result
        for (let i = 0; i < list.length; ++i) {
            const name = String(list[i].key)
            if (name !== without)
                result.push(name)
        }
        return result
    }

    function sendMicSettingsList() {
        const presets = names(PXApplication.micSettingsPresetList, "")
        if (presets.length > 0)
            setList("inputfxpreset", { "effect": "EQ", "preset": presets })
    }

    function sendVoiceList() {
        const presets = names(PXApplication.micFxVoicePresetList, px01 ? "" : "Custom 2")
        if (presets.length > 0)
            setList("micfxpreset", { "effect": "Voice Changer 1", "preset": presets })
    }

    function sendMakerUserList(action: string, maker, user) {
        const vendor = names(maker, "")
        if (vendor.length === 0)
            return
        const own = names(user, "")
        setList(action, own.length > 0 ? { "vendor": vendor, "user": own } : { "vendor": vendor })
    }

    function sendGameList() {
        sendMakerUserList("gamefxpreset", PXApplication.gameVenderPresetList, PXApplication.gameUserPresetList)
    }

    function sendHeadphoneList() {
        sendMakerUserList("hpmonfxpreset", PXApplication.hpVenderPresetList, PXApplication.hpUserPresetList)
    }

    // ---- Names to parameters (null: a name the link does not know)

    function inputFxSwitch(effect: string): KQParameterAccessor {
        switch (effect) {
        case "Gate": return gateOn
        case "Comp": return compOn
        case "EQ": return micEqOn
        case "Limiter": return limiterOn
        }
        return null
    }

    function inputFxLevel(effect: string): KQParameterAccessor {
        switch (effect) {
        case "Gate": return gateLevel
        case "Comp": return compLevel
        case "Limiter": return limiterLevel
        }
        return null
    }

    function streamingMute(channel: string): KQParameterAccessor {
        switch (channel) {
        case "Mic": return streamingMicMute
        case "Voice": return streamingVoiceMute
        case "Game": return streamingGameMute
        }
        return null
    }

    function streamingLink(channel: string): KQParameterAccessor {
        switch (channel) {
        case "Mic": return streamingMicLink
        case "Voice": return streamingVoiceLink
        case "Game": return streamingGameLink
        }
        return null
    }

    function streamingFx(channel: string): KQParameterAccessor {
        switch (channel) {
        case "Voice": return streamingVoiceFx
        case "Game": return streamingGameFx
        }
        return null
    }

    function streamingLevel(channel: string): KQParameterAccessor {
        switch (channel) {
        case "Mic": return streamingMicLevel
        case "Voice": return streamingVoiceLevel
        case "Game": return streamingGameLevel
        }
        return null
    }

    function gameEffect(effect: string): KQParameterAccessor {
        switch (effect) {
        case "Game Effect 1": return gameEffectA
        case "Game Effect 2": return gameEffectB
        case "Game Effect 3": return gameEffectC
        }
        return null
    }

    function pcMuteOf(output: string): KQParameterAccessor {
        switch (output) {
        case "Voice": return toPcMuteVoice
        case "Streaming": return toPcMuteStreaming
        }
        return null
    }

    // ---- Writing parameters

    function toggle(accessor: KQParameterAccessor) {
        if (accessor !== null)
            accessor.setValue(accessor.currentValue !== 0 ? 0 : 1)
    }

    function switchTo(accessor: KQParameterAccessor, on: bool) {
        accessor.setValue(on ? 1 : 0)
    }

    // Raw steps, kept inside the parameter's range.
    function stepBy(accessor: KQParameterAccessor, steps: int) {
        if (accessor === null || steps === 0 || !accessor.active)
            return
        accessor.setValue(Math.max(accessor.minimumValue, Math.min(accessor.maximumValue, accessor.currentValue + steps)))
    }

    // ---- Incoming

    function receive(m) {
        if (PXApplication.blockAllCommand)
            return
        if (m.event === "registerPlugin") {
            isConnected = true
            refresh()
            return
        }
        if (m.event === "registerDevice") {
            isConnected = m.isConnected
            PXApplication.streamDeckConnected = m.isConnected
            return
        }
        switch (m.action) {
        case "inputfxonoff":
            if (m.event === "buttonUp")
                toggle(inputFxSwitch(m.effect))
            else if (m.event === "getSettings" && inputFxSwitch(m.effect) !== null)
                sendInputFxSwitch(m.effect)
            break
        case "inputfxlevel":
            if (m.event === "buttonDown")
                stepBy(inputFxLevel(m.effect), m.step)
            break
        case "inputfxpreset":
            if (m.effect !== "EQ")
                break
            if (m.event === "buttonUp" && m.preset !== "") {
                if (m.preset !== PXApplication.micSettingsCurrentPreset) {
                    sendPreset("inputfxpreset", "EQ", m.preset)
                    PXApplication.micSettingsCurrentPreset = m.preset
                } else {
                    toggle(micEqOn)
                }
            } else if (m.event === "getSettings") {
                sendPreset("inputfxpreset", "EQ", PXApplication.micSettingsCurrentPreset)
            } else if (m.event === "getlist") {
                sendMicSettingsList()
            }
            break
        case "micfxonoff":
            voiceKey(m)
            break
        case "micfxpreset":
            voicePresetKey(m)
            break
        case "gamefxonoff":
            gameEffectKey(m)
            break
        case "gamefxpreset":
            gamePresetKey(m)
            break
        case "hpmonfxonoff":
            if (m.event === "buttonUp")
                toggle(monitorEqOn)
            break
        case "hpmonfxpreset":
            if (m.event === "getlist") {
                sendHeadphoneList()
            } else if (m.event === "buttonUp" && m.preset !== "") {
                if (m.preset !== PXApplication.hpMonitorCurrentPreset) {
                    sendPreset("hpmonfxpreset", "", m.preset)
                    PXApplication.hpMonitorCurrentPreset = m.preset
                } else {
                    toggle(monitorEqOn)
                }
            } else if (m.event === "getSettings") {
                sendPreset("hpmonfxpreset", "", PXApplication.hpMonitorCurrentPreset)
            }
            break
        case "micmonvol":
            if (m.event === "buttonDown")
                stepBy(micMonitorLevel, m.step)
            break
        case "panelmicmute":
            if (m.event === "buttonDown") {
                if (keys.press(StreamDeckKeys.PanelMicMute, isOn(panelMicMute)))
                    switchTo(panelMicMute, true)
            } else if (m.event === "buttonUp") {
                if (keys.release(StreamDeckKeys.PanelMicMute))
                    switchTo(panelMicMute, false)
            } else if (m.event === "getSettings") {
                sendSwitch("panelmicmute", {}, panelMicMute)
            }
            break
        case "mxchknoblink":
            // A PX01 has no knob links.
            if (px01 || streamingLink(m.channel) === null)
                break
            if (m.event === "buttonUp")
                toggle(streamingLink(m.channel))
            else if (m.event === "getSettings")
                sendSwitch("mxchknoblink", { "channel": m.channel }, streamingLink(m.channel))
            break
        case "mxchmuteonoff":
            if (streamingMute(m.channel) === null)
                break
            if (m.event === "buttonUp")
                toggle(streamingMute(m.channel))
            else if (m.event === "getSettings")
                sendSwitch("mxchmuteonoff", { "channel": m.channel }, streamingMute(m.channel))
            break
        case "mxchfxonoff":
            if (streamingFx(m.channel) === null)
                break
            if (m.event === "buttonUp")
                toggle(streamingFx(m.channel))
            else if (m.event === "getSettings")
                sendSwitch("mxchfxonoff", { "channel": m.channel }, streamingFx(m.channel))
            break
        case "mxchvol":
            if (m.event === "buttonDown")
                stepBy(streamingLevel(m.channel), m.step)
            break
        case "mxmononoff":
            if (m.event === "buttonUp")
                toggle(streamingMonitor)
            else if (m.event === "getSettings")
                sendSwitch("mxmononoff", {}, streamingMonitor)
            break
        case "mainout":
            if (m.event === "buttonDown")
                toggle(outputSelect)
            else if (m.event === "getSettings")
                sendOutputSelect()
            break
        case "mainoutvol":
            if (m.event === "buttonDown" && (m.output === "Speaker" || m.output === "Headphone")) {
                selectOutput(m.output === "Speaker" ? 1 : 0)
                stepBy(mainVolume, m.step)
            }
            break
        case "settingsman":
            if (m.event === "buttonUp" && !manualGuard.running) {
                // One browser window per press, however many presses a flood holds.
                manualGuard.start()
                Qt.openUrlExternally(px01 ? px01Manual : px02Manual)
            }
            break
        case "settingsled":
            if (m.event === "buttonUp")
                ledBrightness.setValue(ledBrightness.currentValue !== 0 ? 0 : 1)
            else if (m.event === "getSettings")
                sendLed()
            break
        case "inputfxlevelenc":
            if (m.event === "dialRotate")
                stepBy(inputFxLevel(m.effect), m.ticks)
            break
        case "mxchvolenc":
            if (m.event === "dialRotate")
                stepBy(streamingLevel(m.channel), m.ticks)
            break
        case "micmonvolenc":
            if (m.event === "dialRotate")
                stepBy(micMonitorLevel, m.ticks)
            break
        case "mainoutvolenc":
            if (m.event === "dialRotate") {
                selectOutput(m.output === "Speaker" ? 1 : 0)
                stepBy(mainVolume, m.ticks)
            }
            break
        case "topcmute":
            if (pcMuteOf(m.output) === null)
                break
            if (m.event === "buttonUp")
                toggle(pcMuteOf(m.output))
            else if (m.event === "getSettings")
                sendPcMute(m.output)
            break
        }
    }

    function selectOutput(select: int) {
        if (outputSelect.currentValue !== select)
            outputSelect.setValue(select)
        pointMainVolume()
    }

    // Voice changer 1 is press-tracked, 2 toggles, the sound effect follows the key, echo holds.
    function voiceKey(m) {
        switch (m.effect) {
        case "Voice Changer 1":
            if (m.event === "buttonDown") {
                if (keys.press(StreamDeckKeys.VoiceChanger, isOn(voiceChanger1)))
                    switchTo(voiceChanger1, true)
            } else if (m.event === "buttonUp") {
                if (keys.release(StreamDeckKeys.VoiceChanger))
                    switchTo(voiceChanger1, false)
            } else if (m.event === "getSettings") {
                sendVoiceChanger(1)
            }
            break
        case "Voice Changer 2":
            if (m.event === "buttonDown") {
                if (effectButtonFunction2.currentValue === 1)
                    effectButtonFunction2.setValue(0)
                toggle(voiceChanger2)
            } else if (m.event === "getSettings") {
                sendVoiceChanger(2)
            }
            break
        case "SE":
            if (m.event === "buttonDown" || m.event === "buttonUp")
                switchTo(soundEffect, m.event === "buttonDown")
            break
        case "Echo":
            if (m.event === "buttonDown") {
                echoHold.press()
                switchTo(echo, true)
            } else if (m.event === "buttonUp") {
                if (echoHold.release())
                    switchTo(echo, false)
            }
            break
        }
    }

    function voicePresetKey(m) {
        if (m.effect !== "Voice Changer 1")
            return
        if (m.event === "buttonDown" && m.preset !== "") {
            if (keys.press(StreamDeckKeys.VoiceChangerPreset, isOn(voiceChanger1))) {
                PXApplication.micEffectVo1CurrentPreset = m.preset
                switchTo(voiceChanger1, true)
            }
        } else if (m.event === "buttonUp" && m.preset !== "") {
            if (keys.release(StreamDeckKeys.VoiceChangerPreset)) {
                if (m.preset === PXApplication.micEffectVo1CurrentPreset)
                    switchTo(voiceChanger1, false)
                else
                    PXApplication.micEffectVo1CurrentPreset = m.preset
            }
        } else if (m.event === "getSettings") {
            sendPreset("micfxpreset", "Voice Changer 1", PXApplication.micEffectVo1CurrentPreset)
        } else if (m.event === "getlist") {
            sendVoiceList()
        }
    }

    function gameEffectKey(m) {
        if (m.event === "getSettings") {
            sendGameSelection()
            return
        }
        const effect = gameEffect(m.effect)
        if (effect === null)
            return
        if (m.event === "buttonDown") {
            if (keys.press(StreamDeckKeys.GameEffect, isOn(effect)))
                switchTo(effect, true)
        } else if (m.event === "buttonUp") {
            if (keys.release(StreamDeckKeys.GameEffect))
                switchTo(effect, false)
        }
    }

    function gamePresetKey(m) {
        if (m.event === "getlist") {
            sendGameList()
        } else if (m.event === "buttonDown" && m.preset !== "") {
            const anyOn = isOn(gameEffectA) || isOn(gameEffectB) || isOn(gameEffectC)
            if (keys.press(StreamDeckKeys.GameEffectPreset, anyOn)) {
                sendPreset("gamefxpreset", "Game Effect 1", m.preset)
                PXApplication.gameFxCurrentPreset = m.preset
                switchTo(gameEffectA, true)
            }
        } else if (m.event === "buttonUp" && m.preset !== "") {
            if (!keys.release(StreamDeckKeys.GameEffectPreset))
                return
            const steps = keys.presetKeySteps(px01, m.preset === PXApplication.gameFxCurrentPreset,
                                                        isOn(gameEffectA), isOn(gameEffectB), isOn(gameEffectC))
            for (const step of steps) {
                if (step.op === "switch")
                    switchTo([gameEffectA, gameEffectB, gameEffectC][step.effect], step.value !== 0)
                else if (step.op === "send")
                    sendPreset("gamefxpreset", "Game Effect 1", m.preset)
                else if (step.op === "current")
                    PXApplication.gameFxCurrentPreset = m.preset
            }
        } else if (m.event === "getSettings") {
            const presets = [PXApplication.gameFxEffect1Preset, PXApplication.gameFxEffect2Preset,
                             PXApplication.gameFxEffect3Preset]
            const index = ["Game Effect 1", "Game Effect 2", "Game Effect 3"].indexOf(m.effect)
            if (index >= 0)
                sendPreset("gamefxpreset", m.effect, presets[index])
        }
    }

    // ---- Parts

    Settings {
        id: settings
        // Before anything is stored: the server's own port, 0, which lets the system choose.
        property int sdPort: 0
    }

    StreamDeckServer {
        id: server
        onPortChanged: settings.sdPort = port
        onMessageReceived: message => link.receive(message)
    }

    StreamDeckKeys {
        id: keys
    }

    StreamDeckEchoHold {
        id: echoHold
        onHoldEnded: link.switchTo(echo, false)
    }

    // At most one manual opened per two seconds.
    Timer {
        id: manualGuard
        interval: 2000
    }

    Component.onCompleted: server.port = settings.sdPort

    Connections {
        target: PXApplication
        function onMicSettingsPresetListChanged() { link.sendMicSettingsList() }
        function onMicFxVoicePresetListChanged() { link.sendVoiceList() }
        function onGameVenderPresetListChanged() { link.sendGameList() }
        function onGameUserPresetListChanged() { link.sendGameList() }
        function onHpVenderPresetListChanged() { link.sendHeadphoneList() }
        function onHpUserPresetListChanged() { link.sendHeadphoneList() }
        function onMicSettingsCurrentPresetChanged() {
            link.sendPreset("inputfxpreset", "EQ", PXApplication.micSettingsCurrentPreset)
        }
        function onMicEffectVo1CurrentPresetChanged() {
            link.sendPreset("micfxpreset", "Voice Changer 1", PXApplication.micEffectVo1CurrentPreset)
        }
        function onGameFxEffect1PresetChanged() {
            link.sendPreset("gamefxpreset", "Game Effect 1", PXApplication.gameFxEffect1Preset)
        }
        function onGameFxEffect2PresetChanged() {
            link.sendPreset("gamefxpreset", "Game Effect 2", PXApplication.gameFxEffect2Preset)
        }
        function onGameFxEffect3PresetChanged() {
            link.sendPreset("gamefxpreset", "Game Effect 3", PXApplication.gameFxEffect3Preset)
        }
        function onHpMonitorCurrentPresetChanged() {
            link.sendPreset("hpmonfxpreset", "", PXApplication.hpMonitorCurrentPreset)
        }
        function onGameFxCurrentPresetChanged() { link.sendGameCurrentPreset() }
    }

    // The parameters followed, all on channel 0. A change (or a binding to a new unit) is sent
    // while the unit is there; the unit going away sends nothing (the main window sends model 0).

    KQParameterAccessor {
        id: gateOn
        paramID: KQParamID.PARAM_MIC_GATE_ONF
        channelNo: 0
        onCurrentChanged: if (active) link.sendInputFxSwitch("Gate")
    }
    KQParameterAccessor {
        id: compOn
        paramID: KQParamID.PARAM_MIC_COMP_ONF
        channelNo: 0
        onCurrentChanged: if (active) link.sendInputFxSwitch("Comp")
    }
    KQParameterAccessor {
        id: micEqOn
        paramID: KQParamID.PARAM_MIC_EQ_ONF
        channelNo: 0
        onCurrentChanged: if (active) link.sendInputFxSwitch("EQ")
    }
    KQParameterAccessor {
        id: limiterOn
        paramID: KQParamID.PARAM_MIC_LIMITER_ONF
        channelNo: 0
        onCurrentChanged: if (active) link.sendInputFxSwitch("Limiter")
    }
    KQParameterAccessor {
        id: gateLevel
        paramID: KQParamID.PARAM_MIC_GATE_LEVEL
        channelNo: 0
        onCurrentChanged: if (active) link.sendInputFxLevel("Gate")
    }
    KQParameterAccessor {
        id: compLevel
        paramID: KQParamID.PARAM_MIC_COMP_LEVEL
        channelNo: 0
        onCurrentChanged: if (active) link.sendInputFxLevel("Comp")
    }
    KQParameterAccessor {
        id: limiterLevel
        paramID: KQParamID.PARAM_MIC_LIMITER_LEVEL
        channelNo: 0
        onCurrentChanged: if (active) link.sendInputFxLevel("Limiter")
    }
    KQParameterAccessor {
        id: effectButtonFunction2
        paramID: KQParamID.PARAM_MIC_EFFECT_BUTTON_FUNC2
        channelNo: 0
    }
    KQParameterAccessor {
        id: voiceChanger1
        paramID: KQParamID.PARAM_PRESET_VOICE_ONF1
        channelNo: 0
        onCurrentChanged: if (active) link.sendVoiceChanger(1)
    }
    KQParameterAccessor {
        id: voiceChanger2
        paramID: KQParamID.PARAM_PRESET_VOICE_ONF2
        channelNo: 0
        onCurrentChanged: if (active) link.sendVoiceChanger(2)
    }
    KQParameterAccessor {
        id: soundEffect
        paramID: KQParamID.PARAM_SE_ONF
        channelNo: 0
    }
    KQParameterAccessor {
        id: echo
        paramID: KQParamID.PARAM_ECHO_ONF
        channelNo: 0
    }
    KQParameterAccessor {
        id: monitorEqOn
        paramID: KQParamID.PARAM_MONITOR_EQ_ONF
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("hpmonfxonoff", {}, monitorEqOn)
    }
    KQParameterAccessor {
        id: gameEffectA
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFA
        channelNo: 0
        onCurrentChanged: if (active) link.sendGameSelection()
    }
    KQParameterAccessor {
        id: gameEffectB
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFB
        channelNo: 0
        onCurrentChanged: if (active) link.sendGameSelection()
    }
    KQParameterAccessor {
        id: gameEffectC
        paramID: KQParamID.PARAM_GAME_EFFECT_ONFC
        channelNo: 0
        onCurrentChanged: if (active) link.sendGameSelection()
    }
    KQParameterAccessor {
        id: micMonitorLevel
        paramID: KQParamID.PARAM_MIC_MONITOR_LEVEL
        channelNo: 0
        onCurrentChanged: if (active) link.sendLevel("micmonvolenc", {}, micMonitorLevel)
    }
    KQParameterAccessor {
        id: panelMicMute
        paramID: KQParamID.PARAM_MIC_MUTE_ONF
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("panelmicmute", {}, panelMicMute)
    }
    KQParameterAccessor {
        id: streamingMicMute
        paramID: KQParamID.PARAM_STREAMING_MIC_MUTE
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxchmuteonoff", { "channel": "Mic" }, streamingMicMute)
    }
    KQParameterAccessor {
        id: streamingVoiceMute
        paramID: KQParamID.PARAM_STREAMING_VOICE_MUTE
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxchmuteonoff", { "channel": "Voice" }, streamingVoiceMute)
    }
    KQParameterAccessor {
        id: streamingGameMute
        paramID: KQParamID.PARAM_STREAMING_GAME_MUTE
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxchmuteonoff", { "channel": "Game" }, streamingGameMute)
    }
    KQParameterAccessor {
        id: streamingMicLink
        paramID: KQParamID.PARAM_STREAMING_MIC_LINK
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxchknoblink", { "channel": "Mic" }, streamingMicLink)
    }
    KQParameterAccessor {
        id: streamingVoiceLink
        paramID: KQParamID.PARAM_STREAMING_VOICE_LINK
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxchknoblink", { "channel": "Voice" }, streamingVoiceLink)
    }
    KQParameterAccessor {
        id: streamingGameLink
        paramID: KQParamID.PARAM_STREAMING_GAME_LINK
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxchknoblink", { "channel": "Game" }, streamingGameLink)
    }
    KQParameterAccessor {
        id: streamingVoiceFx
        paramID: KQParamID.PARAM_STREAMING_VOICE_FX
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxchfxonoff", { "channel": "Voice" }, streamingVoiceFx)
    }
    KQParameterAccessor {
        id: streamingGameFx
        paramID: KQParamID.PARAM_STREAMING_GAME_FX
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxchfxonoff", { "channel": "Game" }, streamingGameFx)
    }
    KQParameterAccessor {
        id: streamingMicLevel
        paramID: KQParamID.PARAM_STREAMING_MIC_LEVEL
        channelNo: 0
        onCurrentChanged: if (active) link.sendLevel("mxchvolenc", { "channel": "Mic" }, streamingMicLevel)
    }
    KQParameterAccessor {
        id: streamingVoiceLevel
        paramID: KQParamID.PARAM_STREAMING_VOICE_LEVEL
        channelNo: 0
        onCurrentChanged: if (active) link.sendLevel("mxchvolenc", { "channel": "Voice" }, streamingVoiceLevel)
    }
    KQParameterAccessor {
        id: streamingGameLevel
        paramID: KQParamID.PARAM_STREAMING_GAME_LEVEL
        channelNo: 0
        onCurrentChanged: if (active) link.sendLevel("mxchvolenc", { "channel": "Game" }, streamingGameLevel)
    }
    KQParameterAccessor {
        id: streamingMonitor
        paramID: KQParamID.PARAM_STREAMING_MONITOR
        channelNo: 0
        onCurrentChanged: if (active) link.sendSwitch("mxmononoff", {}, streamingMonitor)
    }
    KQParameterAccessor {
        id: outputSelect
        paramID: KQParamID.PARAM_MONITOR_SELECT
        channelNo: 0
        onCurrentChanged: if (active) link.sendOutputSelect()
    }
    // The selected output's volume; `spareVolume` reads both for a refresh.
    KQParameterAccessor {
        id: mainVolume
        paramID: KQParamID.PARAM_MONITOR_HP_VOLUME
        channelNo: 0
        onCurrentChanged: if (active) link.sendMainVolume()
    }
    KQParameterAccessor {
        id: spareVolume
        paramID: KQParamID.PARAM_MONITOR_SP_VOLUME
        channelNo: 0
    }
    KQParameterAccessor {
        id: ledBrightness
        paramID: KQParamID.PARAM_LED_BRIGHTNESS
        channelNo: 0
        onCurrentChanged: if (active) link.sendLed()
    }
    KQParameterAccessor {
        id: toPcMuteVoice
        paramID: KQParamID.PARAM_TO_PC_MUTE_VOICE
        channelNo: 0
        // The cache keeps the last value the unit had, also once it is gone.
        onCurrentChanged: {
            if (!active)
                return
            link.pcMuteVoiceVal = currentValue
            link.sendPcMute("Voice")
        }
    }
    KQParameterAccessor {
        id: toPcMuteStreaming
        paramID: KQParamID.PARAM_TO_PC_MUTE_STREAMING
        channelNo: 0
        onCurrentChanged: {
            if (!active)
                return
            link.pcMuteStreamVal = currentValue
            link.sendPcMute("Streaming")
        }
    }
}
