/*
 * Turns the transport's step reports into the status text, version report, flags and progress of
 * an update. The constructor looks for a unit, loads the file for its model and, except for the
 * startup check, begins a version check. After update(), slotCommandDone() carries the sequence
 * on: a successful AreaEnd starts the restart mode, and the restarted unit's version answer
 * completes the update. readVersions() collects the file's and the unit's versions in m_versions,
 * from which rebuildVersionReport() makes the text, so the first has to run before the second.
 */
#include "KQFirmwareUpdaterImpl_PX01.h"

#include "CommandManager.h"
#include "FirmwareLog.h"
#include "UFAreaData.h"
#include "UFData.h"
#include "UpdateFile.h"

#include "protocol/ModelConfig.h"

namespace {

// The three tables are indexed by the same kind, from Boot to Dice, so their entries have to stay
// in that order.
const char *const kKindNames[] = {"BOOT", "MAIN", "DICE"};
const char *const kUnitKeys[] = {"bootVerStr", "mainVerStr", "diceVerStr"};
const char *const kFileKeys[] = {"udfBootVerStr", "udfMainVerStr", "udfDiceVerStr"};

QString line(const QString &version, const QString &build)
{
    // Version "V1.50.7" with build "00363" gives "V1.50.7      build 00363"; an empty build leaves
    // the version alone.
    return build.isEmpty() ? version : version + QStringLiteral("      build ") + build;
}

} // namespace

// A product identifier that belongs to no model gives an empty path, which the constructor takes
// as nothing to load.
QString KQFirmwareUpdaterImpl_PX01::updateFilePath(quint16 productId)
{
    const auto model = px::protocol::modelForProductId(productId);
    if (!model)
        return {};
    // The variable replaces only the folder, so a directory used instead of the built-in resources
    // needs files of the same names.
    const QString folder = qEnvironmentVariable("PX_UPDATE_DATA", QStringLiteral(":/UpdateData"));
    return folder + (*model == px::protocol::Model::PX01 ? QStringLiteral("/px01_v1507_build00363_main_sub.udf")
                                                         : QStringLiteral("/px02_v1507_build00364_main_sub.udf"));
}

KQFirmwareUpdaterImpl_PX01::KQFirmwareUpdaterImpl_PX01(const QString &deviceID, QObject *parent)
    : KQFirmwareUpdaterAbstractImpl(deviceID, parent), m_transport(new CommandManager(this))
{
    // Connected before anything is started, so that no step report is missed.
    connect(m_transport, &CommandManager::commandDone, this, &KQFirmwareUpdaterImpl_PX01::slotCommandDone);
    connect(m_transport, &CommandManager::progressValueChanged, this, &KQFirmwareUpdaterImpl_PX01::slotProgressChanged);
    connect(m_transport, &CommandManager::commandRequest, this, &KQFirmwareUpdaterImpl_PX01::slotCommandRequest);
    m_productId = m_transport->findMixer();
    const QString path = updateFilePath(m_productId);

    if (deviceID == QLatin1String(kStartupCheckID)) {
        // Only the versions the application carries; nothing is connected or sent.
        if (!path.isEmpty() && m_transport->loadUpdateFile(path)) {
            // Has to come before the file is unloaded, since the versions are taken from its
            // areas.
            readVersions();
            for (int kind = Boot; kind <= Dice; ++kind) {
                // Only kinds the file contains get a key, so a missing key means that the file has
                // no such area.
                if (m_versions[kind].inFile)
                    m_version.insert(QLatin1String(kFileKeys[kind]), line(m_versions[kind].fileVersion, m_versions[kind].fileBuild));
            }
            // The check lives as long as the window and needs nothing more of the file.
            m_transport->unloadUpdateFile();
        }
        return;
    }
    emit updateAvailableChanged();
    emit updatingChanged();
    // The path is tested first, so loading is not tried with an empty one. In either case no check
    // is started, and the object stays idle with a status text.
    if (path.isEmpty() || !m_transport->loadUpdateFile(path)) {
        if (path.isEmpty())
            qCInfo(lcFirmware) << "no unit found: no update file to offer";
        setStatus(QStringLiteral("Update data is corrupted."));
        return;
    }
    m_transport->start(CommandManager::CheckMode);
}

