#pragma once
// The memory the program may take, where the user limited its address space
// (ulimit -v). Short of it, the program does not start and fail half-way:
// fontconfig, Qt and libjpeg then fail wherever an allocation is refused,
// with an abort, a crash, a window that stays black or shows its texts in a
// symbol font, or, run as root, a font cache rewritten without the fonts it
// could not open.

#include <QString>

#include <optional>

// Fits the program into a limited address space: its threads then share one
// malloc arena (each thread's own would reserve 64 MiB of the space as the
// thread first allocates). Returns the line to say when what is left is
// still too little for the window or a jumper plan; none when it is enough
// or the space is not limited. `Program` as the program was started.
std::optional<QString> FitAddressSpace(const QString& Program);
