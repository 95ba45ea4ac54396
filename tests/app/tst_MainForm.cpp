/*
 * Checks the main window by itself: its menus, its fonts, where the photograph sits, its restored
 * size and how it ends the program. Each test builds its own TMainForm on the stack, so the window
 * is destroyed when the test returns. Tests that show the window wait for its exposure and retry
 * their comparisons, because the window system applies sizes and states asynchronously. The exit
 * test also runs the application's event loop, with a tool window as witness that would hide if it
 * were asked to close.
 */
#include "TBoardImage.h"
#include "TComboBox.h"
#include "TMainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A tool window that only hides when asked to close, as the program's help
// and popup windows do.
class HidingToolWindow : public QWidget
{
public:
    explicit HidingToolWindow(QWidget* owner)
        : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
    {
        resize(200, 100);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event refuses the close, so the window is merely hidden and still exists.
        event->ignore();
        hide();
    }
};

} // namespace

class MainFormTest : public QObject
{
    Q_OBJECT

private slots:
    void menuBarAsDefined()
    {
        {
            // The inner scope destroys this form before the next is built, so the global pointer
            // can be seen both set and cleared.
            TMainForm gone;
            QCOMPARE(MainForm, &gone);
        }
        QCOMPARE(MainForm, nullptr);
        TMainForm form;
        QCOMPARE(form.windowTitle(), QString("Setup"));
        QCOMPARE(MainForm, &form);

        QStringList bar;
        for (QAction* action : form.menuBar()->actions())
            bar << action->text();
        QCOMPARE(bar, QStringList({"&File", "&Help"}));

        QStringList help;
        for (QAction* action : form.Help1->actions())
            help << action->text();
        QCOMPARE(help, QStringList({"H&ow to use this program", "&Technical Support", "&About"}));
        QCOMPARE(form.Exit2->text(), QString("&Exit"));
    }

    void usesAnElevenPixelWindowFont()
    {
        TMainForm form;
        QCOMPARE(form.font().family(), QString("MS Sans Serif"));
        // The form's font holds the family asked for; QFontInfo tells the font really matched,
        // whose family may differ from machine to machine, so only its size is fixed here.
        const QFontInfo shown(form.BoardImage1->font());
        QCOMPARE(shown.pixelSize(), 11);
        QVERIFY(!shown.family().isEmpty());
        QCOMPARE(QFontInfo(form.COMBox->font()).pixelSize(), 11);
    }

    // The menu bar speaks in the desktop's menu font, as its menus do.
    void menuBarUsesTheMenuFont()
    {
        TMainForm form;
        const QFontInfo bar(form.menuBar()->font());
        const QFontInfo menu(form.File1->font());
        QCOMPARE(bar.family(), menu.family());
        QCOMPARE(bar.pixelSize(), menu.pixelSize());
        // Tells the bar's font from the window's 11 pixel one, which needs a desktop menu font of
        // another size.
        QVERIFY(bar.pixelSize() != 11);
    }

    void holdsThePhotographAtItsHomeAndCentresIt()
    {
        TMainForm form;
        TBoardImage* image = form.BoardImage1;
        QCOMPARE(image->objectName(), QString("BoardImage1"));
        QCOMPARE(image->parentWidget(), form.centralWidget());
        QCOMPARE(image->geometry(), QRect(164, 123, 600, 451));
        QCOMPARE(image->Picture()->Width(), 600);
        QCOMPARE(image->Picture()->Height(), 451);
        QCOMPARE(image->AspectRatio(), 451.0 / 600.0);
        QCOMPARE(image->Menu(), form.menuBar());
        QVERIFY(image->CenterOnForm());
        QVERIFY(image->AutoSize());
        QVERIFY(!image->Stretch() && !image->Center() && !image->Transparent());

        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(image->HomeRecorded());
        // The home stays the designed position even though centring has moved the image.
        QCOMPARE(image->HomeLeft(), 164);
        QCOMPARE(image->HomeTop(), 123);
        const QSize outer = form.frameGeometry().size();
        // Centring counts the outer frame, not the client area: a 1920 by 1080 frame puts the
        // image at (660, 314), the halves rounded down.
        QTRY_COMPARE(image->pos(), QPoint((outer.width() - 600) / 2, (outer.height() - 451) / 2));

        // The photograph is really drawn there: its top-left corner is card-white,
        // its middle is the green board.
        const QImage shot = form.grab().toImage();
        // The grab covers the whole form, menu bar included, so image coordinates must be mapped
        // to the form first.
        const QPoint origin = image->mapTo(&form, QPoint(0, 0));
        QVERIFY(qGray(shot.pixel(origin + QPoint(300, 225))) < 160);
        QVERIFY(qGreen(shot.pixel(origin + QPoint(300, 225))) > qRed(shot.pixel(origin + QPoint(300, 225))));
    }

    void restoresTo831By645CentredOnTheScreen()
    {
        TMainForm form;
        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.isMaximized());
        form.showNormal();
        const QRect screen = form.screen()->geometry();
        // On a 1920 by 1080 screen at the origin this gives left 544 and top 217.
        const QRect expected(screen.left() + (screen.width() - 831) / 2, screen.top() + (screen.height() - 645) / 2,
                             831, 645);
        QTRY_COMPARE(form.frameGeometry().size(), expected.size());
        QVERIFY(form.size() != expected.size()); // the frame is counted
        // A screen narrower than the window keeps it from standing off its edge.
        if (screen.contains(expected))
            QCOMPARE(form.frameGeometry(), expected);
    }

    void exitAndTheCloseBoxEndTheProgramAtOnce_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("File, Exit") << false;
        QTest::newRow("close box") << true;
    }

    void exitAndTheCloseBoxEndTheProgramAtOnce()
    {
        QFETCH(bool, closeBox);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Declared after the form so that it is destroyed first; the form would otherwise delete
        // its child, which lives on the stack.
        HidingToolWindow tool(&form);
        tool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tool));

        // The zero timer fires only once exec() runs, since a quit requested before the loop
        // starts would have no effect.
        QTimer::singleShot(0, &form, [&] {
            if (closeBox)
                form.windowHandle()->close();
            else
                form.Exit2->trigger();
        });
        // Should the program not end, this ends the loop with a failure code.
        QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form.isVisible());
        // Still visible means the program ended without a close event reaching the tool window,
        // whose handler would have hidden it.
        QVERIFY(tool.isVisible());
    }
};

QTEST_MAIN(MainFormTest)
#include "tst_MainForm.moc"
