#pragma once
// The window system the program shows its windows on, opened as the
// application object is made. Qt ends a program whose display it cannot open
// with an abort and the advice to reinstall it; this program says in one line
// which display it tried and how to get one, and ends with status 1.

#include "ErrorReport.h"

#include <memory>

// The program's application object on its window system. Without one to be
// had, the reason goes to standard error and the program ends with status 1;
// Qt's own messages about it are held back, and those of a start that
// succeeds are passed on as they came.
std::unique_ptr<ReportingApplication> StartWindowSystem(int& argc, char** argv);

// The line said when the display `Display` (empty: none named) cannot be
// opened, in the language of `Languages`; `Program` as the program was started.
QString NoDisplayMessage(const QString& Program, const QString& Display, const QStringList& Languages);
