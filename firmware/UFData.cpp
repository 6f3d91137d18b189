/*
 * Empties the list and nulls the pointer after deleting, so clear() can be repeated.
 */
#include "UFData.h"

#include "UFAreaData.h"
#include "UFCommon.h"

void UFData::clear()
{
    qDeleteAll(m_areas);
    m_areas.clear();
    delete m_common;
    m_common = nullptr;
}
