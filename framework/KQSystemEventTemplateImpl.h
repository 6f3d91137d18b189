#pragma once

#include "KQSystemEventAbstractImpl.h"

/// The placeholder event source: no mode, and a fixed sequence of test signals for every event.
class KQSystemEventTemplateImpl : public KQSystemEventAbstractImpl
{
    Q_OBJECT

public:
    int status() const override { return -1; }
    bool sendEvent(int eventID, const QVariantMap &options) override;
};
