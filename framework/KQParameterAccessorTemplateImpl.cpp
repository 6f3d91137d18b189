/*
 * Stores one number for all channels; the channel only labels the change signal, which goes out
 * even when the value stays the same.
 */
#include "KQParameterAccessorTemplateImpl.h"

void KQParameterAccessorTemplateImpl::setCurrent(int channel, const QVariant &value, int, bool)
{
    m_current = value.toInt();
    emit currentChanged(channel);
}

void KQParameterAccessorTemplateImpl::incDec(int channel, int incDecCount, bool fineMode)
{
    setCurrent(channel, m_current + incDecCount, 0, fineMode);
}
