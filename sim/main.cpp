// pxsim: a virtual PX01 or PX02 on the virtual bus (docs/pxsim.md).
//
//   pxsim --model PX01|PX02 [--edition 0|1|2] [--serial S] [--socket-dir D] [--state-file F]
//         [--firmware boot=V1.00,main=V1.50.7,dice=V1.00]
//   pxsim ctl [--socket-dir D] UNIT [COMMAND-JSON ...]

#include "ControlChannel.h"
#include "StateFile.h"
#include "UnitServer.h"
#include "VirtualUnit.h"

#include "bulk/VirtualBus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

using namespace px;

namespace {

// The handler writes to end 1 and the event loop reads from end 0. Global, because a signal
// handler is passed nothing but the signal number.
int signalPipe[2] = {-1, -1};

// A signal may interrupt any code, so only async-signal-safe calls such as write() are allowed
// here. Qt calls are not, which is why the handler just sends a byte to wake the event loop.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop, so that the unit leaves the bus tidily.
void quitOnSignals(QCoreApplication &app)
{
    // Without the socket pair no handlers are installed, and the signals keep their default effect
    // of ending the process at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        // Takes the byte out, as the notifier would otherwise fire again for it. This runs in the
        // event loop, where quitting is allowed.
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        app.quit();
    });
    // Installed last, so that the pair and its notifier are ready for the first signal.
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

// "boot=V1.00,main=V1.50.6,dice=V1.00" as the unit's version list: 16-character records of an
// 8-character part name and an 8-character version, blank-padded.
QByteArray firmwareList(const QString &text, QString *error)
{
    // The length limits matter: leftJustified() pads short texts but does not cut long ones, so a
    // longer name or version would shift every record after it. The version may hold any printable
    // ASCII character except a blank; a comma already ends the entry.
    static const QRegularExpression part(QStringLiteral("^([A-Za-z]{1,8})=([!-~]{1,8})$"));
    QByteArray list;
    for (const QString &entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto match = part.match(entry.trimmed());
        if (!match.hasMatch()) {
            *error = QStringLiteral("not a firmware part: %1").arg(entry);
            // One bad entry rejects the whole text, including the parts already read.
            return {};
        }
        // "boot=V1.00" becomes "BOOT", four blanks, "V1.00" and three blanks. Only the name is put
        // in capitals.
        list += match.captured(1).toUpper().toLatin1().leftJustified(8, ' ');
        list += match.captured(2).toLatin1().leftJustified(8, ' ');
    }
    return list;
}

// Sends one command at a time and prints its reply before the next. Returns 0 when all were
// accepted, 1 when the connection or any command failed, and 2 when no unit was named.
int control(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sends control commands (JSON lines) to a virtual unit."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("socket-dir"), QStringLiteral("The virtual bus folder."), QStringLiteral("folder"),
                      driver::VirtualBus::defaultFolder()});
    parser.addPositionalArgument(QStringLiteral("unit"), QStringLiteral("The unit, for example PX01-0001."));
    parser.addPositionalArgument(QStringLiteral("commands"), QStringLiteral("JSON commands; stdin when none."));
    // Ends the program itself on --help or an unknown option.
    parser.process(arguments);
    QTextStream err(stderr), out(stdout);
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        err << "pxsim ctl: which unit?\n";
        return 2;
    }
    QLocalSocket socket;
    // The running unit builds the same path from its name and the suffix; the two must stay alike.
    socket.connectToServer(QDir(parser.value(QStringLiteral("socket-dir")))
                               .filePath(positional.first() + QLatin1String(driver::VirtualBus::kControlSuffix)));
    if (!socket.waitForConnected(5000)) {
        err << "pxsim ctl: " << socket.errorString() << "\n";
        return 1;
    }
    QStringList commands = positional.mid(1);
    // Standard input is read to its end before the first command is sent, so commands typed by
    // hand are answered only once the input is closed.
    if (commands.isEmpty()) {
        QTextStream in(stdin);
        while (!in.atEnd())
            commands << in.readLine();
    }
    int status = 0;
    for (const QString &command : std::as_const(commands)) {
        if (command.trimmed().isEmpty())
            continue;
        socket.write(command.toUtf8() + '\n');
        // A reply may come in pieces, so this waits until a whole line is there. The ten seconds
        // start afresh with each piece.
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead(10000)) {
                err << "pxsim ctl: no answer\n";
                return 1;
            }
        }
        const QByteArray reply = socket.readLine();
        out << reply;
        // A plain text search that needs the compact form: a blank after the colon would count as
        // a failure. A refused command changes the exit code but does not stop the ones after it.
        if (!reply.contains("\"ok\":true"))
            status = 1;
    }
    return status;
}

} // namespace

