// Printing the plan never holds the window: Ctrl+P asks the print service for
// its printers off the window's thread. Against a print server that takes the
// connection and never answers, or never takes it, a dialog modal for the
// main window shows the search and where it looks, while the window repaints;
// Escape, its Cancel button or its close box end the search at once and the
// File menu opens; waited out, the question names the server. Nothing
// listening where the print service should be, and a real print service
// without printers, each say so without any dialog first, and every question
// still saves the plan as a PDF. The main window going while a search hangs
// leaves the search to end on its own.

#include "MainFormFixture.h"
#include "Paints.h"
#include "PrintServer.h"
#include "TBoardImage.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket listening on a port of 127.0.0.1 that the system chooses, which
// queues `backlog` connections that it has not taken yet.
int Listen(sockaddr_in& address, int backlog = 8)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, backlog) != 0
        || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        qFatal("no listening socket on 127.0.0.1: %s", strerror(errno));
    return fd;
}

QString Address(const sockaddr_in& address)
{
    return QString("127.0.0.1:%1").arg(ntohs(address.sin_port));
}

// A print server on 127.0.0.1 that takes every connection and never answers,
// as a server behind a network that loses its answers does; it keeps the
// connections it took, to tell when the program has let go of them.
class SilentServer
{
public:
    SilentServer()
        : listening_(Listen(address_))
        , incoming_(listening_, QSocketNotifier::Read)
    {
        QObject::connect(&incoming_, &QSocketNotifier::activated, [this] {
            const int connection = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection >= 0)
                taken_ << connection;
        });
    }
    ~SilentServer()
    {
        for (int connection : taken_)
            close(connection);
        close(listening_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    QString Address() const { return ::Address(address_); }
    int Taken() const { return taken_.size(); }
    // The connections the program still holds: those it has not closed.
    // What it sent on them is read and dropped, to come to their end.
    int Held() const
    {
        return std::count_if(taken_.begin(), taken_.end(), [](int connection) {
            char buffer[4096];
            ssize_t got;
            while ((got = recv(connection, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) { }
            return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        });
    }

private:
    sockaddr_in address_;
    int listening_;
    QSocketNotifier incoming_;
    QList<int> taken_;
};

// A print server on 127.0.0.1 whose queue of connections is full: a new
// connection is neither taken nor refused, as on a network that drops the
// packets.
class FullServer
{
public:
    FullServer()
        : listening_(Listen(address_, 0))
    {
        for (int& waiting : waiting_) {
            waiting = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(waiting, reinterpret_cast<const sockaddr*>(&address_), sizeof address_);
        }
    }
    ~FullServer()
    {
        for (int waiting : waiting_)
            close(waiting);
        close(listening_);
    }
    FullServer(const FullServer&) = delete;
    FullServer& operator=(const FullServer&) = delete;

    QString Address() const { return ::Address(address_); }

private:
    sockaddr_in address_;
    int listening_;
    std::array<int, 3> waiting_;
};

// 127.0.0.1 at a port where nothing listens: one that was free a moment ago.
QString NothingListening()
{
    sockaddr_in address;
    close(Listen(address));
    return Address(address);
}

// What the user meets after Ctrl+P, answered as a technician who would rather
// have the PDF: whether the "looking" dialog ever showed, the question's text,
// and Yes to it, with `FileName` given to the file dialog that follows.
class Answerer : public QObject
{
public:
    explicit Answerer(const QString& FileName)
    {
        qApp->installEventFilter(this);
        timer_.callOnTimeout([this, FileName] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == answered_)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                answered_ = modal;
                if (question.isEmpty())
                    question = box->text();
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                yes ? yes->click() : box->accept();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                answered_ = modal;
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(FileName);
                QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::accept, Qt::QueuedConnection);
            }
        });
        timer_.start(10);
    }

    bool lookingShown = false;
    QString question;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched))
            lookingShown = true;
        return false;
    }

private:
    QTimer timer_;
    QPointer<QWidget> answered_;
};

// The "looking" dialog once it is up, modal for the main window; null before.
QProgressDialog* Looking()
{
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() && dialog->windowModality() != Qt::NonModal ? dialog : nullptr;
}

enum class Service { NothingAtPort, NothingAtSocket, Silent, Full, NoPrinters };

} // namespace

Q_DECLARE_METATYPE(Service)

class PrintPlanTest : public QObject
{
    Q_OBJECT

    MainFormFixture app;
    QTemporaryDir folder;

    // Ends the search as the technician does: Escape, the Cancel button or
    // the close box of its dialog.
    static void End(QProgressDialog* Looking, const QString& How)
    {
        if (How == "Escape")
            QTest::keyClick(Looking, Qt::Key_Escape);
        else if (How == "Cancel")
            QTest::mouseClick(Looking->findChild<QPushButton*>(), Qt::LeftButton);
        else
            Looking->close();
        QVERIFY(!Looking->isVisible());
    }

