#pragma once

#include <QObject>

/// The fetch and download half of a KQFirmwareUpdater: firmware travels inside the application,
/// so there is never anything to fetch or download.
class KQFirmwareDownloaderImpl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool fetchAvailable() const { return false; }
    bool fetching() const { return false; }
    bool downloadAvailable() const { return false; }
    bool downloading() const { return false; }
    double downloadProgress() const { return 0.0; }
    double downloadSize() const { return 0; }

public slots:
    void fetch() {}
    void download() {}
    void cancelFetch() {}
    void cancelDownload() {}

signals:
    void fetchAvailableChanged();
    void fetchingChanged();
    void fetchStarted();
    void fetchFinished(int result);
    void downloadAvailableChanged();
    void downloadingChanged();
    void downloadStarted();
    void downloadFinished(int result);
};
