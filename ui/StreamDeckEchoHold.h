#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// The Stream Deck's echo key: echo is on while the key is held, and a short tap keeps it on for
/// one hold time after the release, so that it is heard at all. A press held longer than the hold
/// time switches echo off at the release.
class StreamDeckEchoHold : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit StreamDeckEchoHold(QObject *parent = nullptr);

    int interval() const { return m_timer.interval(); }
    void setInterval(int ms);
    bool isRunning() const { return m_timer.isActive(); }

    /// The key went down: the hold time starts (the owner switches echo on).
    Q_INVOKABLE void press();
    /// The key came up. True: switch echo off now. False: a short tap, echo goes off when
    /// `holdEnded` is emitted.
    Q_INVOKABLE bool release();

signals:
    void intervalChanged();
    void runningChanged();
    /// The hold after a short tap is over: echo is to go off.
    void holdEnded();

private:
    void expired();

    QTimer m_timer;
    bool m_restart = false;
};
