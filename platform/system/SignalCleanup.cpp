#include "SignalCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

// The handler may only read what was made beforehand: fixed places, each
// marked ready once its path is whole.
enum SlotState { Free, Filling, Ready };

struct Slot {
    std::atomic<int> state{Free};
    SignalCleanup::Kind kind = SignalCleanup::File;
    char path[PATH_MAX] = {};
};

// A save's temporary file and the runtime folder, with room to spare.
Slot registered[4];

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void RemoveRegistered()
{
    for (Slot& slot : registered) {
        if (slot.state.load() == Ready)
            slot.kind == SignalCleanup::Folder ? ::rmdir(slot.path) : ::unlink(slot.path);
    }
}

void RemoveAndEnd(int Signal)
{
    RemoveRegistered();
    // SA_RESETHAND has put the default action back; the signal, blocked
    // while its handler runs, ends the program as soon as the handler returns.
    ::raise(Signal);
}

void InstallHandlerOnce()
{
    static const bool installed = [] {
        struct sigaction action = {};
        action.sa_handler = RemoveAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (const int signal : EndingSignals)
            sigaddset(&action.sa_mask, signal);
        for (const int signal : EndingSignals) {
            struct sigaction current = {};
            if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
                ::sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

SignalCleanup::SignalCleanup(const QByteArray& Path, Kind What)
{
    InstallHandlerOnce();
    // A path that does not fit could not have been made either.
    if (Path.size() >= PATH_MAX)
        return;
    for (int i = 0; i < int(std::size(registered)); ++i) {
        int expected = Free;
        if (!registered[i].state.compare_exchange_strong(expected, Filling))
            continue;
        registered[i].kind = What;
        std::memcpy(registered[i].path, Path.constData(), Path.size() + 1);
        registered[i].state.store(Ready);
        slot_ = i;
        return;
    }
}

SignalCleanup::~SignalCleanup()
{
    if (slot_ >= 0)
        registered[slot_].state.store(Free);
}

void SignalCleanup::RemoveAllAndExit(int Status)
{
    RemoveRegistered();
    std::_Exit(Status);
}
