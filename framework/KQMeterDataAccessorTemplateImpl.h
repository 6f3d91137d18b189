/*
 * Answers every query with a constant: current() gives the integer 0 whatever expression type is
 * requested, and dataChanged is never emitted here.
 */
#pragma once

#include "KQMeterDataAccessorAbstractImpl.h"

/// The placeholder meter: always silent.
class KQMeterDataAccessorTemplateImpl : public KQMeterDataAccessorAbstractImpl
{
    Q_OBJECT

public:
    using KQMeterDataAccessorAbstractImpl::KQMeterDataAccessorAbstractImpl;

    QVariant current(int) const override { return 0; }
    bool peak() const override { return false; }
    bool over() const override { return false; }
};