KQFirmwareUpdaterImpl_PX01::~KQFirmwareUpdaterImpl_PX01() = default;

void KQFirmwareUpdaterImpl_PX01::setOptions(const QVariantMap &options)
{
    m_options = options;
    // When the key is absent, the transport keeps the force setting it had.
    const QVariant modifier = options.value(QStringLiteral("modifierPressed"));
    if (modifier.isValid())
        m_transport->setForce(modifier.toBool());
    emit optionsChanged();
}

// The outcome arrives through slotCommandDone(), which clears the updating flag on a failure or
// once the restarted unit has answered.
void KQFirmwareUpdaterImpl_PX01::update()
{
    m_transport->start(CommandManager::UpdateMode);
    setUpdating(true);
}

void KQFirmwareUpdaterImpl_PX01::setStatus(const QString &text)
{
    m_statusMessage = text;
    emit updateStatusMessageChanged();
}

void KQFirmwareUpdaterImpl_PX01::setUpdating(bool updating)
{
    m_updating = updating;
    emit updatingChanged();
}

void KQFirmwareUpdaterImpl_PX01::setUpdateAvailable(bool available)
{
    m_updateAvailable = available;
    emit updateAvailableChanged();
}

// Emits updateFinished() before the flag and text change, so a directly connected receiver still
// sees the old ones. Writing 0 into the result declines the new start that a 1 would ask the
// transport for.
void KQFirmwareUpdaterImpl_PX01::failure(int *result)
{
    qCWarning(lcFirmware) << "update failed";
    emit updateFinished(UpdateFail);
    setUpdating(false);
    setStatus(QStringLiteral("Update failed. Please check the connection."));
    if (result)
        *result = 0;
}

// Begins with blank entries, so a kind that neither the file nor the unit reports stays empty
// instead of keeping old values.
void KQFirmwareUpdaterImpl_PX01::readVersions()
{
    for (Versions &versions : m_versions)
        versions = {};
    for (const UFAreaData *area : m_transport->updateFile()->data()->areas()) {
        for (int kind = Boot; kind <= Dice; ++kind) {
            if (area->kind().compare(QLatin1String(kKindNames[kind]), Qt::CaseInsensitive) != 0)
                continue;
            // The last area of a kind gives its version; any selected area selects the kind.
            m_versions[kind].fileVersion = area->version();
            m_versions[kind].fileBuild = area->secondName();
            m_versions[kind].inFile = true;
            // This is a snapshot of the selection: after selectAreas() the versions have to be
            // read again, or the report goes by the old choice.
            m_versions[kind].selected = m_versions[kind].selected || area->isSelected();
        }
    }
    for (const auto &[name, value] : m_transport->versionList()) {
        for (int kind = Boot; kind <= Dice; ++kind) {
            // The unit's record "MAIN" holds the version of that kind and "MAINBILD" its build;
            // records with other names are passed over.
            const QString kindName = QLatin1String(kKindNames[kind]);
            if (name.compare(kindName, Qt::CaseInsensitive) == 0)
                m_versions[kind].unitVersion = value;
            else if (name.compare(kindName + QStringLiteral("BILD"), Qt::CaseInsensitive) == 0)
                m_versions[kind].unitBuild = value;
        }
    }
}

// The parameter only suppresses the arrows to the file's versions; it is not the transport's force
// setting.
void KQFirmwareUpdaterImpl_PX01::rebuildVersionReport(bool force)
{
    QVariantMap report;
    for (int kind = Boot; kind <= Dice; ++kind) {
        const Versions &v = m_versions[kind];
        const QString unit = line(v.unitVersion, v.unitBuild);
        // The number lists compare from the left: (1, 50, 6) is less than (1, 50, 7). A build that
        // differs in any way counts too, so equal versions with builds "00362" and "00363" still
        // qualify.
        const bool newer = CommandManager::versionNumbers(v.unitVersion) < CommandManager::versionNumbers(v.fileVersion)
            || v.unitBuild != v.fileBuild;
        const bool arrow = !force && v.selected && newer && !v.fileVersion.isEmpty();
        // All three keys are written, with an empty text where the unit reported nothing. With an
        // arrow the text reads like "V1.50.6   =>   V1.50.7      build 00363".
        report.insert(QLatin1String(kUnitKeys[kind]),
                      arrow ? unit + QStringLiteral("   =>   ") + line(v.fileVersion, v.fileBuild) : unit);
    }
    m_version = report;
    emit updateVersionChanged();
}

