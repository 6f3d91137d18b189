/*
 * Gives QML a single object to bind to, whose deviceID property decides what serves the update
 * half. Once it is set, reads and commands are delegated, and changes come back through the notify
 * signals. The progress and size properties are marked constant and have no notify signal, so a
 * binding reads them once; a view that shows moving progress has to read them again itself, for
 * instance from a timer while updating is true.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// Forward declarations are enough here, since the class holds and returns only pointers to these
// types.
class KQFirmwareDownloaderImpl;
class KQFirmwareUpdaterAbstractImpl;

/// The firmware update as QML sees it: fetch, download and update halves with their flags,
/// progress and results. Only the update half works (firmware travels inside the application);
/// it is served by an implementation made whenever a device identifier is set.
class KQFirmwareUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QVariantMap options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(bool fetchAvailable READ fetchAvailable NOTIFY fetchAvailableChanged)
    Q_PROPERTY(bool fetching READ fetching NOTIFY fetchingChanged)
    Q_PROPERTY(bool downloadAvailable READ downloadAvailable NOTIFY downloadAvailableChanged)
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress CONSTANT)
    Q_PROPERTY(double downloadSize READ downloadSize CONSTANT)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(double updateProgress READ updateProgress CONSTANT)
    Q_PROPERTY(double updateSize READ updateSize CONSTANT)
    Q_PROPERTY(QString updateStatusMessage READ updateStatusMessage NOTIFY updateStatusMessageChanged)
    Q_PROPERTY(QVariantMap updateVersion READ updateVersion NOTIFY updateVersionChanged)

public:
    // Starts at -1 so that success is 0 and the last enumerator, 3, is the number of real results.
    // The downloader's int is cast to this type, so the order matters.
    enum FetchResult { InvalidFetchResult = -1, FetchSuccess, FetchFail, FetchUnavalable, NumberOfFetchResults };
    // Registers the enumerator names with the meta-object system, so that QML and log output can
    // use them.
    Q_ENUM(FetchResult)
    enum DownloadResult {
        // Numbered like FetchResult, and filled by a cast from the downloader's int in the same
        // way.
        InvalidDownloadResult = -1,
        DownloadSuccess,
        DownloadFail,
        DownloadUnavalable,
        NumberOfDownloadResults
    };
    Q_ENUM(DownloadResult)
    enum UpdateResult { InvalidUpdateResult = -1, UpdateSuccess, UpdateFail, UpdateUnavailable, NumberOfUpdateResults };
    // The values have to stay equal to those of KQFirmwareUpdaterAbstractImpl::UpdateResult,
    // because the implementation's int is cast to this type: UpdateFail is 1 in both.
    Q_ENUM(UpdateResult)

    explicit KQFirmwareUpdater(QObject *parent = nullptr);
    // Defined in the source file, where the implementation's type is complete, as deleting it
    // through its pointer requires.
    ~KQFirmwareUpdater() override;

    QString deviceID() const { return m_deviceID; }
    // Exchanges the implementation unless the identifier is unchanged; an empty identifier only
    // removes it.
    void setDeviceID(const QString &deviceID);
    bool available() const;
    QVariantMap options() const;
    void setOptions(const QVariantMap &options);
    bool fetchAvailable() const;
    bool fetching() const;
    bool downloadAvailable() const;
    bool downloading() const;
    double downloadProgress() const;
    double downloadSize() const;
    bool updateAvailable() const;
    bool updating() const;
    double updateProgress() const;
    double updateSize() const;
    QString updateStatusMessage() const;
    QVariantMap updateVersion() const;

    /// The implementation now serving the update half, or null.
    KQFirmwareUpdaterAbstractImpl *implementation() const { return m_updater; }

    Q_INVOKABLE void fetch();
    Q_INVOKABLE void cancelFetch();
    Q_INVOKABLE void download();
    Q_INVOKABLE void cancelDownload();
    Q_INVOKABLE void update();
    Q_INVOKABLE void cancelUpdate();

signals:
    void deviceIDChanged();
    void availableChanged();
    void optionsChanged();
    void updateStatusMessageChanged();
    void updateVersionChanged();
    void fetchAvailableChanged();
    void fetchingChanged();
    void fetchStarted();
    // The enum is written with its class name because moc records parameter types as they are
    // spelled, and the full name is the one that is registered.
    void fetchFinished(KQFirmwareUpdater::FetchResult result);
    void downloadAvailableChanged();
    void downloadingChanged();
    void downloadStarted();
    void downloadFinished(KQFirmwareUpdater::DownloadResult result);
    void updateAvailableChanged();
    void updatingChanged();
    void updateStarted();
    // Can also come without a call of update(): a version check that cannot connect to the unit
    // reports UpdateFail here.
    void updateFinished(KQFirmwareUpdater::UpdateResult result);

private:
    // Owned. Outside setDeviceID() it is null exactly while m_deviceID is empty.
    KQFirmwareUpdaterAbstractImpl *m_updater = nullptr;
    // Made in the constructor as a child of this object and never exchanged, so it is used without
    // a null check.
    KQFirmwareDownloaderImpl *m_downloader;
    QString m_deviceID;
};
