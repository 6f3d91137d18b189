/*
 * Joins a downloader, made once and kept, to an update implementation that setDeviceID() replaces
 * when the identifier changes. The signals of both halves are passed on as this object's own, and
 * the getters and commands go straight to the half concerned. While no identifier is set there is
 * no implementation: the update getters then return neutral values and the update commands do
 * nothing. The downloader is there from the constructor on, so its calls need no check.
 */
#include "KQFirmwareUpdater.h"

#include "KQFirmwareDownloaderImpl.h"
#include "KQFirmwareUpdaterImpl_PX01.h"

KQFirmwareUpdater::KQFirmwareUpdater(QObject *parent)
    : QObject(parent), m_downloader(new KQFirmwareDownloaderImpl(this))
{
    connect(m_downloader, &KQFirmwareDownloaderImpl::fetchAvailableChanged, this, &KQFirmwareUpdater::fetchAvailableChanged);
    connect(m_downloader, &KQFirmwareDownloaderImpl::fetchingChanged, this, &KQFirmwareUpdater::fetchingChanged);
    connect(m_downloader, &KQFirmwareDownloaderImpl::fetchStarted, this, &KQFirmwareUpdater::fetchStarted);
    // The downloader reports a plain int, so a lambda casts it to the published enum; the numbers
    // on both sides have to agree.
    connect(m_downloader, &KQFirmwareDownloaderImpl::fetchFinished, this,
            [this](int result) { emit fetchFinished(FetchResult(result)); });
    connect(m_downloader, &KQFirmwareDownloaderImpl::downloadAvailableChanged, this, &KQFirmwareUpdater::downloadAvailableChanged);
    connect(m_downloader, &KQFirmwareDownloaderImpl::downloadingChanged, this, &KQFirmwareUpdater::downloadingChanged);
    connect(m_downloader, &KQFirmwareDownloaderImpl::downloadStarted, this, &KQFirmwareUpdater::downloadStarted);
    connect(m_downloader, &KQFirmwareDownloaderImpl::downloadFinished, this,
            [this](int result) { emit downloadFinished(DownloadResult(result)); });
}

KQFirmwareUpdater::~KQFirmwareUpdater()
{
    // Being a child object it would be deleted anyway, but here it goes while this object is still
    // whole. Its destructor takes it off the child list, so it is not freed twice.
    delete m_updater;
}

void KQFirmwareUpdater::setDeviceID(const QString &deviceID)
{
    // Setting the same identifier again keeps the implementation and whatever it is doing. A fresh
    // one needs a change first, for example to empty and back.
    if (deviceID == m_deviceID)
        return;
    m_deviceID = deviceID;
    // Emitted before the exchange: a directly connected handler that reads the update properties
    // now still gets the old implementation's values. The signals at the end of the method
    // announce the new ones.
    emit deviceIDChanged();
    if (m_updater) {
        // The first call cuts the old implementation's signals to this object, the second this
        // object's signals to it, so nothing emitted during its destruction is passed on.
        m_updater->disconnect(this);
        disconnect(m_updater);
        delete m_updater; // with its transport, which closes the port
        m_updater = nullptr;
    }
    // An empty identifier leaves the update half without an implementation, and available() turns
    // false.
    if (!deviceID.isEmpty()) {
        m_updater = new KQFirmwareUpdaterImpl_PX01(deviceID, this);
        using Impl = KQFirmwareUpdaterAbstractImpl;
        connect(m_updater, &Impl::deviceIDChanged, this, &KQFirmwareUpdater::deviceIDChanged);
        connect(m_updater, &Impl::optionsChanged, this, &KQFirmwareUpdater::optionsChanged);
        connect(m_updater, &Impl::updateStatusMessageChanged, this, &KQFirmwareUpdater::updateStatusMessageChanged);
        connect(m_updater, &Impl::updateVersionChanged, this, &KQFirmwareUpdater::updateVersionChanged);
        connect(m_updater, &Impl::updateAvailableChanged, this, &KQFirmwareUpdater::updateAvailableChanged);
        connect(m_updater, &Impl::updatingChanged, this, &KQFirmwareUpdater::updatingChanged);
        connect(m_updater, &Impl::updateStarted, this, &KQFirmwareUpdater::updateStarted);
        connect(m_updater, &Impl::updateFinished, this, [this](int result) { emit updateFinished(UpdateResult(result)); });
    }
    // What the new implementation did while it was made happened before these connections.
    emit optionsChanged();
    emit updateStatusMessageChanged();
    emit updateVersionChanged();
    emit updateAvailableChanged();
    emit updatingChanged();
    emit availableChanged();
}

bool KQFirmwareUpdater::available() const
{
    return m_updater && m_downloader;
}

QVariantMap KQFirmwareUpdater::options() const
{
    return m_updater ? m_updater->options() : QVariantMap();
}

void KQFirmwareUpdater::setOptions(const QVariantMap &options)
{
    // Options set while there is no implementation are dropped, not kept for the next one.
    if (m_updater)
        m_updater->setOptions(options);
}

bool KQFirmwareUpdater::fetchAvailable() const
{
    return m_downloader->fetchAvailable();
}

bool KQFirmwareUpdater::fetching() const
{
    return m_downloader->fetching();
}

bool KQFirmwareUpdater::downloadAvailable() const
{
    return m_downloader->downloadAvailable();
}

bool KQFirmwareUpdater::downloading() const
{
    return m_downloader->downloading();
}

double KQFirmwareUpdater::downloadProgress() const
{
    return m_downloader->downloadProgress();
}

double KQFirmwareUpdater::downloadSize() const
{
    return m_downloader->downloadSize();
}

bool KQFirmwareUpdater::updateAvailable() const
{
    return m_updater && m_updater->updateAvailable();
}

bool KQFirmwareUpdater::updating() const
{
    return m_updater && m_updater->updating();
}

double KQFirmwareUpdater::updateProgress() const
{
    // Minus one tells "no implementation" apart from 0.0, which is a real progress value at the
    // start of an update.
    return m_updater ? m_updater->updateProgress() : -1.0;
}

double KQFirmwareUpdater::updateSize() const
{
    return m_updater ? m_updater->updateSize() : -1.0;
}

QString KQFirmwareUpdater::updateStatusMessage() const
{
    return m_updater ? m_updater->updateStatusMessage() : QString();
}

QVariantMap KQFirmwareUpdater::updateVersion() const
{
    return m_updater ? m_updater->updateVersion() : QVariantMap();
}

void KQFirmwareUpdater::fetch()
{
    m_downloader->fetch();
}

void KQFirmwareUpdater::cancelFetch()
{
    m_downloader->cancelFetch();
}

void KQFirmwareUpdater::download()
{
    m_downloader->download();
}

void KQFirmwareUpdater::cancelDownload()
{
    m_downloader->cancelDownload();
}

void KQFirmwareUpdater::update()
{
    // Without an implementation the call is ignored, and no updateFinished() follows from it.
    if (m_updater)
        m_updater->update();
}

void KQFirmwareUpdater::cancelUpdate()
{
    if (m_updater)
        m_updater->cancelUpdate();
}
