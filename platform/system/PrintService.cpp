#include "PrintService.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// To libcups, no time at all is "wait for ever".
int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::clamp<long long>(left, 1, INT_MAX));
}

struct Waiting {
    Clock::time_point deadline;
    const std::atomic<bool>& abandoned;
    bool gaveUp = false;
};

// libcups asks at each tick of waiting for the service whether to wait on.
int WaitOn(http_t*, void* data)
{
    auto& waiting = *static_cast<Waiting*>(data);
    waiting.gaveUp = waiting.abandoned || Clock::now() >= waiting.deadline;
    return !waiting.gaveUp;
}

// A service that wants a password has answered; libcups's own way would ask
// for one on the terminal the program was started from.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

} // namespace

QString PrintServiceServer()
{
    const QString host = QString::fromLocal8Bit(cupsServer());
    return host.startsWith('/') ? host : QString("%1:%2").arg(host).arg(ippPort());
}

PrintServiceAnswer AskForPrinters(Clock::time_point deadline, const std::atomic<bool>& abandoned)
{
    cupsSetPasswordCB2(NoPassword, nullptr);
    const char* host = cupsServer();
    const int port = ippPort();
    PrintServiceAnswer answer{PrintServiceState::NotRunning, PrintServiceServer()};
    // Made without connecting, so that a connection that fails still says why.
    const std::unique_ptr<http_t, decltype(&httpClose)> http(
        httpConnect2(host, port, nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr), httpClose);
    if (!http)
        return answer; // no such host
    if (httpReconnect2(http.get(), MillisecondsLeft(deadline), nullptr) != 0) {
        // Refused at every address, or no socket there, is no service; a
        // connection neither made nor refused is a service or a network that
        // does not answer.
        if (httpError(http.get()) == ETIMEDOUT)
            answer.state = PrintServiceState::NotAnswering;
        return answer;
    }
    Waiting waiting{deadline, abandoned};
    httpSetTimeout(http.get(), 0.1, WaitOn, &waiting);
    cups_dest_t* destinations = nullptr;
    const int count = cupsGetDests2(http.get(), &destinations);
    cupsFreeDests(count, destinations);
    if (count > 0)
        answer.state = PrintServiceState::Printers;
    else if (waiting.gaveUp || httpError(http.get()) != 0)
        answer.state = PrintServiceState::NotAnswering;
    else
        answer.state = PrintServiceState::NoPrinters;
    return answer;
}
