#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class QJSEngine;
class QQmlEngine;

/// The preset library on disk (QML singleton, owned by the application): lists the maker and user
/// presets of each category, creates, rewrites, copies, imports, exports and deletes preset files.
/// Everything it reports is read from the files at the moment of the call.
class GmPreset : public QObject
{
    Q_OBJECT

public:
    enum CATEGORY_OF_PresetType {
        PresetType_HeadphoneVender,
        PresetType_HeadphoneUser,
        PresetType_GameFxVender,
        PresetType_GameFxUser,
        PresetType_MicFx,
        PresetType_MicInput,
        PresetType_GameFx,
        PresetType_Headphone
    };
    Q_ENUM(CATEGORY_OF_PresetType)
    enum PresetType { Vender, User, All };
    Q_ENUM(PresetType)

    /// The preset tree below each root, and its category folders.
    static const QString kPresetTree;
    static const QString kMicInputFolder;
    static const QString kMicEffectFolder;
    static const QString kGameEffectFolder;
    static const QString kMonitorEqFolder;
    static constexpr int kMaxFriendlyNameBytes = 127;
    /// The category folder ("/01 Mic Input") of the files that carry a label; empty for none.
    static QString categoryFolderOf(const QString &label);

    /// Where the trees live: the user tree below `documents`, the maker tree below `commonData`
    /// (none when empty), and the application's own presets, copied into the user tree.
    struct Roots
    {
        QString documents;
        QString commonData;
        QString applicationPresets;
    };
    /// The roots of this system.
    static Roots systemRoots();

    explicit GmPreset(const Roots &roots, QObject *parent = nullptr);
    ~GmPreset() override;

    /// The library of the process, on the system's roots.
    static GmPreset *instance();
    static GmPreset *create(QQmlEngine *, QJSEngine *);

    /// A file name (without suffix) made from a friendly name: characters no file name may carry
    /// become "_", and a name that would still not name a file gives `fallback`.
    static QString safeFileName(const QString &friendlyName, const QString &fallback);

    Q_INVOKABLE void installUserPreset();
    Q_INVOKABLE QVariantList presetList(int type, const QStringList &savedUuidList = {}) const;
    Q_INVOKABLE QStringList uuidListFrom(const QVariantList &presetList) const;
    Q_INVOKABLE bool isFriend(const QString &fullFilePath, const QString &friendlyName, bool pathCheck = true) const;
    Q_INVOKABLE bool setFrieandName(const QString &fullFilePath, const QString &friendlyName, bool venderType = false);
    Q_INVOKABLE bool overwritePreset(const QString &fullFilePath, int presetType, int blockNum = 0);
    Q_INVOKABLE bool createPreset(int type, int dirType, int customType, const QString &commFriend, bool venderType);
    Q_INVOKABLE bool saveButtonPreset(const QString &fullFilePath, const QString &friendlyName, int presetType = 0,
                                      int blockNum = 0, bool venderType = false, bool bNew = false);
    Q_INVOKABLE bool saveCustomPreset(int type, int dirType = 0, int customType = 0, const QString &commFriend = {},
                                      bool venderType = false);
    Q_INVOKABLE bool copyFileToFolder(const QVariant &fullpath, const QString &presetPath, int dirType,
                                      bool copyType = false);
    Q_INVOKABLE bool copyFile(const QString &fullpath, const QString &newPath, bool copyType = false,
                              bool newPresetType = false, const QString &venderPath = {});
    Q_INVOKABLE bool exportFiles(const QStringList &orgList, const QStringList &flList, bool gameExport);
    Q_INVOKABLE bool exportFile(const QString &fullpath, const QString &newPath);
    Q_INVOKABLE bool deleteFile(const QString &fullpath);
    Q_INVOKABLE bool renameFile(const QString &fullpath, const QString &uuid);
    Q_INVOKABLE QString createNewFilename(const QString &filePath) const;
    Q_INVOKABLE QString createExportFilename(const QString &srcPath, const QString &filePath) const;
    Q_INVOKABLE QString createVenderNewFilename(const QString &filePath, const QString &presetPath) const;
    Q_INVOKABLE QString fileName(const QString &filePath) const;
    Q_INVOKABLE QString pass(const QVariant &dstPath) const;
    Q_INVOKABLE QString presetPass(bool dirType, const QString &presetPath) const;
    Q_INVOKABLE QString friendlyName(const QString &fullpath) const;
    Q_INVOKABLE QString uuid(const QString &fullpath) const;
    Q_INVOKABLE bool isCopyPresetData(const QString &fullpath) const;
    Q_INVOKABLE bool isEffectPreset(const QVariant &fullpath, int effectType) const;
    Q_INVOKABLE void setSkip(bool skip);
    Q_INVOKABLE void waitApp();
    Q_INVOKABLE void wakeApp();
    Q_INVOKABLE void lockMutex();
    Q_INVOKABLE void unlockMutex();
    Q_INVOKABLE void setOverWrite(bool overwrite = false);

signals:
    void existGameSignal(const QString &name);
    void existHpSignal(const QString &name);
    void exportErrorGameSignal();
    void exportErrorHpSignal();

private:
    struct Entry
    {
        int type = 0;
        QString key;
        QString path;
        bool hasUuid = false;
        QString uuid;
    };
    using Entries = QList<Entry>;

    /// The presets of a folder, in its listing order; empty for a missing folder.
    static Entries entriesOf(const QString &folder);
    /// isFriend against a listing made once.
    static bool isFriendIn(const Entries &entries, const QString &fullFilePath, QString friendlyName, bool pathCheck);
    /// A category folder below the user (true) or maker tree; empty without that tree.
    QString categoryFolder(bool user, const QString &category) const;
    /// Where a saving operation writes for its dirType.
    QString savingFolder(int dirType, const QString &category) const;
    /// Emits a question or an error and waits for the answer; false when the answer cannot come.
    bool ask(const std::function<void()> &emitQuestion);
    /// Stops every wait: the application is ending.
    void cancelWaits();

    Roots m_roots;
    QWaitCondition m_condition;
    QMutex m_mutex;
    quint64 m_wakeGeneration = 0; // guarded by m_mutex
    std::atomic<bool> m_overwrite{false};
    std::atomic<bool> m_skip{false};
    std::atomic<bool> m_quitting{false};
};
