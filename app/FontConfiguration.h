#pragma once

#include <thread>

// Reads the desktop's font configuration on a thread of its own. Reading it
// (dozens of XML files, then the font caches) is the longest single step
// before the first frame, and nothing needs it until the window asks for its
// first font: the application meanwhile connects to the display. Join the
// thread before the first font is asked for; reading it twice is harmless but
// wastes the time won. No thread is returned when none could be started.
std::jthread ReadFontConfigurationAhead();
