/*
 * Tests the supporter's calibration against two views made of real widgets, with the message boxes
 * answered by the test. A Calibration object installs handlers that record rounds, channel reads
 * and box contents. A test chooses which channels are good and queues answers, calls
 * SetCalibrating(true), then lets the event loop run until the supporter is idle or enough rounds
 * have passed. The records are compared after that wait, because the rounds run from the event
 * loop and not inside the call.
 */
#include "SupporterFixture.h"

#include "ErrorCapture.h"
#include "ErrorReport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString FailureText = "Total A/D failure. The card may not be installed, or it may be "
                            "installed at a different base address.";

// What a message box looked like when the supporter asked.
struct Question {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString caption;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool onTop = false;
};

// A calibration view: a reading box with one item per channel, a run button
// that shows "Stop" while the calibration runs, and a control hidden by a round;
// side by side in a row of their own, so that a click finds the control under it.
struct CalibrationView {
    CalibrationView(QWidget* parent, int row, int items = 2)
        : readings(new QComboBox(parent))
        , run(new QPushButton("Stop", parent))
        , hidden(new QLabel("hint", parent))
    {
        // Each item carries ten times its index as data, so item 1 holds 10; a test checks that a
        // new reading changes the text and keeps this data.
        for (int item = 0; item < items; ++item)
            readings->addItem("empty", item * 10);
        // Rows are 40 pixels apart and controls 30 high: row 0 covers y 10 to 39 and row 1 starts
        // at 50, so the two views never overlap.
        const int top = 10 + row * 40;
        readings->setGeometry(10, top, 100, 30);
        run->setGeometry(120, top, 80, 30);
        hidden->setGeometry(210, top, 80, 30);
        QObject::connect(run, &QAbstractButton::clicked, run, [this] { ++stopClicks; });
    }

    // Hands out the addresses of the pointer members, not the widgets, so the supporter follows a
    // later change of a member. The view must therefore stay at its address, as it must for the
    // click handler that captures it.
    TCalibDisplay Display() { return {&readings, &run, &hidden}; }

    QComboBox* readings;
    QAbstractButton* run;
    QWidget* hidden;
    int stopClicks = 0;
};

// The supporter of a window with two calibration views, its handlers
// counting their calls, and the message boxes answered from the test.
class Calibration
{
public:
    Calibration()
        : first(&window, 0)
        , second(&window, 1)
    {
        // Both views exist by now, so their widgets appear with the window; a child added to a
        // visible parent stays hidden until it is shown itself.
        window.show();
        supporter().CalibDisplays = {first.Display(), second.Display()};
        // The count goes up before the round's channels are read, so the first read is recorded as
        // round 1. A failed QCOMPARE returns from this lambda and not from the test, leaving the
        // round uncounted.
        supporter().SetOnBeginCalib([this](QObject* sender) {
            QCOMPARE(sender, window.Supporter);
            ++rounds;
        });
        supporter().SetOnStartButtonClick([this](QObject* sender) { startSenders << sender; });
        supporter().AskUser = [this](QMessageBox& box) {
            // Copies the box's properties into plain values, so tests can compare them after the
            // box has been answered.
            questions.append({box.icon(), box.text(), box.windowTitle(), box.standardButtons(),
                              box.standardButton(box.defaultButton()),
                              bool(box.windowFlags() & Qt::WindowStaysOnTopHint)});
            // Stays true once set, so a single box opened with the timer running is enough to show
            // up at the end.
            timerRanDuringABox = timerRanDuringABox || supporter().TimerRunning();
            // Queued answers are used up in order. A box without one gets Cancel, so a test that
            // queues nothing still sees its calibration end.
            return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
        };
    }

    // Readings "r<channel>"; `good` decides whether the channel clears ItsAllBad.
    void ReadChannels(std::function<bool(int round, int channel)> good)
    {
        // The read is recorded before `good` is asked, so bad channels are listed too. The
        // predicate is captured by value because the handler outlives this call.
        supporter().SetOnGetCalibString([this, good](QObject*, std::uint8_t channel, bool& itsAllBad) {
            reads << QString("%1:%2").arg(rounds).arg(channel);
            if (good(rounds, channel))
                itsAllBad = false;
            return "r" + QString::number(channel);
        });
    }

    TSetupSupporter& supporter() { return *window.Supporter; }

    // Declared before the views because members are initialized in this order, and the views need
    // the window as their parent.
    SupporterFixture window;
    CalibrationView first;
    CalibrationView second;
    int rounds = 0;
    QStringList reads;
    QList<QObject*> startSenders;
    QList<Question> questions;
    QList<QMessageBox::StandardButton> answers;
    bool timerRanDuringABox = false;
};