    // Ctrl+P as the technician presses it, in the main window. Offscreen, no
    // window manager gives the focus back to it when a dialog before it goes.
    void PressPrint()
    {
        app.form->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), app.form->windowHandle());
        QTest::keyClick(app.form.get(), Qt::Key_P, Qt::ControlModifier);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(app.Start());
    }

    void cleanupTestCase() { app.Stop(); }

    void questionSaysWhatToDo_data()
    {
        QTest::addColumn<Service>("service");
        QTest::addColumn<QString>("question"); // how it starts; %1 is the server
        QTest::addColumn<bool>("looking");
        QTest::newRow("nothing listens at the port")
            << Service::NothingAtPort << "No print service is running at %1. Start the print service" << false;
        QTest::newRow("nothing behind the socket")
            << Service::NothingAtSocket << "No print service is running at %1. Start the print service" << false;
        QTest::newRow("a server that never answers")
            << Service::Silent << "The print service at %1 does not answer. Check that the print server" << true;
        QTest::newRow("a server whose connections never come")
            << Service::Full << "The print service at %1 does not answer. Check that the print server" << true;
        QTest::newRow("a print service without printers")
            << Service::NoPrinters << "No printer is installed. Save the jumper plan as a PDF document instead?"
            << false;
    }
    void questionSaysWhatToDo()
    {
        QFETCH(Service, service);
        QFETCH(QString, question);
        QFETCH(bool, looking);
        SilentServer silent;
        FullServer full;
        PrintServer scheduler;
        QString server;
        switch (service) {
        case Service::NothingAtPort: server = NothingListening(); break;
        case Service::NothingAtSocket: server = folder.filePath("no-scheduler.sock"); break;
        case Service::Silent: server = silent.Address(); break;
        case Service::Full: server = full.Address(); break;
        case Service::NoPrinters:
            if (getuid() != 0 || QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/bin"}).isEmpty())
                QSKIP("starting a print server of our own needs root and cupsd");
            QVERIFY2(scheduler.Start(), qPrintable(scheduler.Error()));
            server = scheduler.Socket();
            break;
        }
        const ScopedVariable cupsServer("CUPS_SERVER", server.toLocal8Bit());
        const QString fileName = folder.filePath(QTest::currentDataTag() + QString(".pdf"));
        Answerer answerer(fileName);

        PressPrint();
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.question.isEmpty(), 30000);
        QVERIFY2(answerer.question.startsWith(QString(question).replace("%1", server)), qPrintable(answerer.question));
        QVERIFY2(answerer.question.endsWith("Save the jumper plan as a PDF document instead?"),
                 qPrintable(answerer.question));
        QCOMPARE(answerer.lookingShown, looking);
        QTRY_VERIFY(QFile(fileName).size() > 0);
        QFile pdf(fileName);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }

    void searchEndsAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Cancel button") << "Cancel";
        QTest::newRow("close box") << "close";
    }
    void searchEndsAtOnce()
    {
        QFETCH(QString, how);
        SilentServer silent;
        const ScopedVariable cupsServer("CUPS_SERVER", silent.Address().toLocal8Bit());
        Answerer answerer(folder.filePath("never.pdf"));

        PressPrint();
        QTRY_VERIFY(Looking());
        QCOMPARE(Looking()->parentWidget(), app.form.get());
        QVERIFY2(Looking()->labelText().contains(silent.Address()), qPrintable(Looking()->labelText()));
        QTRY_VERIFY(silent.Taken() > 0);
        // The window goes on painting while the search waits.
        PaintCounter paints(app.form->BoardImage1);
        app.form->BoardImage1->update();
        QTRY_VERIFY(paints.Count > 0);

        End(Looking(), how);
        QVERIFY(!QApplication::activeModalWidget());
        QMenuBar* bar = app.form->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(app.form->File1->menuAction()).center());
        QTRY_VERIFY_WITH_TIMEOUT(app.form->File1->isVisible(), 1000);
        QTest::keyClick(app.form->File1, Qt::Key_Escape);
        QTRY_VERIFY(!app.form->File1->isVisible());

        // The search lets go of the server and answers nothing, while a new
        // one shows its own dialog again.
        QTRY_COMPARE_WITH_TIMEOUT(silent.Held(), 0, 10000);
        PressPrint();
        QTRY_VERIFY(Looking());
        End(Looking(), how);
        QVERIFY2(answerer.question.isEmpty(), qPrintable(answerer.question));
        QTRY_COMPARE_WITH_TIMEOUT(silent.Held(), 0, 10000);
    }

    // The window ends (as the program does) in the middle of a search that
    // hangs: the asking thread is neither waited for nor told anything of the
    // window, and ends on its own.
    void windowGoesWhileSearchHangs()
    {
        SilentServer silent;
        const ScopedVariable cupsServer("CUPS_SERVER", silent.Address().toLocal8Bit());
        PressPrint();
        QTRY_VERIFY(Looking());
        QTRY_VERIFY(silent.Taken() > 0);
        app.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(silent.Held(), 0, 10000);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(app.Start());
    }
};

QTEST_MAIN(PrintPlanTest)
#include "tst_PrintPlan.moc"
