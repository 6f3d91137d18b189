#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

/// Calls a native method on a worker thread and hands its result to a script callback.
///
/// The callback is error-first: callback("Invoke Error") when the call cannot be made,
/// callback(null, result) when it was made.
class QuickConcurrent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit QuickConcurrent(QObject *parent = nullptr) : QObject(parent) {}

    /// Runs obj's method named by its signature text (for example "f(const QStringList&, bool)")
    /// with the leading elements of args on a thread of the application-wide pool. The callback
    /// runs in obj's thread; it is dropped if obj is destroyed first.
    Q_INVOKABLE void run(QObject *obj, const QString &member, const QVariantList &args,
                         const QJSValue &callback);
};

} // namespace QuickToolkit
