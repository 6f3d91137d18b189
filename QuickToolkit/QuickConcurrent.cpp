#include "QuickConcurrent.h"

#include <QFutureWatcher>
#include <QJSEngine>
#include <QMetaMethod>
#include <QSequentialIterable>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <array>

namespace QuickToolkit {

namespace {

const QString invokeError = QStringLiteral("Invoke Error");
constexpr int maxParameters = 6;

// What a worker hands back: whether the method ran, and what it returned.
struct Outcome
{
    bool invoked = false;
    QVariant result;
};

bool isDeliverable(QMetaType type)
{
    static const std::array<QMetaType, 9> types = {
        QMetaType::fromType<QList<double>>(), QMetaType::fromType<uint>(),
        QMetaType::fromType<int>(),           QMetaType::fromType<bool>(),
        QMetaType::fromType<ushort>(),        QMetaType::fromType<QString>(),
        QMetaType::fromType<qint64>(),        QMetaType::fromType<QObject *>(),
        QMetaType::fromType<QList<QObject *>>(),
    };
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Script arrays arrive as variant lists; lists of other element types are filled element by element.
bool convertArgument(QVariant &value, QMetaType type)
{
    // A failed convert() leaves the target type's default behind, so try on a copy.
    QVariant direct = value;
    if (direct.convert(type)) {
        value = direct;
        return true;
    }
    if (value.metaType() != QMetaType::fromType<QVariantList>())
        return false;
    QVariant converted(type);
    QSequentialIterable target;
    if (!QMetaType::view(type, converted.data(), QMetaType::fromType<QSequentialIterable>(), &target)
        || !target.metaContainer().canAddValue())
        return false;
    const QMetaType elementType = target.metaContainer().valueMetaType();
    for (QVariant element : value.toList()) {
        if (!element.convert(elementType))
            return false;
        target.addValue(element);
    }
    value = converted;
    return true;
}

// Runs on the worker: converts the arguments to the parameter types and calls the method there.
Outcome invoke(QObject *obj, const QMetaMethod &method, QVariantList args)
{
    Outcome outcome;
    outcome.result = QVariant(method.returnMetaType());
    const int count = method.parameterCount();
    if (count > maxParameters)
        return outcome;
    std::array<QGenericArgument, maxParameters> arguments;
    for (int i = 0; i < count; ++i) {
        const QMetaType type = method.parameterMetaType(i);
        if (!convertArgument(args[i], type))
            return outcome;
        arguments[size_t(i)] = QGenericArgument(type.name(), args[i].constData());
    }
    const QGenericReturnArgument returned(method.returnMetaType().name(), outcome.result.data());
    outcome.invoked = method.invoke(obj, Qt::DirectConnection, returned, arguments[0], arguments[1],
                                    arguments[2], arguments[3], arguments[4], arguments[5]);
    return outcome;
}

} // namespace

void QuickConcurrent::run(QObject *obj, const QString &member, const QVariantList &args,
                          const QJSValue &callback)
{
    // Results and the error text are made by obj's engine; an object that never met one uses the
    // engine of the caller, which owns this singleton.
    QJSEngine *engine = obj ? qjsEngine(obj) : nullptr;
    if (!engine)
        engine = qjsEngine(this);
    const QJSValue call = callback;
    const auto fail = [engine, call] {
        if (engine && call.isCallable())
            call.call({engine->toScriptValue(invokeError)});
    };
    if (!obj)
        return fail();

    const QByteArray signature = QMetaObject::normalizedSignature(member.toUtf8().constData());
    const int index = obj->metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        return fail();
    const QMetaMethod method = obj->metaObject()->method(index);
    if (args.size() < method.parameterCount() || !isDeliverable(method.returnMetaType()))
        return fail();

    auto *watcher = new QFutureWatcher<Outcome>(obj);
    connect(watcher, &QFutureWatcherBase::finished, obj, [watcher, engine, call, fail] {
        watcher->deleteLater();
        const QFuture<Outcome> future = watcher->future();
        // A method that could not be called is reported, as is a call that never started
        // because the pool was gone.
        if (future.isCanceled() || future.resultCount() == 0 || !future.result().invoked)
            return fail();
        if (engine && call.isCallable())
            call.call({QJSValue(QJSValue::NullValue), engine->toScriptValue(future.result().result)});
    });

    QThreadPool *pool = QThreadPool::globalInstance();
    if (!pool) {
        QFutureInterface<Outcome> cancelled;
        cancelled.reportStarted();
        cancelled.cancel();
        cancelled.reportFinished();
        watcher->setFuture(cancelled.future());
        return;
    }
    watcher->setFuture(QtConcurrent::run(pool, invoke, obj, method, args.mid(0, method.parameterCount())));
}

} // namespace QuickToolkit
