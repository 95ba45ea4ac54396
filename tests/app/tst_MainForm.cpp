#include "TMainForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

class MainFormTest : public QObject
{
    Q_OBJECT

private slots:
    void menuBarAsDefined()
    {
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
        QCOMPARE(help, QStringList({"H&ow to use this program", "&Technical Support"}));
        QCOMPARE(form.Exit2->text(), QString("&Exit"));
    }

    void exitClosesTheWindowAndEndsTheProgram()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Exit2->trigger();
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(MainFormTest)
#include "tst_MainForm.moc"
