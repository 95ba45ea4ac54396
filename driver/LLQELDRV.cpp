/*
 * Binds the driver library's entry points at run time, so that a machine without the library can
 * still run the program. LoadDriverLibrary opens it through the platform's own loader, then Bind
 * fills the global function pointers, first GetNumCards and then those that the table lists. The
 * flag behind DriverAvailable is set only when every lookup succeeded, while CardCount depends on
 * its own pointer alone.
 */
#include "LLQELDRV.h"

#include <array>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace LLQELDRV {

TGetNumCards GetNumCards = nullptr;
TDriverEntry QueryCardInfo = nullptr, QueryBARBase = nullptr, WaitForIRQ = nullptr, COSWaitForIRQ = nullptr,
             WDGHandleIRQ = nullptr, AbortRequest = nullptr, CloseCard = nullptr, WDGInit = nullptr,
             WDGSetTimeout = nullptr, WDGSetResetDuration = nullptr, WDGPet = nullptr, WDGReadTemp = nullptr,
             WDGReadStatus = nullptr, WDGStart = nullptr, WDGStop = nullptr, EmergencyReboot = nullptr,
             InPortB = nullptr, OutPortB = nullptr, InPort = nullptr, OutPort = nullptr, InPortL = nullptr,
             OutPortL = nullptr, InPortDWord = nullptr, OutPortDWord = nullptr, RelInPortB = nullptr,
             RelOutPortB = nullptr, RelInPort = nullptr, RelOutPort = nullptr, RelInPortL = nullptr,
             RelOutPortL = nullptr, RelInPortDWord = nullptr, RelOutPortDWord = nullptr;

namespace {

// Stays false after a partial load, even though the pointers that were found are already set.
bool available = false;

struct Entry {
    const char* name;
    // Address of the public pointer itself, so binding through the const table still writes the
    // variable that callers use.
    TDriverEntry* reference;
};

// The lookup order of the entry points. GetNumCards is bound separately, first.
// clang-format off
const std::array<Entry, 32> untypedEntries{{
    {"QueryCardInfo", &QueryCardInfo},     {"QueryBARBase", &QueryBARBase},
    {"WaitForIRQ", &WaitForIRQ},           {"COSWaitForIRQ", &COSWaitForIRQ},
    {"WDGHandleIRQ", &WDGHandleIRQ},       {"AbortRequest", &AbortRequest},
    {"CloseCard", &CloseCard},             {"WDGInit", &WDGInit},
    {"WDGSetTimeout", &WDGSetTimeout},     {"WDGSetResetDuration", &WDGSetResetDuration},
    {"WDGPet", &WDGPet},                   {"WDGReadTemp", &WDGReadTemp},
    {"WDGReadStatus", &WDGReadStatus},     {"WDGStart", &WDGStart},
    {"WDGStop", &WDGStop},                 {"EmergencyReboot", &EmergencyReboot},
    {"InPortB", &InPortB},                 {"OutPortB", &OutPortB},
    {"InPort", &InPort},                   {"OutPort", &OutPort},
    {"InPortL", &InPortL},                 {"OutPortL", &OutPortL},
    {"InPortDWord", &InPortDWord},         {"OutPortDWord", &OutPortDWord},
    {"RelInPortB", &RelInPortB},           {"RelOutPortB", &RelOutPortB},
    {"RelInPort", &RelInPort},             {"RelOutPort", &RelOutPort},
    {"RelInPortL", &RelInPortL},           {"RelOutPortL", &RelOutPortL},
    {"RelInPortDWord", &RelInPortDWord},   {"RelOutPortDWord", &RelOutPortDWord},
}};
// clang-format on

#ifdef _WIN32
using LibraryHandle = HMODULE;
LibraryHandle OpenLibrary()
{
    return LoadLibraryA(DriverFileName);
}
void* Symbol(LibraryHandle library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(library, name));
}
#else
using LibraryHandle = void*;
LibraryHandle OpenLibrary()
{
    // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols from resolving references in libraries loaded afterwards.
    return dlopen(DriverFileName, RTLD_NOW | RTLD_LOCAL);
}
void* Symbol(LibraryHandle library, const char* name)
{
    return dlsym(library, name);
}
#endif

// The pointer type is deduced from the reference, so one body serves both TGetNumCards and
// TDriverEntry. A missing name overwrites the reference with null.
template <typename Function>
bool Bind(LibraryHandle library, const char* name, Function& reference)
{
    reference = reinterpret_cast<Function>(Symbol(library, name));
    return reference != nullptr;
}

} // namespace

void LoadDriverLibrary()
{
    // After a failed or partial load this does not return, so another call tries again from the
    // start.
    if (available)
        return;
    // The handle is deliberately not kept: the library is never released.
    const LibraryHandle library = OpenLibrary();
    if (!library)
        return;
    bool all = Bind(library, "GetNumCards", GetNumCards);
    // Bind must stand left of &&: if WDGPet is missing, the result turns false, yet InPortB is
    // still looked up. Swapped, the first miss would skip every later entry.
    for (const Entry& entry : untypedEntries)
        all = Bind(library, entry.name, *entry.reference) && all;
    available = all;
}

bool DriverAvailable()
{
    return available;
}

std::int32_t CardCount()
{
    // Needs no complete load: with GetNumCards bound and another entry missing, the driver is
    // still asked.
    return GetNumCards ? GetNumCards() : 0;
}

} // namespace LLQELDRV
