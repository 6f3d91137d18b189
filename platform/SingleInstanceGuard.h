#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace px::platform {

/// Keeps one controller running per user session: a lock held for the life of the process, and a
/// local socket on which a later start asks the running one to bring its window forward.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    enum class Result { Acquired, AlreadyRunning, Failed };

    /// Answers a later start's request; returns whether a window was brought forward.
    using ActivationHandler = std::function<bool()>;

    explicit SingleInstanceGuard(const QString &name, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    /// Takes the lock. Needs no application object. A lock left by a process that no longer runs
    /// is taken over.
    Result acquire();

    /// Starts answering later starts; needs the application object and a held lock.
    bool listen(ActivationHandler handler);
    void stopListening();

    /// Asks the running instance to bring its window forward and waits for its answer.
    /// Returns whether it reports a window brought forward. Needs an application object.
    bool requestActivation(int timeoutMs = 3000) const;

    QString lockFilePath() const;
    QString socketPath() const;

private:
    void answer();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    ActivationHandler m_handler;
};

} // namespace px::platform