void KQFirmwareUpdaterImpl_PX01::slotCommandRequest(int cmdId)
{
    switch (cmdId) {
    case CommandManager::StartRequest:
        // An update that is started again passes here once more, so its progress returns to zero.
        m_progress = 0.0;
        setStatus(QStringLiteral("Starting..."));
        break;
    case CommandManager::AreaHeader:
        setStatus(QStringLiteral("Executing..."));
        break;
    case CommandManager::RestartRequest:
        m_progress = 0.0;
        setStatus(QStringLiteral("Rebooting..."));
        break;
    // Other steps keep the text of the phase they belong to.
    default:
        break;
    }
}

void KQFirmwareUpdaterImpl_PX01::slotProgressChanged(int progressCount)
{
    const int total = m_transport->totalBlocks();
    // A fraction from the block count: 150 of 600 blocks gives 0.25. A total of zero gives 0.0
    // instead of a division by zero.
    m_progress = total > 0 ? double(progressCount) / total : 0.0;
}

void KQFirmwareUpdaterImpl_PX01::slotCommandDone(bool error, int cmdId, int *result)
{
    // The same step means different things in each mode: a version answer can end a check,
    // accompany an update or complete a restart.
    const int mode = m_transport->mode();
    switch (cmdId) {
    case CommandManager::VersionRequest:
        // The report is rebuilt even after an error, so it shows the file's versions beside
        // whatever the unit last reported.
        if (error) {
            readVersions();
            rebuildVersionReport();
            return failure(result);
        }
        if (mode == CommandManager::RestartMode) {
            // The unit runs its new programs: their builds are read afresh.
            m_transport->selectAreas();
            readVersions();
            // Cleared after readVersions(), which would otherwise fill them in again from the
            // transport's records.
            for (Versions &versions : m_versions)
                versions.unitBuild.clear();
            rebuildVersionReport();
            setUpdating(false);
            setStatus(QStringLiteral("Completed."));
            setUpdateAvailable(false);
            emit updateFinished(UpdateSuccess);
            // The cleared builds differ from the file's, so a kind still selected could show an
            // arrow above. This last report drops the arrows and leaves the unit's versions alone.
            rebuildVersionReport(true);
        } else if (mode == CommandManager::UpdateMode) {
            readVersions();
            rebuildVersionReport();
        } else {
            readVersions();
            rebuildVersionReport();
            // The choice depends on the unit's versions, which are known only now. The second read
            // fetches the new selection, without which the arrows would not match it.
            m_transport->selectAreas();
            readVersions();
            rebuildVersionReport();
            // Written directly instead of through setUpdateAvailable(), so that one signal at the
            // end announces the final value, even when nothing was selected.
            m_updateAvailable = true;
            if (!m_transport->anyAreaSelected()) {
                setStatus(QStringLiteral("Already updated."));
                m_updating = false;
                m_updateAvailable = false;
                emit updatingChanged();
            }
            emit updateAvailableChanged();
        }
        return;
    case CommandManager::Reconnect:
        // A successful reconnect is only a stage on the way; the version answer or later steps
        // decide the outcome.
        if (!error)
            return;
        // Nothing was being written during a check, so the text speaks of a missing device and not
        // of a failed update.
        if (mode == CommandManager::CheckMode) {
            setStatus(QStringLiteral("Device is not detected. Please check the connection."));
            setUpdating(false);
            emit updateFinished(UpdateFail);
            if (result)
                *result = 0;
            return;
        }
        return failure(result);
    case CommandManager::AreaEnd:
        if (error)
            return failure(result);
        setStatus(QStringLiteral("Update is completed"));
        // Success is not announced yet: updateFinished() waits until the unit has restarted and
        // answered the version request.
        m_transport->start(CommandManager::RestartMode);
        return;
    // The end of these two steps changes nothing here; their texts were set when they were
    // requested.
    case CommandManager::StartRequest:
    case CommandManager::RestartRequest:
        return;
    // The remaining steps are silent when they succeed, and an error in one of them is reported as
    // a failed update.
    default:
        if (error)
            failure(result);
        return;
    }
}
