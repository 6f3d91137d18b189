/*
 * Holds the state that update implementations have in common and the signals they report with,
 * while a subclass supplies the update itself. A subclass writes the protected fields directly and
 * has to emit the matching change signal itself, as only setOptions() does so here.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

/// The update half behind a KQFirmwareUpdater: device identifier, options, status text, version
/// report, and the update itself.
class KQFirmwareUpdaterAbstractImpl : public QObject
{
    Q_OBJECT

public:
    /// The results as KQFirmwareUpdater publishes them.
    enum UpdateResult { InvalidUpdateResult = -1, UpdateSuccess, UpdateFail, UpdateUnavailable, NumberOfUpdateResults };

    explicit KQFirmwareUpdaterAbstractImpl(const QString &deviceID, QObject *parent = nullptr)
        : QObject(parent), m_deviceID(deviceID)
    {
    }

    virtual QString deviceID() const { return m_deviceID; }
    virtual QVariantMap options() const { return m_options; }
    // Replaces the whole map and emits even when nothing differs. An override has to store and
    // emit by itself, or call this one.
    virtual void setOptions(const QVariantMap &options)
    {
        m_options = options;
        emit optionsChanged();
    }
    virtual bool updateAvailable() const = 0;
    virtual bool updating() const = 0;
    virtual double updateProgress() const = 0;
    virtual double updateSize() const = 0;
    virtual void update() = 0;
    virtual void cancelUpdate() = 0;
    virtual QString updateStatusMessage() const { return m_statusMessage; }
    virtual QVariantMap updateVersion() const { return m_version; }

signals:
    void deviceIDChanged();
    void optionsChanged();
    void updateStatusMessageChanged();
    void updateVersionChanged();
    void updateAvailableChanged();
    void updatingChanged();
    void updateStarted();
    // Carries an UpdateResult as an int, which KQFirmwareUpdater casts to its own enum of the same
    // numbers.
    void updateFinished(int result);

protected:
    QString m_deviceID;
    QVariantMap m_options;
    QString m_statusMessage;
    QVariantMap m_version;
};
