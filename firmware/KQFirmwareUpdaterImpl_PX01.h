#pragma once

#include "KQFirmwareUpdaterAbstractImpl.h"

class CommandManager;

/// The update of a PX01 or PX02 (the update file follows the unit's product identifier): runs the
/// check at once, may run one update, and turns the transport's step reports into the status text,
/// the flags, the progress and the version report.
class KQFirmwareUpdaterImpl_PX01 : public KQFirmwareUpdaterAbstractImpl
{
    Q_OBJECT

public:
    /// The device identifier of the start-up check, which only reads the update file's versions.
    static constexpr char kStartupCheckID[] = "PX Temp";

    explicit KQFirmwareUpdaterImpl_PX01(const QString &deviceID, QObject *parent = nullptr);
    ~KQFirmwareUpdaterImpl_PX01() override;

    void setOptions(const QVariantMap &options) override;
    bool updateAvailable() const override { return m_updateAvailable; }
    bool updating() const override { return m_updating; }
    double updateProgress() const override { return m_progress; }
    double updateSize() const override { return 0; }
    void update() override;
    void cancelUpdate() override {}

    /// The embedded update file of a product identifier (":/UpdateData/..." unless PX_UPDATE_DATA
    /// names another folder); empty for no known model.
    static QString updateFilePath(quint16 productId);
    CommandManager *transport() const { return m_transport; }

private slots:
    void slotCommandDone(bool error, int cmdId, int *result);
    void slotProgressChanged(int progressCount);
    void slotCommandRequest(int cmdId);

private:
    enum Kind { Boot, Main, Dice };
    struct Versions
    {
        QString fileVersion, fileBuild, unitVersion, unitBuild;
        bool selected = false;
        bool inFile = false;
    };

    void setStatus(const QString &text);
    void setUpdating(bool updating);
    void setUpdateAvailable(bool available);
    void failure(int *result);
    /// Reads the file's and the unit's versions per kind.
    void readVersions();
    void rebuildVersionReport(bool force = false);

    CommandManager *m_transport;
    bool m_updating = false;
    bool m_updateAvailable = false;
    double m_progress = 0.0;
    quint16 m_productId = 0;
    Versions m_versions[3];
};
