import QtQuick

// Everything a view, control or popup takes from the style: colours, artwork, backgrounds and
// the home view's layout. The style documents give the values; this declares them only.
QtObject {
    // Identity
    property int productID
    property string modelName
    property bool collabo

    // Colours
    property color venderColor
    property color tabIconColor
    property color tabBackColor
    property color btnOnTextColor
    property color btnOfTextColor
    property color btnDisableTextColor
    property color btnBackColor
    property color btnBorderColor
    property color lowMeterColor
    property color okMeterColor
    property color overMeterColor
    property color ofMeterColor
    property color pxLowMeterColor
    property color pxOkMeterColor
    property color pxOverMeterColor
    property color titleBarBackColor
    property color titleBarPresetColor
    property color switchOnBackColor
    property color switchOfBackColor
    property color switchBorderColor
    property color faderBackColor
    property color textBoxBackColor
    property color functionBackColor
    property color functionBorderColor
    property color meterfuncBackColor
    property color okStrmMeterColor
    property color ofStrmMeterColor
    property color disableStrmMeterColor
    property color chatBackColor
    property color progressBarBackColor
    property color handleOnColor
    property color handleOnTextColor
    property color handleOfColor
    property color handleOfTextColor
    property color eqFillColor
    property color eqBackColor
    property color popupBackColor
    property color popupBorderColor
    property color progressBackColor
    property color editMenuOnColor
    property color editMenuOfColor
    property color px3dPointHighlightColor
    property color px3dPointColor
    property color px3dBackGradient
    property color versionColor
    // Unsaved edits: the dirty markers and the "Save to" button; the title bar's RESET button;
    // the wait view's message box.
    property color markColor
    property color markPressedColor
    property color titleButtonColor
    property color titleButtonPressedColor
    property color waitBoxColor
    // The icon buttons (GmButton, GmRoundButton, GmImageButton): an icon's tint while off, a
    // pressed face, a caption while off, and the image button's face and pressed face.
    property color btnIconOffColor: "#999999"
    property color btnPressedBackColor: "#262626"
    property color btnOffCaptionColor: "#e6e6e6"
    property color imageButtonColor: "#4d4d4d"
    property color imageButtonPressedColor: "#1a1a1a"
    // The title bar's OK/CANCEL pair: faces and captions, each also while pressed; OK's face
    // while it cannot be chosen.
    property color cancelBackColor: "#4d4d4d"
    property color cancelPressedBackColor: "#1a1a1a"
    property color cancelTextColor: "#cccccc"
    property color cancelPressedTextColor: "#999999"
    property color okBackColor: "white"
    property color okPressedBackColor: "#cccccc"
    property color okDisabledBackColor: "lightgray"
    property color okTextColor: "#1a1a1a"
    property color okPressedTextColor: "black"
    // A text's tip.
    property color toolTipBackColor: "#333333"
    property color toolTipBorderColor: "#808080"
    property color toolTipTextColor: "white"
    // The meter tab and window: the tab's icon while the window is open, and the source word.
    property color meterTabIconOpenColor: "#555555"
    property color meterSourceTextColor: "#e6e6e6"
    // The EQ edit screens: the response curve while the EQ is off (stroke and fill), a single
    // band's curve, the graph's outline, grid lines and labels, the handles' shadow, the strips'
    // guide lines and the fixed shelf mark of a ten-band EQ.
    property color eqCurveOffColor: "#a0d8ffb0"
    property color eqFillOffColor: "#40d8ffb0"
    property color eqBandCurveColor: "#cccccc"
    property color eqGraphBorderColor: "#444444"
    property color eqGridColor: "white"
    property color eqHandleShadowColor: "#a0000000"
    property color eqGuideLineColor: "#666666"
    property color eqShelfMarkColor: "black"
    // The EQ screens' buttons (RESET, shapes): face and pressed face, caption and pressed
    // caption, a disabled caption and an unchosen shape.
    property color eqButtonColor: "#4d4d4d"
    property color eqButtonPressedColor: "#1a1a1a"
    property color eqButtonTextColor: "white"
    property color eqButtonTextPressedColor: "#e6e6e6"
    property color eqDisabledTextColor: "#808080"
    property color eqShapeOffColor: "#999999"
    // The preset grid's scroll bar.
    property color presetScrollBarColor: "#666666"
    // The mic effect view: the PX02 button's connector to the chosen and the other branch, the
    // panel titles, a stage title while its stage is on (tab not chosen) and off, the unchosen
    // type of a stage that is on and off, and the labels of a fader's own scale.
    property color micFxBranchOnColor: "#808080"
    property color micFxBranchOffColor: "black"
    property color micFxTitleColor: "#e6e6e6"
    property color micFxStageOnColor: "white"
    property color micFxStageOffColor: "#666666"
    property color micFxTypeOffColor: "#b3b3b3"
    property color micFxTypeDisabledColor: "#333333"
    property color micFxScaleLabelColor: "#cccccc"
    // The settings view and its popups: the unselected tab's caption, the popups' texts, and the
    // firmware update bar's track and fill.
    property color settingsTabOffColor: "#e6e6e6"
    property color popupTextColor: "#e6e6e6"
    property color updateTrackColor: "black"
    property color updateFillColor: "#7ac943"
    // The streaming output mixer: captions of its rows, its untinted icons, the 90 % mark between
    // a row's meters and the strip under a row's level.
    property color streamRowTitleColor: "#e6e6e6"
    property color streamIconOffColor: "#999999"
    property color streamMeterMarkColor: "#808080"
    property color streamFaderStripColor: "black"
    // The game effect view: the name bar, the settings screen's panel titles and subtitles, and
    // a caption whose function is off.
    property color gameFxNameBarColor: "#252525"
    property color gameFxTitleColor: "#e6e6e6"
    property color gameFxSubtitleColor: "#cccccc"
    property color gameFxCaptionOffColor: "#666666"
    // The headphone monitor view: the name bar and its panel captions.
    property color monitorNameBarColor: "#252525"
    property color monitorTitleColor: "#e6e6e6"

    // Edit screen backgrounds: the current ones, and one entry per background set
    property string micEqBack
    property string voiceChangerBack
    property string gameFxSettingsBack
    property string chatSpaceBack
    property string gameFxEqBack
    property string monitorEqBack
    property var micEqBackArray
    property var voiceChangerBackArray
    property var gameFxSettingsBackArray
    property var chatSpaceBackArray
    property var gameFxEqBackArray
    property var monitorEqBackArray

    // Background sets: a label each, and seven paths each (one per view index), flat
    property var bkgMenuArray
    property var bkgPathArray

    // Display scales offered
    property var scaleMenuArray
    property var scaleArray

    // Home view layout: logo and version column with the standard background ...
    property real korvanVerX
    property real korvanVerY
    property real korvanVerSpacing
    property real korvanLogoX
    property real korvanLogoY
    property real korvanLogoWidth
    property real korvanLogoHeight
    // ... and with any other background
    property real versionX
    property real versionY
    property real versionSpacing
    property real logoX
    property real logoY
    property real logoWidth
    property real logoHeight
    property string logoFilePath

    // The PX01 home panel: mic effect and game effect buttons
    property real home_voiceFx_titleX
    property real home_voiceFx_titleY
    property real home_voiceFx_button1X
    property real home_voiceFx_button2X
    property real home_voiceFx_buttonY
    property real home_voiceFx_labelY
    property real home_gameFx_titleX
    property real home_gameFx_titleY
    property real home_gameFx_button1X
    property real home_gameFx_button2X
    property real home_gameFx_button3X
    property real home_gameFx_buttonY
    property real home_gameFx_labelY

    // Percent alpha of panel backgrounds, and the grey level of panel frames
    property real labelOpacity
    property real lineOpacity

    property font font
}
