#pragma once
// Run-time binding of the card maker's driver library "QELDRV.dll".
//
// The program starts and runs without the library. Once loaded it stays
// loaded until the process ends. Only GetNumCards is ever called here; the
// other entry points are bound and offered as untyped references, since
// nothing in this program fixes their signatures.

#include <cstdint>

namespace LLQELDRV {

using TGetNumCards = std::int32_t (*)();
using TDriverEntry = void (*)();

// Null until bound; each holds what the library gives for its name.
extern TGetNumCards GetNumCards;
extern TDriverEntry QueryCardInfo, QueryBARBase, WaitForIRQ, COSWaitForIRQ, WDGHandleIRQ, AbortRequest, CloseCard,
    WDGInit, WDGSetTimeout, WDGSetResetDuration, WDGPet, WDGReadTemp, WDGReadStatus, WDGStart, WDGStop, EmergencyReboot,
    InPortB, OutPortB, InPort, OutPort, InPortL, OutPortL, InPortDWord, OutPortDWord, RelInPortB, RelOutPortB,
    RelInPort, RelOutPort, RelInPortL, RelOutPortL, RelInPortDWord, RelOutPortDWord;

// The file name handed to the system's library search.
inline constexpr const char* DriverFileName = "QELDRV.dll";

// Loads the library and looks up all 33 entry points, in table order, even
// after a miss. Does nothing once every entry point has been bound.
void LoadDriverLibrary();

// True once the library was loaded and all 33 entry points were found.
bool DriverAvailable();

// GetNumCards' answer, or 0 while that entry point is not bound.
std::int32_t CardCount();

} // namespace LLQELDRV
