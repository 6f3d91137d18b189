#pragma once

#include <QProcess>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

/// A process that scripts can start with a list of any values as arguments.
class QuickProcess : public QProcess
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit QuickProcess(QObject *parent = nullptr) : QProcess(parent) {}

    /// Starts the program, opened for reading and writing, with each argument in its text form.
    Q_INVOKABLE void start(const QString &program, const QVariantList &arguments);
    Q_INVOKABLE bool startDetached(const QString &program, const QVariantList &arguments);

private:
    static QStringList texts(const QVariantList &arguments);
};

} // namespace QuickToolkit
