#pragma once

#include <QList>
#include <QObject>

class UFAreaData;
class UFCommon;

/// The contents of an update file: its common part and its areas in file order.
class UFData : public QObject
{
    Q_OBJECT

public:
    explicit UFData(QObject *parent = nullptr) : QObject(parent) {}

    UFCommon *common() const { return m_common; }
    void setCommon(UFCommon *common) { m_common = common; }
    const QList<UFAreaData *> &areas() const { return m_areas; }
    void addArea(UFAreaData *area) { m_areas.append(area); }
    /// Deletes the common part, the areas and their sectors.
    void clear();

private:
    UFCommon *m_common = nullptr;
    QList<UFAreaData *> m_areas;
};
