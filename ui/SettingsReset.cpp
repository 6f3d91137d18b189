/*
 * Assembles the settings a reset is to write as one map and leaves the writing to the caller.
 * Fixed values come first, then a run of flags that all become false, then two keys that depend on
 * the arguments.
 */
#include "SettingsReset.h"

SettingsReset::SettingsReset(QObject *parent) : QObject(parent) {}

QVariantMap SettingsReset::resetValues(bool special, const QString &language, bool licensed)
{
    QVariantMap values{
        {QStringLiteral("toolTipOn"), true},
        {QStringLiteral("currentLanguage"), language},
        {QStringLiteral("scaleSize"), 100},
        {QStringLiteral("micEffectOnf"), true},
        {QStringLiteral("highlightCustomColor"), QString()},
    };
    // The keys are Latin-1 literals that must match the stored names exactly; a misspelt one would
    // just add another entry to the map.
    for (const char *key : {"homeGuide", "micSettingsGuide", "micFxGuide", "gameFxGuide", "headPhoneMonitorGuide",
                            "streamOutputMixerGuide", "notNextEndSaveTo", "notNextEndSavePresetMicEq",
                            "notNextEndSavePresetVoice", "notNextEndEditCopyGameFx", "notNextEndEditDeleteGameFx",
                            "notNextEndEditExportGameFx", "notNextEndEditCopyHPMoni", "notNextEndEditDeleteHPMoni",
                            "notNextEndEditExportHPMoni", "notNextEndCopyright", "notNextPcMute"})
        values.insert(QLatin1String(key), false);
    // Without a licence the key is absent, not empty.
    if (licensed)
        values.insert(QStringLiteral("currentBackImageCl"), QLatin1String(kLicensedHome));
    // The next start repeats the first-start work (user presets, language from the system).
    if (special)
        values.insert(QStringLiteral("initialStart"), false);
    return values;
}
