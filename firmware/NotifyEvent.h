#pragma once

#include "UpdateReply.h"

#include <QEvent>

/// Carries a reply from the receive thread to the transport's thread.
class NotifyEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(1000);

    explicit NotifyEvent(const UpdateReply &reply) : QEvent(kType), m_reply(reply) {}
    const UpdateReply &reply() const { return m_reply; }

private:
    UpdateReply m_reply;
};
