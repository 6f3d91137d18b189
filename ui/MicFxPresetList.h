#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The voice preset lists of the mic effect view: the voices the library offers, always in the
/// same order and under their own names, the unit's record of which voice a block holds, and the
/// check a voice file passes before anything of it goes to the unit.
class MicFxPresetList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MicFxPresetList(QObject *parent = nullptr);

    /// The voices offered, in the order the lists show them; other presets are not offered.
    static const QStringList &voiceNames();

    /// The offered voices among the library's entries ({type, key, path}, maker presets first):
    /// entries {index, name, key, path, type} in the fixed order, the first file of each name.
    Q_INVOKABLE static QVariantList ordered(const QVariantList &libraryEntries);
    /// The list without "Custom 2" (a PX02's only voice changer), indexes renumbered.
    Q_INVOKABLE static QVariantList withoutCustom2(const QVariantList &list);
    /// Whether the file is a whole, undamaged mic effect preset whose voice block the unit can
    /// take; files of another kind and damaged ones are refused before anything is applied.
    Q_INVOKABLE static bool isVoicePreset(const QString &path);
};
