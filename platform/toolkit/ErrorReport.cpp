/*
 * Turns exceptions that reach the edge of event handling into text and queues that text for a
 * replaceable reporter, which is looked up only when the queued call runs.
 */
#include "ErrorReport.h"

#include <QMessageBox>
#include <QMetaObject>

#include <exception>

namespace {

void ShowMessageBox(const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}

TErrorReporter& Reporter()
{
    static TErrorReporter reporter = ShowMessageBox;
    return reporter;
}

QString CurrentExceptionText()
{
    // Rethrows the exception being handled to learn its type, so this works only while a catch
    // block is active; a bare throw elsewhere terminates the program.
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorReport", "An unknown error occurred.");
    }
}

} // namespace

TErrorReporter SetErrorReporter(TErrorReporter reporter)
{
    TErrorReporter previous = Reporter();
    Reporter() = reporter ? std::move(reporter) : TErrorReporter(ShowMessageBox);
    return previous;
}

void ReportError(const QString& text)
{
    // The lambda holds its own copy of the text, since it runs from the event loop after this call
    // has returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text] { Reporter()(text); }, Qt::QueuedConnection);
}

void RunReported(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        ReportError(CurrentExceptionText());
    }
}

ReportingApplication::ReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool ReportingApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportError(CurrentExceptionText());
        return true;
    }
}
