#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The streaming output mixer's rules: which rows a model links to the unit's knobs, when a row's
/// level can be moved and its meters are lit, the monitor button's artwork, and what switching
/// USB streaming on or off does (it asks about copyright first unless the user said not to).
class StreamMixRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// What a user's flip of the USB output switch leads to.
    enum UsbStep {
        WriteOff,  ///< write 0 at once
        WriteOn,   ///< write 1 at once (the notice is suppressed)
        AskFirst,  ///< show the copyright notice; its OK writes 1, CANCEL nothing
    };
    Q_ENUM(UsbStep)

    explicit StreamMixRules(QObject *parent = nullptr);

    /// Only a PX02 has knob links for the stream rows.
    Q_INVOKABLE static bool hasKnobLink(int productID);
    /// A row's level follows the knob and cannot be moved while its link is on.
    Q_INVOKABLE static bool levelMovable(bool hasLink, int linkValue);
    /// The row's meters are lit in the live colour unless the row is muted.
    Q_INVOKABLE static bool meterLive(int muteValue);
    /// The monitor button's icon: headphones (select 0) or speakers, lit while the monitor is on.
    Q_INVOKABLE static QString monitorIcon(int monitorSelect, int monitorOn);
    /// The user asked for USB streaming `on`; `noticeSuppressed` is the stored don't-show-again.
    Q_INVOKABLE static UsbStep usbRequest(bool on, bool noticeSuppressed);
};
