#pragma once

#include <QEvent>
#include <QObject>

/// The event a driver posts to move work onto the GUI thread.
class MyEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(1001);
    MyEvent() : QEvent(kType) {}
};

/// Handles the events of a driver, on the driver's thread.
class MyEventHandler
{
public:
    virtual void handle(MyEvent *event) = 0;

protected:
    ~MyEventHandler() = default;
};

/// Moves work from the driver package's threads onto the thread the driver lives in (the GUI
/// thread): post() from anywhere, the handler runs there, once per post.
class MyEventDriver : public QObject
{
    Q_OBJECT

public:
    explicit MyEventDriver(MyEventHandler *handler, QObject *parent = nullptr) : QObject(parent), m_handler(handler) {}

    /// Thread-safe.
    void post();

protected:
    void customEvent(QEvent *event) override;

private:
    MyEventHandler *m_handler;
};
