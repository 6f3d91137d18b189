#pragma once

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

/// The display texts of the unit's ten HDMI information codes (QML singleton, owned by the
/// application).
class GmHdmiInfo : public QObject
{
    Q_OBJECT

public:
    enum HDMI_Info_Table_Index {
        Resolution,
        RefreshRate,
        ColorSpace,
        Colormetry,
        ColorDepth,
        HdrType,
        AudioFs,
        AudioChannel,
        Lfe,
        HdcpStatus
    };
    Q_ENUM(HDMI_Info_Table_Index)

    static GmHdmiInfo *create(QQmlEngine *, QJSEngine *);
    static GmHdmiInfo *instance();

    /// The text of a code at an index; empty for a code the table does not list.
    static QString text(int index, int code, int lfeCode = 0);

    Q_INVOKABLE QString resolution() const { return current(Resolution); }
    Q_INVOKABLE QString refreshRate() const { return current(RefreshRate); }
    Q_INVOKABLE QString colorSpace() const { return current(ColorSpace); }
    Q_INVOKABLE QString colormetry() const { return current(Colormetry); }
    Q_INVOKABLE QString colorDepth() const { return current(ColorDepth); }
    Q_INVOKABLE QString hdrType() const { return current(HdrType); }
    Q_INVOKABLE QString audioFs() const { return current(AudioFs); }
    Q_INVOKABLE QString audioChannel() const { return current(AudioChannel); }
    Q_INVOKABLE QString lfe() const { return current(Lfe); }
    Q_INVOKABLE QString hdcpStatus() const { return current(HdcpStatus); }

private:
    GmHdmiInfo() = default;
    /// The text of the device model's code now; empty without a device model.
    QString current(int index) const;
};
