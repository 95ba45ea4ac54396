#pragma once
// Whether the program can still take some memory. Under a limit of its
// address space (ulimit -v) an allocation fails before the machine's memory
// runs out, and not every library survives that: fontconfig and Qt's PDF
// engine crash where one of theirs fails. Work that leads into them is
// begun only where the room it takes is there.

#include <QtGlobal>

// Whether `Bytes` more of address space can be had now; takes none of it.
bool AddressSpaceLeft(qint64 Bytes);
