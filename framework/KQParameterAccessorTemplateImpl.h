#pragma once

#include "KQParameterAccessorAbstractImpl.h"

/// The placeholder parameter: one whole number, 0 at first, with no range to keep it in.
class KQParameterAccessorTemplateImpl : public KQParameterAccessorAbstractImpl
{
    Q_OBJECT

public:
    using KQParameterAccessorAbstractImpl::KQParameterAccessorAbstractImpl;

    int channelMax() const override { return 0; }
    QVariant current(int, int) const override { return m_current; }
    QVariant initial(int, int) const override { return 0; }
    QVariant minimum(int, int) const override { return 0; }
    QVariant maximum(int, int) const override { return 0; }
    void setCurrent(int channel, const QVariant &value, int type, bool fineMode) override;
    void incDec(int channel, int incDecCount, bool fineMode) override;

private:
    int m_current = 0;
};
