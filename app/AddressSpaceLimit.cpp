#include "AddressSpaceLimit.h"

#include "AddressSpace.h"
#include "Languages.h"

#include <QCoreApplication>

#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;
// What the program needs beyond what it has taken when it starts (its
// libraries, about 80 MiB), with a margin: the window with its threads, fonts and
// photograph, and a jumper plan written without a window, each failed with
// 40 MiB left and ran with 50 (the plan's PDF page at 300 dpi and the
// window's fonts take the most).
constexpr qint64 NeededMiB = 80;

} // namespace

std::optional<QString> FitAddressSpace(const QString& Program)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    mallopt(M_ARENA_MAX, 1);
    if (AddressSpaceLeft(NeededMiB * MiB))
        return std::nullopt;
    return Program + ": "
           + TranslatedEarly("AddressSpaceLimit",
                             QT_TRANSLATE_NOOP("AddressSpaceLimit", "not enough memory: the limit on the program's "
                                                                    "address space (ulimit -v %1) leaves it less than "
                                                                    "the %2 MiB it needs."))
                 .arg(qint64(limit.rlim_cur) / 1024)
                 .arg(NeededMiB);
}
