/*
 * Runs a program, blocks until it ends or its time is up, and gathers exit code and output in one
 * value; the other helper ties a child's life to the test's.
 */
#include "Commands.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

Command RunCommand(const QString& program, const QStringList& arguments, const CommandSetting& setting)
{
    QProcess process;
    if (setting.environment)
        process.setProcessEnvironment(*setting.environment);
    if (setting.mergedOutput)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(setting.timeoutMs);
    Command command;
    command.bytes = process.readAllStandardOutput();
    command.out = QString::fromLocal8Bit(command.bytes);
    command.err = QString::fromLocal8Bit(process.readAllStandardError());
    // A failed start lands here too, as waitForFinished() then returns false.
    if (!ended)
        (setting.mergedOutput ? command.out : command.err) += program + " did not finish: " + process.errorString();
    else if (process.exitStatus() == QProcess::NormalExit)
        command.status = process.exitCode();
    return command;
}

void DieWithTheTest(QProcess& process)
{
    // Runs in the child between fork and exec, so it must be set before start().
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}
