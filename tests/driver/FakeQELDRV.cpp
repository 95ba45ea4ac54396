// A stand-in for the card maker's driver library, built under the real
// library's file name. GetNumCards answers the number in the environment
// variable QELDRV_FAKE_CARDS (0 when unset); every other entry point answers
// its own position in the lookup table. Built with
// FAKE_DRIVER_WITHOUT_RELOUTPORTDWORD it lacks the last entry point.

#include <cstdint>
#include <cstdlib>

#define FAKE_ENTRY(name, number)                                                                                       \
    extern "C" std::int32_t name()                                                                                     \
    {                                                                                                                  \
        return number;                                                                                                 \
    }

extern "C" std::int32_t GetNumCards()
{
    const char* cards = std::getenv("QELDRV_FAKE_CARDS");
    return cards ? std::int32_t(std::strtol(cards, nullptr, 10)) : 0;
}

FAKE_ENTRY(QueryCardInfo, 2)
FAKE_ENTRY(QueryBARBase, 3)
FAKE_ENTRY(WaitForIRQ, 4)
FAKE_ENTRY(COSWaitForIRQ, 5)
FAKE_ENTRY(WDGHandleIRQ, 6)
FAKE_ENTRY(AbortRequest, 7)
FAKE_ENTRY(CloseCard, 8)
FAKE_ENTRY(WDGInit, 9)
FAKE_ENTRY(WDGSetTimeout, 10)
FAKE_ENTRY(WDGSetResetDuration, 11)
FAKE_ENTRY(WDGPet, 12)
FAKE_ENTRY(WDGReadTemp, 13)
FAKE_ENTRY(WDGReadStatus, 14)
FAKE_ENTRY(WDGStart, 15)
FAKE_ENTRY(WDGStop, 16)
FAKE_ENTRY(EmergencyReboot, 17)
FAKE_ENTRY(InPortB, 18)
FAKE_ENTRY(OutPortB, 19)
FAKE_ENTRY(InPort, 20)
FAKE_ENTRY(OutPort, 21)
FAKE_ENTRY(InPortL, 22)
FAKE_ENTRY(OutPortL, 23)
FAKE_ENTRY(InPortDWord, 24)
FAKE_ENTRY(OutPortDWord, 25)
FAKE_ENTRY(RelInPortB, 26)
FAKE_ENTRY(RelOutPortB, 27)
FAKE_ENTRY(RelInPort, 28)
FAKE_ENTRY(RelOutPort, 29)
FAKE_ENTRY(RelInPortL, 30)
FAKE_ENTRY(RelOutPortL, 31)
FAKE_ENTRY(RelInPortDWord, 32)
#ifndef FAKE_DRIVER_WITHOUT_RELOUTPORTDWORD
FAKE_ENTRY(RelOutPortDWord, 33)
#endif
