#pragma once
// Commands a test runs to their end: the program under test from its command
// line, and the tools that read what it wrote or set the machine up.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

class QProcess;

// How a command is run: how long it may take, in which environment (the test
// process's when none) and whether its standard error comes in its standard
// output, in the order the two were written.
struct CommandSetting {
    int timeoutMs = 60000;
    std::optional<QProcessEnvironment> environment = std::nullopt;
    bool mergedOutput = false;
};

// How a command ended and what it wrote. A command that did not end in time
// (or did not start) says why at the end of its standard error, which is
// `out` where the two are merged.
struct Command {
    int status = -1; // the exit code; -1 when it crashed or did not end
    QString out;
    QString err;
    QByteArray bytes; // `out` as written, for a picture
};

Command RunCommand(const QString& program, const QStringList& arguments, const CommandSetting& setting = {});

// Should the test process die, `process`, started afterwards, goes with it.
void DieWithTheTest(QProcess& process);
