#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The firmware update popup's state: which buttons and bar it shows and whether they can be
/// used, from the updater's status texts, its update-available and updating flags and the force
/// choice. The popup reports its own opening and closing and the updater's changes; it binds
/// its buttons, status line and bar to the properties.
///
/// States: "unknownUpdatable" (nothing to press yet), "updatable" (START and CANCEL, the bar),
/// "isNotHaveToUpdate" (OK).
class FirmwareUpdateState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString stateName READ stateName NOTIFY changed)
    Q_PROPERTY(bool modifierPressed READ modifierPressed WRITE setModifierPressed NOTIFY changed)
    Q_PROPERTY(bool updating READ updating WRITE setUpdating NOTIFY changed)
    Q_PROPERTY(bool opened READ opened NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool errorStatus READ errorStatus NOTIFY changed)
    Q_PROPERTY(bool indeterminate READ indeterminate NOTIFY changed)
    Q_PROPERTY(bool startVisible READ startVisible NOTIFY changed)
    Q_PROPERTY(bool cancelVisible READ cancelVisible NOTIFY changed)
    Q_PROPERTY(bool progressVisible READ progressVisible NOTIFY changed)
    Q_PROPERTY(bool okVisible READ okVisible NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed)
    Q_PROPERTY(bool cancelEnabled READ cancelEnabled NOTIFY changed)
    Q_PROPERTY(bool updateFailed READ updateFailed NOTIFY changed)

public:
    static const QString kUnknown;
    static const QString kUpdatable;
    static const QString kNothingToDo;

    explicit FirmwareUpdateState(QObject *parent = nullptr);

    QString stateName() const { return m_state; }
    bool modifierPressed() const { return m_modifier; }
    void setModifierPressed(bool pressed);
    bool updating() const { return m_updating; }
    void setUpdating(bool updating);
    bool opened() const { return m_opened; }
    QString status() const { return m_status; }
    QString statusText() const;
    bool errorStatus() const;
    bool indeterminate() const;
    bool startVisible() const { return m_state == kUpdatable; }
    bool cancelVisible() const { return m_state == kUpdatable; }
    bool progressVisible() const { return m_state == kUpdatable; }
    bool okVisible() const { return m_state == kNothingToDo; }
    bool startEnabled() const { return !m_updating && (m_modifier || m_available); }
    bool cancelEnabled() const { return !m_updating; }
    /// The last update failed: the updater must check the unit afresh before another one.
    bool updateFailed() const;

    /// The popup is about to show: nothing to press until the check answers.
    Q_INVOKABLE void aboutToShow();
    /// The popup is shown: an answer that came meanwhile counts now.
    Q_INVOKABLE void shown();
    /// The popup is about to hide: the force choice ends with it.
    Q_INVOKABLE void aboutToHide();
    /// The updater's status text changed.
    Q_INVOKABLE void setStatus(const QString &status);
    /// The updater's update-available flag changed.
    Q_INVOKABLE void setUpdateAvailable(bool available);
    /// START after a failed update: a fresh check runs first, with nothing to press meanwhile;
    /// shown() follows once the updater has been renewed.
    Q_INVOKABLE void checkAgain();

signals:
    void changed();

private:
    void setState(const QString &state);

    QString m_state = kUnknown;
    QString m_status;
    bool m_modifier = false;
    bool m_updating = false;
    bool m_available = false;
    bool m_opened = false;
};
