#pragma once
// The program's error reports caught by a test: a message box would block it.

#include "ErrorReport.h"

#include <QStringList>

// Collects each error report in `reports`, emptied first, instead of showing
// it; returns the reporter it replaced.
TErrorReporter CaptureErrorReports(QStringList& reports);
