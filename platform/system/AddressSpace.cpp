#include "AddressSpace.h"

#include <sys/mman.h>

bool AddressSpaceLeft(qint64 Bytes)
{
    // Mapped without access and without reserving memory, it counts only
    // against the limit of the address space, and is given back at once.
    void* room = ::mmap(nullptr, size_t(Bytes), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, size_t(Bytes));
    return true;
}