// A stopped timer alone doesn't prove the end, since it is also stopped while the failure box is
// open; the calibrating flag must be off as well.
bool Idle(TSetupSupporter& supporter)
{
    return !supporter.Calibrating() && !supporter.TimerRunning();
}

} // namespace

class CalibrationTest : public QObject
{
    Q_OBJECT

private slots:
    // Channel 0 is bad in every round, yet the good channel 1 is enough to keep the rounds going
    // without a box.
    void roundsShowReadingsWhileAChannelIsGood()
    {
        Calibration calibration;
        calibration.ReadChannels([](int, int channel) { return channel == 1; });
        calibration.supporter().SetCalibrating(true);
        QVERIFY(calibration.supporter().TimerRunning());
        QTRY_VERIFY(calibration.rounds >= 2);
        calibration.supporter().SetCalibrating(false);
        QVERIFY(Idle(calibration.supporter()));

        // Two channels add two entries per round, so four cover rounds 1 and 2. Later rounds may
        // have run before the stop and are left out.
        QCOMPARE(calibration.reads.mid(0, 4), QStringList({"1:0", "1:1", "2:0", "2:1"}));
        for (CalibrationView* view : {&calibration.first, &calibration.second}) {
            QCOMPARE(view->readings->itemText(0), QString("Channel 0\tr0"));
            QCOMPARE(view->readings->itemText(1), QString("Channel 1\tr1"));
            QCOMPARE(view->readings->itemData(1), QVariant(10));
            QVERIFY(view->hidden->isHidden());
            QCOMPARE(view->run->text(), QString("Stop"));
        }
        QVERIFY(calibration.questions.isEmpty());
    }

