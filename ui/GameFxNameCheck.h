#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// Whether the name typed on the game effect settings screen may be stored: a new preset, or a
/// maker preset stored as a user preset, needs a name; no name may be taken by another preset of
/// either list (compared without regard to case, as the preset library compares them).
class GameFxNameCheck : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Verdict {
        /// The name may be stored (an existing user preset with no name keeps its own).
        Accept,
        /// No name was given where one is needed: the name field takes the focus.
        NeedName,
        /// Another preset has the name.
        Taken,
    };
    Q_ENUM(Verdict)

    explicit GameFxNameCheck(QObject *parent = nullptr);

    /// `needsName`: a new preset or a maker preset being stored; `ownPath`: the file of the user
    /// preset being edited (its own name never clashes), empty otherwise. Entries are the lists'
    /// {key, path} maps.
    Q_INVOKABLE static int check(const QString &name, bool needsName, const QString &ownPath,
                                 const QVariantList &userEntries, const QVariantList &makerEntries);
    /// Whether a name is empty for the screen (blanks alone name nothing).
    Q_INVOKABLE static bool isBlank(const QString &name);
};
