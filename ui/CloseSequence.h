#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What a close request on the main window does, from the window's state. The window never
/// closes with unsaved edits or a held computer mute without asking first, and never during a
/// save, the splash or a firmware update.
class CloseSequence : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Step {
        Accept,          // the close goes through (the application is quitting)
        Refuse,          // not now (busy, splash, update, a confirmation is open)
        CloseEditScreen, // refuse, and close the open edit screen first
        AskExit,         // refuse, and ask whether to store the unsaved edits
        AskPcMute,       // refuse, and tell that the computer output will be unmuted
        Finish,          // refuse, end the edits, release the mute, and close on the next tick
    };
    Q_ENUM(Step)

    explicit CloseSequence(QObject *parent = nullptr);

    /// `checkSetting`: the window checks its state first (cleared only to close again after an
    /// edit screen was dealt with). `blocked`: busy overlay, splash, firmware update view or an
    /// open confirmation.
    Q_INVOKABLE static Step decide(bool closed, bool checkSetting, bool blocked, bool editScreenOpen, bool unsaved,
                                   bool pcMuted, bool notNextPcMute);
};
