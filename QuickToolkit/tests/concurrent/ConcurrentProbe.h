#pragma once

#include <QJSValue>
#include <QObject>
#include <QStringList>

/// Methods of every return type a background call can deliver, and some it cannot.
class ConcurrentProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QList<double> scaled(const QList<double> &values, double factor) const;
    Q_INVOKABLE uint twice(uint value) const { return 2 * value; }
    Q_INVOKABLE int sum(int a, int b) const { return a + b; }
    Q_INVOKABLE bool onWorkerThread() const;
    Q_INVOKABLE ushort narrow(int value) const { return ushort(value); }
    Q_INVOKABLE QString join(const QStringList &parts, const QString &separator) const
    {
        return parts.join(separator);
    }
    Q_INVOKABLE qint64 big() const { return Q_INT64_C(1) << 40; }
    Q_INVOKABLE QObject *self() { return this; }
    Q_INVOKABLE QList<QObject *> selfTwice() { return {this, this}; }
    Q_INVOKABLE int named(QObject *object) const { return object ? 1 : 0; }
    Q_INVOKABLE int seven(int, int, int, int, int, int, int) const { return 7; }

    /// Blocks its worker until openGate(); touches nothing of the object once it has entered.
    Q_INVOKABLE int gate();
    Q_INVOKABLE bool gateEntered() const;
    Q_INVOKABLE void openGate();

    Q_INVOKABLE void nothing() {}
    Q_INVOKABLE QJSValue script() const { return {}; }
    Q_INVOKABLE double real() const { return 1.5; }
};
