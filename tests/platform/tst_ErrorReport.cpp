/*
 * Checks that exceptions thrown by handlers end up as reported texts while the program keeps
 * running. They come from Qt event handlers under ReportingApplication or from functions passed to
 * RunReported(). init() directs the reports into a list for each test and cleanup() removes that
 * reporter; the message box test removes it itself to get the default display.
 */
#include "ErrorCapture.h"
#include "ErrorReport.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// A widget whose timer and custom-event handlers fail the way a faulty
// handler would, and whose key handler works.
class FailingWidget : public QWidget
{
public:
    int keys = 0;

protected:
    void timerEvent(QTimerEvent* event) override
    {
        // A zero timer fires again and again; stopped before the throw, it adds just one report.
        killTimer(event->timerId());
        throw std::runtime_error("The jumper is gone");
    }
    // An int carries no text, so the report must fall back on the general message.
    void customEvent(QEvent*) override { throw 42; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

} // namespace

class ErrorReportTest : public QObject
{
    Q_OBJECT

    QStringList reports;

private slots:
    void init() { CaptureErrorReports(reports); }

    void cleanup() { SetErrorReporter({}); }

    void exceptionsFromEventHandlersAreReportedAndTheProgramGoesOn()
    {
        FailingWidget widget;
        widget.resize(100, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));

        widget.startTimer(0);
        QTRY_COMPARE(reports, QStringList({"The jumper is gone"}));
        QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
        QTRY_COMPARE(reports, QStringList({"The jumper is gone", "An unknown error occurred."}));

        // Ordinary events must still reach the widget after two handlers have thrown.
        QTest::keyClick(&widget, Qt::Key_A);
        QCOMPARE(widget.keys, 1);
        QVERIFY(widget.isVisible());
    }

    void handlersRunOutsideEventsAreReportedToo()
    {
        bool after = false;
        RunReported([] { throw std::runtime_error("Selector out of range"); });
        RunReported([&] { after = true; });
        QVERIFY(after);
        QTRY_COMPARE(reports, QStringList({"Selector out of range"}));
    }

    void theProgramShowsAMessageBoxWithTheText()
    {
        SetErrorReporter({});
        QString shown;
        // The box waits for an answer, so a timer polls for it, notes its text and accepts it.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        closer.start(10);
        RunReported([] { throw std::runtime_error("JPEG error #53"); });
        QTRY_COMPARE(shown, QString("JPEG error #53"));
    }
};

int main(int argc, char* argv[])
{
    // QTEST_MAIN would create a plain QApplication, under which the throwing event handlers would
    // not be reported.
    ReportingApplication application(argc, argv);
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ErrorReport.moc"
