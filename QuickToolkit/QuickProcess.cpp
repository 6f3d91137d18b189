/*
 * Converts script values to text before handing them to QProcess, for attached and detached starts
 * alike.
 */
#include "QuickProcess.h"

namespace QuickToolkit {

QStringList QuickProcess::texts(const QVariantList &arguments)
{
    QStringList out;
    out.reserve(arguments.size());
    // A value without a text form becomes an empty argument, so later ones keep their positions.
    for (const QVariant &argument : arguments)
        out.append(argument.toString());
    return out;
}

void QuickProcess::start(const QString &program, const QVariantList &arguments)
{
    QProcess::start(program, texts(arguments), QIODevice::ReadWrite);
}

bool QuickProcess::startDetached(const QString &program, const QVariantList &arguments)
{
    setProgram(program);
    setArguments(texts(arguments));
    return QProcess::startDetached();
}

} // namespace QuickToolkit
