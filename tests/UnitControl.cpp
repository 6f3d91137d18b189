#include "UnitControl.h"

#include "VirtualUnitProcess.h"

#include <QJsonArray>

UnitControl::UnitControl(VirtualUnitProcess &unit, QObject *parent) : QObject(parent), m_unit(unit) {}

int UnitControl::current(const QString &tag, int sub)
{
    const QJsonValue value = m_unit.state().value(QStringLiteral("current")).toObject().value(tag);
    if (value.isArray())
        return value.toArray().at(sub).toInt();
    return sub == 0 ? value.toInt() : 0;
}

bool UnitControl::command(const QVariantMap &command)
{
    return m_unit.command(QJsonObject::fromVariantMap(command)).value(QStringLiteral("ok")).toBool();
}