    // With no channels nothing can clear the all-bad flag, so an empty round must fail just like
    // one in which both channels are bad.
    void totalFailure_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("no channels") << 0 << QStringList();
        QTest::newRow("every channel bad") << 2 << QStringList({"1:0", "1:1"});
    }

    void totalFailure()
    {
        QFETCH(int, channels);
        QFETCH(QStringList, reads);
        Calibration calibration;
        calibration.supporter().SetChannels(quint8(channels));
        calibration.ReadChannels([](int, int) { return false; });
        calibration.answers = {QMessageBox::Cancel};
        calibration.supporter().SetCalibrating(true);
        QTRY_VERIFY(Idle(calibration.supporter()));

        QCOMPARE(calibration.rounds, 1);
        QCOMPARE(calibration.reads, reads);
        QCOMPARE(calibration.questions.size(), 1);
        QVERIFY(!calibration.timerRanDuringABox);
        const Question question = calibration.questions[0];
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.text, FailureText);
        QCOMPARE(question.caption, QString("Total A/D failure"));
        QCOMPARE(question.buttons, QMessageBox::Retry | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
        QVERIFY(question.onTop);

        // Cancel ends the calibration: the run buttons start again.
        for (CalibrationView* view : {&calibration.first, &calibration.second}) {
            QCOMPARE(view->run->text(), QString("Start"));
            // The click must no longer reach the handler connected in the view's constructor, so
            // stopClicks stays 0 and the button arrives as sender in startSenders.
            QTest::mouseClick(view->run, Qt::LeftButton);
            QCOMPARE(view->stopClicks, 0);
        }
        QCOMPARE(calibration.startSenders, QList<QObject*>({calibration.first.run, calibration.second.run}));
    }

    void retryResumesWithANewRound()
    {
        Calibration calibration;
        // Round 1 fails and opens the box, and from round 2 on each channel is good, so the one
        // queued Retry suffices.
        calibration.ReadChannels([](int round, int) { return round >= 2; });
        calibration.answers = {QMessageBox::Retry};
        calibration.supporter().SetCalibrating(true);
        QTRY_VERIFY(calibration.rounds >= 3);
        calibration.supporter().SetCalibrating(false);
        QCOMPARE(calibration.questions.size(), 1);
        QCOMPARE(calibration.reads.mid(0, 4), QStringList({"1:0", "1:1", "2:0", "2:1"}));
        QCOMPARE(calibration.first.run->text(), QString("Stop"));
    }

    // With button changing off, a failed calibration leaves both the caption and the view's own
    // click handler in place: the click still counts as a stop click and no start is reported.
    void withoutChangeButtonsTheRunButtonsStay()
    {
        Calibration calibration;
        calibration.supporter().SetChangeButtons(false);
        calibration.ReadChannels([](int, int) { return false; });
        calibration.supporter().SetCalibrating(true);
        QTRY_VERIFY(Idle(calibration.supporter()));
        QCOMPARE(calibration.questions.size(), 1);
        QCOMPARE(calibration.first.run->text(), QString("Stop"));
        QTest::mouseClick(calibration.first.run, Qt::LeftButton);
        QCOMPARE(calibration.first.stopClicks, 1);
        QVERIFY(calibration.startSenders.isEmpty());
    }

    void withoutDisplaysTheChannelsAreStillRead()
    {
        Calibration calibration;
        // Detaches both views before the start, so their items, captions and hints must stay as
        // they were built.
        calibration.supporter().CalibDisplays.clear();
        calibration.ReadChannels([](int, int) { return false; });
        calibration.supporter().SetCalibrating(true);
        QTRY_VERIFY(Idle(calibration.supporter()));
        QCOMPARE(calibration.reads, QStringList({"1:0", "1:1"}));
        QCOMPARE(calibration.first.readings->itemText(1), QString("empty"));
        QCOMPARE(calibration.first.run->text(), QString("Stop"));
        QVERIFY(!calibration.first.hidden->isHidden());
    }

    // ReadChannels is not called here, so the reading handler stays unset. The round is still
    // begun once before the error box ends the calibration, and the hint is still showing
    // afterwards.
    void missingReadingHandlerEndsTheCalibration()
    {
        Calibration calibration;
        calibration.supporter().SetCalibrating(true);
        QTRY_VERIFY(Idle(calibration.supporter()));
        QCOMPARE(calibration.rounds, 1);
        QCOMPARE(calibration.questions.size(), 1);
        const Question question = calibration.questions[0];
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.text, QString("Error: calibration begun, but OnGetCalibString isn't assigned."));
        QCOMPARE(question.caption, QString("OnGetCalibString Not Assigned"));
        QCOMPARE(question.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(question.defaultButton, QMessageBox::Ok);
        QVERIFY(question.onTop);
        QCOMPARE(calibration.first.run->text(), QString("Start"));
        QVERIFY(!calibration.first.hidden->isHidden());
    }

    // Swaps one reading box and sets the other to null after the displays were handed over. The
    // reading must reach the new box, pass over the null one and leave the old box's text alone.
    void displaysFollowTheirVariables()
    {
        Calibration calibration;
        QComboBox* replaced = calibration.first.readings;
        calibration.first.readings = new QComboBox(&calibration.window);
        calibration.first.readings->addItems({"a", "b"});
        calibration.second.readings = nullptr;
        calibration.supporter().ShowChannelReading(1, "x");
        QCOMPARE(calibration.first.readings->itemText(1), QString("Channel 1\tx"));
        QCOMPARE(replaced->itemText(1), QString("empty"));
    }

    void readingBoxWithTooFewItemsIsReported()
    {
        Calibration calibration;
        // The boxes hold items 0 and 1, so channel 2 is the first index out of range. Called
        // directly, the exception reaches the caller; in a round it goes to the error reporter and
        // the calibration stays on.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, calibration.supporter().ShowChannelReading(2, "x"));

        QStringList reports;
        CaptureErrorReports(reports);
        calibration.supporter().SetChannels(3);
        calibration.ReadChannels([](int, int) { return true; });
        calibration.supporter().SetCalibrating(true);
        QTRY_VERIFY(!reports.isEmpty());
        QVERIFY(calibration.supporter().Calibrating());
        calibration.supporter().SetCalibrating(false);
        // Reset after the calibration has stopped and before the local list goes out of scope, so
        // nothing is reported into a dead list.
        SetErrorReporter({});
        QCOMPARE(reports.value(0), QString("List index out of bounds (2)"));
        // Channel 1 was shown before channel 2 failed, so its reading remains.
        QCOMPARE(calibration.first.readings->itemText(1), QString("Channel 1\tr1"));
    }

    void theRealFailureBoxDefaultsToCancel()
    {
        Calibration calibration;
        calibration.supporter().AskUser = [](QMessageBox& box) {
            // exec() runs an event loop of its own, which lets the timer below fire and press the
            // key while this call is waiting.
            return static_cast<QMessageBox::StandardButton>(box.exec());
        };
        calibration.supporter().SetChannels(0);
        calibration.ReadChannels([](int, int) { return false; });

        // Enter in the open box chooses its default button.
        QString seen;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks that come before the box is up do nothing; the repeating timer tries again 20
            // ms later.
            if (!box || !box->isVisible())
                return;
            seen = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer.start(20);
        calibration.supporter().SetCalibrating(true);
        QTRY_VERIFY(!seen.isEmpty() && Idle(calibration.supporter()));
        QCOMPARE(seen, FailureText);
        // "Start" shows that Enter chose Cancel, since Retry would have resumed the rounds.
        QCOMPARE(calibration.first.run->text(), QString("Start"));
    }
};

QTEST_MAIN(CalibrationTest)
#include "tst_Calibration.moc"