// Returns 2 for bad arguments, 1 when the unit cannot open its sockets, and otherwise the result
// of the event loop.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pxsim"));
    const QStringList arguments = QCoreApplication::arguments();
    // Recognised only as the first argument. It is then removed, which leaves the program name in
    // front, where the parser expects it.
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("ctl")) {
        QStringList rest = arguments;
        rest.removeAt(1);
        return control(rest);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A virtual PX01 or PX02 mixer on the virtual bus."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("model"), QStringLiteral("PX01 or PX02."), QStringLiteral("model")});
    parser.addOption({QStringLiteral("edition"), QStringLiteral("0 standard, 1 or 2 licensed."), QStringLiteral("n"),
                      QStringLiteral("0")});
    parser.addOption({QStringLiteral("serial"), QStringLiteral("Serial number (letters and digits)."),
                      QStringLiteral("serial"), QStringLiteral("0001")});
    parser.addOption({QStringLiteral("socket-dir"), QStringLiteral("The virtual bus folder."), QStringLiteral("folder"),
                      driver::VirtualBus::defaultFolder()});
    parser.addOption({QStringLiteral("state-file"), QStringLiteral("Keeps the stored settings across restarts."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("firmware"), QStringLiteral("Firmware versions of the parts."),
                      QStringLiteral("list"), QStringLiteral("boot=V1.00,main=V1.50.7,dice=V1.00")});
    parser.addOption({QStringLiteral("restart-ms"), QStringLiteral("How long a restart keeps the unit off the bus."),
                      QStringLiteral("ms"), QStringLiteral("300")});
    parser.process(app);

    QTextStream err(stderr);
    sim::UnitOptions options;
    const QString model = parser.value(QStringLiteral("model")).toUpper();
    if (model == QLatin1String("PX01"))
        options.model = protocol::Model::PX01;
    else if (model == QLatin1String("PX02"))
        options.model = protocol::Model::PX02;
    else {
        err << "pxsim: --model PX01 or PX02\n";
        return 2;
    }
    bool numeric = false;
    options.edition = parser.value(QStringLiteral("edition")).toInt(&numeric);
    // The flag is needed because toInt() gives 0 for text that is no number, and 0 is a valid
    // edition.
    if (!numeric || options.edition < 0 || options.edition > 2) {
        err << "pxsim: --edition 0, 1 or 2\n";
        return 2;
    }
    options.serial = parser.value(QStringLiteral("serial"));
    // The serial becomes part of the unit's name and so of its socket file names; letters and
    // digits keep path separators out.
    if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9]{1,16}$")).match(options.serial).hasMatch()) {
        err << "pxsim: the serial is 1 to 16 letters and digits\n";
        return 2;
    }
    QString error;
    options.firmware = firmwareList(parser.value(QStringLiteral("firmware")), &error);
    // Each accepted part adds 16 characters, so an empty list means that none was usable.
    if (options.firmware.isEmpty()) {
        err << "pxsim: " << error << "\n";
        return 2;
    }

    // Declared before the server and the control channel, which are handed a reference to it, so
    // it is destroyed after them.
    sim::VirtualUnit unit(options);
    const sim::StateFile state(parser.value(QStringLiteral("state-file")));
    // Without a state file nothing is loaded or saved, and the stored settings last as long as the
    // process.
    if (!state.path().isEmpty()) {
        QString warning;
        const QByteArray stored = state.load(options.model, &warning);
        if (!warning.isEmpty())
            err << "pxsim: " << warning << "\n";
        // Restored before storedChanged is connected, so that loading does not itself cause a
        // save, and before the unit joins the bus.
        if (!stored.isEmpty() && !unit.restoreStored(stored))
            err << "pxsim: " << state.path() << " is damaged; starting from the defaults\n";
        // Written a moment after the last change, not on every one.
        auto *saveTimer = new QTimer(&app);
        saveTimer->setSingleShot(true);
        saveTimer->setInterval(100);
        const auto save = [&unit, state, options] {
            QString saveError;
            if (!state.save(options.model, unit.storedBlock(), &saveError))
                QTextStream(stderr) << "pxsim: " << saveError << "\n";
        };
        // Each change starts the 100 ms again: changes at 0, 40 and 80 ms lead to one save at 180
        // ms.
        QObject::connect(&unit, &sim::VirtualUnit::storedChanged, saveTimer, qOverload<>(&QTimer::start));
        QObject::connect(saveTimer, &QTimer::timeout, &app, save);
        // A timer still running means a change not yet written. It could not fire once the event
        // loop has ended, so the save is made here.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [saveTimer, save] {
            if (saveTimer->isActive())
                save();
        });
    }

    const QString folder = parser.value(QStringLiteral("socket-dir"));
    sim::UnitServer server(unit, folder);
    const int restartMs = parser.value(QStringLiteral("restart-ms")).toInt(&numeric);
    if (!numeric || restartMs < 0 || restartMs > 60000) {
        err << "pxsim: --restart-ms 0 to 60000\n";
        return 2;
    }
    server.setRestartMs(restartMs);
    sim::ControlChannel control(unit, server,
                                QDir(folder).filePath(unit.unitName() + QLatin1String(driver::VirtualBus::kControlSuffix)));
    // Queued, so that the code which raised the signal finishes before the application is told to
    // quit.
    QObject::connect(&control, &sim::ControlChannel::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!server.plug(&error) || !control.listen(&error)) {
        err << "pxsim: " << error << "\n";
        return 1;
    }
    quitOnSignals(app);
    // Printed once both sockets are open, so a program that started this one can wait for the line
    // and then connect. Qt::endl flushes it, which matters when the output is a pipe.
    QTextStream(stdout) << unit.unitName() << " on " << server.socketPath() << Qt::endl;
    const int result = app.exec();
    // Reached after the event loop has ended, and with it the last save through aboutToQuit.
    server.unplug();
    // Deletes the control socket's file, so the path must match the one given to the control
    // channel above.
    QLocalServer::removeServer(QDir(folder).filePath(unit.unitName() + QLatin1String(driver::VirtualBus::kControlSuffix)));
    return result;
}
