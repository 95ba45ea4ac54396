#include "AddressSpaceLimit.h"

#include "Languages.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;
// What the program needs beyond what it has taken when it starts (its
// libraries), with a margin: the window with its threads, fonts and
// photograph, and a jumper plan written without a window, each failed with
// 40 MiB left and ran with 50 (the plan's PDF page at 300 dpi and the
// window's fonts take the most).
constexpr qint64 NeededMiB = 80;

// The address space the process has taken so far, in bytes; 0 when unknown.
qint64 AddressSpaceTaken()
{
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The first field: the pages of the whole address space.
    return status.readLine().split(' ').value(0).toLongLong() * getpagesize();
}

} // namespace

std::optional<QString> FitAddressSpace(const QString& Program)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    mallopt(M_ARENA_MAX, 1);
    const qint64 left = (qint64(limit.rlim_cur) - AddressSpaceTaken()) / MiB;
    if (left >= NeededMiB)
        return std::nullopt;
    return Program + ": "
           + TranslatedEarly("AddressSpace",
                             QT_TRANSLATE_NOOP("AddressSpace", "not enough memory: the limit on the program's address "
                                                               "space (ulimit -v %1) leaves it %2 MiB, and it needs "
                                                               "%3 MiB."))
                 .arg(qint64(limit.rlim_cur) / 1024)
                 .arg(std::max<qint64>(left, 0))
                 .arg(NeededMiB);
}
