#pragma once

#include "KQDeviceAbstractImpl.h"

/// The placeholder device: nothing to tell, nothing to connect to; events come straight back.
class KQDeviceTemplateImpl : public KQDeviceAbstractImpl
{
    Q_OBJECT

public:
    using KQDeviceAbstractImpl::KQDeviceAbstractImpl;

    QString deviceName() const override { return {}; }
    QString modelID() const override { return {}; }
    QString version() const override { return {}; }
    QVariantMap metaData() const override { return {}; }
    int status() const override { return -1; }
    QVariantMap statusOptions() const override { return {}; }
    void setMetaData(const QVariantMap &) override {}
    bool requestConnect(const QVariantMap &) override { return false; }
    bool disconnect() override { return false; }
    /// Answers with a fixed test event and reports that nothing was sent.
    bool sendEvent(int eventID, const QVariantMap &options) override;
};
