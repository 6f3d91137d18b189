#pragma once

#include "IntervalThread.h"
#include "UpdateReply.h"

#include "BridgeObserver.h"
#include "protocol/SysEx.h"

#include <QByteArray>
#include <QList>

#include <functional>

/// "Receive": splits what the port delivers into messages, reads the replies among them and
/// hands each to the transport.
class ReceiveThread final : public IntervalThread
{
public:
    static constexpr int kPeriodMs = 50;
    using Sink = std::function<void(const UpdateReply &)>;

    /// `sink` runs on this thread.
    explicit ReceiveThread(Sink sink);
    ~ReceiveThread() override;

    /// The observer to attach to the port.
    px::driver::IUsbBulkPortObserver *observer() { return &m_observer; }
    /// Bytes as the port delivered them (from the service's thread).
    void feed(const std::uint8_t *data, std::size_t length);
    /// Drops a half-received message and whatever waits, as a new connection starts.
    void reset();

private:
    void work() override;

    Sink m_sink;
    px::protocol::SysEx::Splitter m_splitter;
    std::vector<px::protocol::SysEx::Bytes> m_messages;
    BridgeObserver<px::driver::IUsbBulkPortObserver> m_observer;
};
