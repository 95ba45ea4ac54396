#pragma once
// The jumper plan written from the command line (--plan), for support staff
// and scripts: the main window is built but never shown, on Qt's offscreen
// platform, so no display server is needed.

#include "CommandLine.h"

// Chooses the requested settings, writes the plan and returns the program's
// exit status: 0 when written, 1 when the file could not be written, 2 for
// an unknown group, setting or file type (the valid ones are listed on
// standard error) or a group chosen twice.
int WritePlanFromCommandLine(const TPlanRequest& Request, int argc, char* argv[]);
