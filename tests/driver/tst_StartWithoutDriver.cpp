// Runs with a complete stand-in driver library on the library search path:
// the program's own start leaves it alone all the same.

#include "DriverFixture.h"

#include "LLQELDRV.h"
#include "TSetupSupporter.h"

#include <QTest>

#include <dlfcn.h>

class StartWithoutDriverTest : public QObject
{
    Q_OBJECT

private slots:
    void startingTheProgramLoadsNoDriver()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(form.SetSup->HelpForm() && form.SetSup->HelpForm()->isVisible());
        QVERIFY(!dlopen(LLQELDRV::DriverFileName, RTLD_NOW | RTLD_NOLOAD));
        QVERIFY(!LLQELDRV::DriverAvailable());
        QVERIFY(!LLQELDRV::GetNumCards);

        // The library was there to be found.
        LLQELDRV::LoadDriverLibrary();
        QVERIFY(LLQELDRV::DriverAvailable());
    }
};

QTEST_MAIN(StartWithoutDriverTest)
#include "tst_StartWithoutDriver.moc"
