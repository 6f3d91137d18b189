/*
 * Reads values from the unit's state, fetched anew for each query, and passes commands on as JSON.
 */
#include "UnitControl.h"

#include "VirtualUnitProcess.h"

#include <QJsonArray>

UnitControl::UnitControl(VirtualUnitProcess &unit, QObject *parent) : QObject(parent), m_unit(unit) {}

int UnitControl::current(const QString &tag, int sub)
{
    return valueIn(QStringLiteral("current"), tag, sub);
}

int UnitControl::stored(const QString &tag, int sub)
{
    return valueIn(QStringLiteral("stored"), tag, sub);
}

int UnitControl::valueIn(const QString &part, const QString &tag, int sub)
{
    const QJsonValue value = m_unit.state().value(part).toObject().value(tag);
    if (value.isArray())
        return value.toArray().at(sub).toInt();
    // A single value exists at sub 0 alone: for 45, sub 0 gives 45 and sub 1 gives 0. A missing
    // tag also gives 0.
    return sub == 0 ? value.toInt() : 0;
}

bool UnitControl::command(const QVariantMap &command)
{
    return m_unit.command(QJsonObject::fromVariantMap(command)).value(QStringLiteral("ok")).toBool();
}
