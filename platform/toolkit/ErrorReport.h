#pragma once
// The program's standard error report: an exception that escapes an event
// handler is shown to the user in a message box with its text, and the program
// goes on. Exceptions never unwind through Qt's event loop.

#include <QApplication>
#include <QString>

#include <functional>

// Shows an error text to the user. The default shows a message box; tests
// replace it so that nothing blocks.
using TErrorReporter = std::function<void(const QString& text)>;

// Installs `reporter` (or the message box when it is empty); returns the previous one.
TErrorReporter SetErrorReporter(TErrorReporter reporter);

// Reports `text` once the event being handled is done, so that a failure
// inside painting or inside a menu never opens a message box in the middle of it.
void ReportError(const QString& text);

// Runs `handler`; an exception escaping it is reported and goes no further.
// For handlers that Qt calls from a signal, and for the fallible work of mouse
// and key handlers: Qt's delivery of input events keeps objects on the stack
// that an exception unwinding through it would leak.
void RunReported(const std::function<void()>& handler);

// The application object that reports the exceptions escaping event handlers.
class ReportingApplication : public QApplication
{
    Q_OBJECT

public:
    ReportingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
