// Writing the jumper plan fails out loud and whole: each format's writer
// reports a device that fails at any point of the plan and goes on after a
// device that took only part of a write; a save from the main window onto a
// full disk warns, naming the file and the system's reason, and leaves the
// older file at the name as it was and nothing else behind; a name too long
// is told whole in a warning that fits the screen.

#include "FullDisk.h"
#include "MainFormFixture.h"
#include "TJumperPlan.h"
#include "TPlanFile.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <limits>

#include <sys/stat.h>

namespace {

const QString DeviceReason = "Input/output error";

// A device that takes `Capacity` bytes, at most `Chunk` of them in one
// write, and then fails as a disk does: a write that reaches its end takes
// only what fits, the next fails with a reason.
class LimitedDevice : public QIODevice
{
public:
    LimitedDevice(qint64 Capacity, qint64 Chunk)
        : capacity_(Capacity)
        , chunk_(Chunk)
    {
        open(QIODevice::WriteOnly);
    }

    QByteArray taken;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* Data, qint64 Size) override
    {
        const qint64 room = std::min({capacity_ - taken.size(), chunk_, Size});
        if (room <= 0) {
            setErrorString(DeviceReason);
            return -1;
        }
        taken.append(Data, room);
        return room;
    }

private:
    qint64 capacity_;
    qint64 chunk_;
};

constexpr qint64 Unlimited = std::numeric_limits<qint64>::max();

// The warning of a failed save: its text, and the width of its box and of
// the screen's room.
struct Warning {
    QString text;
    int width = 0;
    int room = 0;
};

// Saves the plan as the user does, through File > Save Jumper Plan As...:
// the file dialog is given `FileName`, a question whether to replace a file
// is answered yes. Returns the warning that came, or one of an empty text.
Warning SaveThroughWindow(TMainForm& Form, const QString& FileName)
{
    Warning warning;
    QPointer<QWidget> answered;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered)
            return;
        answered = modal;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Typed into the name field, as a user does: asked to select a
            // file, the dialog leaves the field alone while it has the focus.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(FileName);
            // Queued: the question it may ask comes in a loop of its own,
            // which this timer must be free to answer.
            QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::accept, Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            if (!yes)
                warning = {box->text(), box->frameGeometry().width(), box->screen()->availableGeometry().width()};
            yes ? yes->click() : box->accept();
        }
    });
    answerer.start(10);
    Form.findChild<QAction*>("SavePlanAs1")->trigger();
    return warning;
}

} // namespace

class PlanFileTest : public QObject
{
    Q_OBJECT

    MainFormFixture app;
    std::unique_ptr<TJumperPlan> plan;

    // What the writer of the format of `Name` gives a device that takes everything.
    QByteArray Whole(const QString& Name)
    {
        LimitedDevice device(Unlimited, Unlimited);
        QString error;
        return WritePlan(*plan, *PlanFormatOf(Name), &device, &error) ? device.taken : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app.Start());
        plan = app.form->MakePlan();
    }

    void cleanupTestCase()
    {
        plan.reset();
        app.Stop();
    }

    // A file's name and the dialog's filter lead to the same format, and
    // nothing unknown is taken for one.
    void formatsAreFoundByNameAndFilter()
    {
        QCOMPARE(PlanFormats().first().Format, TPlanFormat::Pdf);
        for (const TPlanFormatInfo& info : PlanFormats()) {
            QCOMPARE(PlanFormatOf("plan." + info.Extension.toUpper()), info.Format);
            QCOMPARE(PlanFormatOfFilter(info.Filter()), info.Format);
            QCOMPARE(PlanExtension(info.Format), "." + info.Extension);
        }
        QCOMPARE(PlanFormatOf("plan.svg"), std::nullopt);
        QCOMPARE(PlanFormatOf("plan"), std::nullopt);
        QCOMPARE(PlanFormatOfFilter("SVG picture (*.svg)"), std::nullopt);
        QCOMPARE(PlanExtensionsText(), QString(".pdf, .png or .txt"));
    }

    void writerReportsAFailingDevice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("where"); // where the device fails
        for (const QString name : {"plan.pdf", "plan.png", "plan.txt"}) {
            for (const QString where : {"at once", "half-way", "at the last byte"})
                QTest::newRow(qPrintable(name + ", " + where)) << name << where;
        }
    }

    // The writer says that the plan did not reach the device, with the
    // device's reason, wherever in the plan the device fails.
    void writerReportsAFailingDevice()
    {
        QFETCH(QString, name);
        QFETCH(QString, where);
        const qint64 size = Whole(name).size();
        QVERIFY(size > 1);
        const qint64 capacity = where == "at once" ? 0 : where == "half-way" ? size / 2 : size - 1;
        LimitedDevice device(capacity, Unlimited);
        QString error;
        QVERIFY(!WritePlan(*plan, *PlanFormatOf(name), &device, &error));
        QCOMPARE(error, DeviceReason);
        QCOMPARE(device.taken.size(), capacity);
    }

    void writerGoesOnAfterPartialWrites_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("PDF") << "plan.pdf" << QByteArray("\n%%EOF\n");
        QTest::newRow("PNG") << "plan.png" << QByteArray("IEND\xae\x42\x60\x82");
        QTest::newRow("text") << "plan.txt" << plan->Text().toUtf8().right(40);
    }

    // A device that takes a little at a time gets the whole plan.
    void writerGoesOnAfterPartialWrites()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, end);
        LimitedDevice device(Unlimited, 1000);
        QString error;
        QVERIFY2(WritePlan(*plan, *PlanFormatOf(name), &device, &error), qPrintable(error));
        QCOMPARE(device.taken.size(), Whole(name).size());
        QVERIFY(device.taken.endsWith(end));
    }

    void saveOntoAFullDiskWarns_data() { AddFullDiskRows(); }

    // Saving from the window onto a full disk warns with the file's name
    // and the system's reason and changes nothing on the disk.
    void saveOntoAFullDiskWarns()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, older);
        QFETCH(qint64, free);
        if (!FullDisk::CanMount())
            QSKIP("mounting a small disk takes root");
        FullDisk disk;
        QVERIFY2(disk.Prepare(name, older, free), qPrintable(disk.Error()));
        const QString file = disk.FilePath(name);
        QCOMPARE(SaveThroughWindow(*app.form, file).text, "The jumper plan could not be saved as "
                                                              + QDir::toNativeSeparators(file) + ":\n"
                                                              + FullDisk::Reason());
        const QString changes = disk.Changes();
        QVERIFY2(changes.isEmpty(), qPrintable(changes));
    }

    // A long name (the longest a file system takes; the file dialog takes
    // no longer one) is told whole in the warning, wrapped, in a box no
    // wider than the screen: here the name of a named pipe, which a plan
    // does not replace.
    void longNameWarnsWithinTheScreen()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QString(251, 'x') + ".pdf");
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        const Warning warning = SaveThroughWindow(*app.form, file);
        QCOMPARE(QString(warning.text).remove(QChar(0x200b)), "The jumper plan could not be saved as "
                                                                  + QDir::toNativeSeparators(file)
                                                                  + ":\nIt is a named pipe (FIFO), not a regular file");
        QVERIFY2(warning.width <= warning.room,
                 qPrintable(QString("%1 wide on a screen of %2").arg(warning.width).arg(warning.room)));
    }
};

QTEST_MAIN(PlanFileTest)
#include "tst_PlanFile.moc"
