/*
 * Routes error reports into a caller's list, which must outlive the reporter.
 */
#include "ErrorCapture.h"

TErrorReporter CaptureErrorReports(QStringList& reports)
{
    reports.clear();
    return SetErrorReporter([&reports](const QString& text) { reports << text; });
}
