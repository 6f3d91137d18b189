#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

/// A reply of the unit to the update transport, as the receive thread reads it.
struct UpdateReply
{
    /// The reply type: the CommandManager::Step it answers.
    int type = 0;
    /// 0 success; 255 stands for a time-out.
    int status = 0;
    quint16 sector = 0;
    quint32 length = 0;
    quint8 checksum = 0;
    quint16 block = 0;
    /// Which of the fields above the reply carried.
    bool hasSector = false;
    bool hasSectorReport = false;
    bool hasBlock = false;
    QByteArray text;  ///< the status reply's
    quint8 value = 0; ///< the area header reply's
    /// The version reply's (name, value) records.
    QList<QPair<QString, QString>> versions;

    /// Reads one whole system-exclusive message; nothing for messages that are no reply.
    static std::optional<UpdateReply> parse(const QByteArray &message);
};
