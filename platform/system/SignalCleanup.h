#pragma once
// A file or a folder of the program's own while it works (a file being
// saved, the private runtime folder) that must not outlive the program when
// SIGTERM, SIGINT or SIGHUP ends it. The handler removes what is registered
// and then lets the signal end the program as it does by default, so that
// the exit status still tells the signal. A signal the program was started
// to ignore (nohup) stays ignored.

#include <QByteArray>

class SignalCleanup
{
public:
    enum Kind { File, Folder };

    // Removes `Path` (a file, or an empty folder; the name as the system
    // takes it) when one of the signals ends the program, for as long as
    // this object lives.
    SignalCleanup(const QByteArray& Path, Kind What);
    ~SignalCleanup();
    SignalCleanup(const SignalCleanup&) = delete;
    // Removes everything registered and ends the program with `Status` at
    // once, without unwinding: for a failure inside a library that does not
    // return to the program.
    [[noreturn]] static void RemoveAllAndExit(int Status);
    SignalCleanup& operator=(const SignalCleanup&) = delete;

private:
    int slot_ = -1;
};
