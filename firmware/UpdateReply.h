#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

/// A reply of the unit to the update transport, as the receive thread reads it.
struct UpdateReply
{
    /// The reply type: the command it answers (1 versions, 2 start, 4 status, 5 area header,
    /// 6 sector start, 7 block, 8 sector received, 9 sector write, 10 area end, 12 all headers,
    /// 13 and 14 the DICE sector steps).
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
    QByteArray text;  ///< reply 4
    quint8 value = 0; ///< reply 5
    /// Reply 1: the unit's (name, value) records.
    QList<QPair<QString, QString>> versions;

    /// Reads one whole system-exclusive message; nothing for messages that are no reply.
    static std::optional<UpdateReply> parse(const QByteArray &message);
};
