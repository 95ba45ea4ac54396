#pragma once
// The print service asked for its printers through libcups, on a connection
// of our own: libcups's shared one waits a minute for each answer and cannot
// be given up, and the answer tells apart what a technician does next.

#include <QString>

#include <atomic>
#include <chrono>

enum class PrintServiceState {
    Printers,     // it answers with printers
    NoPrinters,   // it answers, and has no printer set up
    NotRunning,   // nothing listens where the print service should be
    NotAnswering, // something is there, but no answer came in time
};

struct PrintServiceAnswer {
    PrintServiceState state = PrintServiceState::NotAnswering;
    QString server; // where the service was asked: its socket, or its host and port
};

// Where the system has the print service (CUPS_SERVER, client.conf, the local
// socket): its socket, or its host and port. libcups keeps these settings per
// thread, read once: a new thread reads them as they are now.
QString PrintServiceServer();

// Asks the print service at PrintServiceServer() for its printers; gives up
// waiting for it at `deadline`, or soon after `abandoned` is set. It blocks (a
// host's name is looked up without a limit): call it off the window's thread.
PrintServiceAnswer AskForPrinters(std::chrono::steady_clock::time_point deadline, const std::atomic<bool>& abandoned);
