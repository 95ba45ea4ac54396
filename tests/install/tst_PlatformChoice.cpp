// The program runs on the X display in a Wayland session that offers one,
// because it places its popup windows itself; a platform the user chose wins.

#include "PlatformChoice.h"

#include <QTest>

// One test feeds made-up environments to the pure decision, the other lets ChoosePlatform() change
// the real process environment. An empty platform means that nothing is to be set.
class PlatformChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesXcbOnlyInAWaylandSessionWithAnXDisplay_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("platform");

        QTest::newRow("Wayland session with XWayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << "xcb";
        QTest::newRow("Wayland display alone names the session")
            << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:1"} << "xcb";
        // The capital W is deliberate: the session type must match in any letter case.
        QTest::newRow("session type alone names the session")
            << QStringList{"XDG_SESSION_TYPE=Wayland", "DISPLAY=:0"} << "xcb";
        QTest::newRow("Wayland without an X display")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"} << "";
        // DISPLAY is present here but empty, which must count the same as unset.
        QTest::newRow("empty X display") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << "";
        QTest::newRow("user chose Wayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"} << "";
        // The answer is empty although xcb is wanted, because the user's own setting already says
        // so.
        QTest::newRow("user chose xcb") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=xcb"}
                                        << "";
        QTest::newRow("X session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << "";
        QTest::newRow("no display at all") << QStringList{} << "";
    }

    void choosesXcbOnlyInAWaylandSessionWithAnXDisplay()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, platform);
        // Starts empty, so the variables of the machine running the test cannot change a row's
        // result.
        QProcessEnvironment environment;
        // Splits at the first equals sign only; "DISPLAY=" thus inserts an empty value.
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QCOMPARE(ChosenPlatform(environment), platform);
    }

    void theChoiceGoesIntoTheEnvironmentQtReads()
    {
        // A value inherited from the test run would count as the user's choice and keep xcb from
        // being set.
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        qputenv("DISPLAY", ":0");
        ChoosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));

        // Both displays are still set from above, so only the user's value can prevent xcb here.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ChoosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    }
};

QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "tst_PlatformChoice.moc"
