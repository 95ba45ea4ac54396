// The Debian package on this machine: it installs with dpkg, its desktop
// entry starts the program on a desktop, the program ends from File > Exit
// with status 0, and removing the package leaves none of its files behind.
// Installing needs root (CI runs as root); elsewhere the test is skipped.

#include "Commands.h"
#include "DesktopFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Building and installing packages takes its time; what the tools say
// comes in the order they said it.
const CommandSetting Packaging{.timeoutMs = 300000, .mergedOutput = true};

QString ControlField(const QString& package, const QString& field)
{
    return RunCommand("dpkg-deb", {"--field", package, field}, Packaging).out.trimmed();
}

// The files (not folders) a package holds, as absolute paths.
QStringList PackagedFiles(const QString& package)
{
    QStringList files;
    for (const QString& line :
         RunCommand("dpkg-deb", {"--contents", package}, Packaging).out.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('d'))
            continue;
        // "-rwxr-xr-x root/root 12345 2026-12-16 08:00 ./usr/bin/program"
        const QString path = line.section(QRegularExpression("\\s+"), 5, 5);
        files << path.mid(1);
    }
    return files;
}

bool IsInstalled(const QString& name)
{
    return RunCommand("dpkg-query", {"--show", "--showformat=${Status}", name}, Packaging)
        .out.contains("install ok installed");
}

// Removes the package again however the test ends.
struct Installation {
    QString name;
    ~Installation()
    {
        if (!name.isEmpty() && IsInstalled(name))
            RunCommand("dpkg", {"--remove", name}, Packaging);
    }
};

} // namespace

class InstalledPackageTest : public QObject
{
    Q_OBJECT

private slots:
    void installsStartsFromItsDesktopEntryEndsAndRemovesCleanly()
    {
        if (getuid() != 0)
            QSKIP("installing a package needs root");

        QTemporaryDir output;
        QVERIFY(output.isValid());
        const Command cpack = RunCommand("cpack", {"--config", CPACK_CONFIG, "-B", output.path()}, Packaging);
        QVERIFY2(cpack.status == 0, qPrintable(cpack.out));
        const QStringList debs = QDir(output.path()).entryList({"*.deb"});
        QCOMPARE(debs.size(), 1);
        const QString package = output.filePath(debs.first());

        // Its control fields: run-time libraries only, none of the -dev
        // packages the build needed.
        const QString name = ControlField(package, "Package");
        QVERIFY(!name.isEmpty());
        const QString depends = ControlField(package, "Depends");
        for (const char* runtime :
             {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libjpeg62-turbo", "qt6-qpa-plugins"})
            QVERIFY2(depends.contains(runtime), qPrintable(depends));
        QVERIFY2(!depends.contains("-dev"), qPrintable(depends));
        QVERIFY(!ControlField(package, "Section").isEmpty());
        QVERIFY(ControlField(package, "Maintainer").contains(QRegularExpression("<.+@.+>")));

        if (IsInstalled(name))
            QSKIP("the package is installed already; the test leaves an installation it did not make alone");
        const QStringList files = PackagedFiles(package);
        const QString entryPath = "/usr/share/applications/" SETUP_APP_ID ".desktop";
        QVERIFY2(files.contains(entryPath), qPrintable(files.join('\n')));
        for (const char* size : {"48x48", "128x128", "256x256"})
            QVERIFY(files.contains(QString("/usr/share/icons/hicolor/%1/apps/" SETUP_APP_ID ".png").arg(size)));
        // The manual page in English and in each language the program speaks.
        for (const QString language : {"", "de/", "fr/"}) {
            const QString page = QString("/usr/share/man/%1man1/%2.1.gz").arg(language, name);
            QVERIFY2(files.contains(page), qPrintable(page));
        }

        Installation installation{name};
        const Command install = RunCommand("dpkg", {"--install", package}, Packaging);
        QVERIFY2(install.status == 0, qPrintable(install.out));
        QVERIFY(IsInstalled(name));

        // Start the program as the desktop's menu does, from the Exec line.
        QSettings entry(entryPath, QSettings::IniFormat);
        const QStringList exec = QProcess::splitCommand(entry.value("Desktop Entry/Exec").toString());
        QVERIFY(!exec.isEmpty());
        QCOMPARE(entry.value("Desktop Entry/Icon").toString(), QString(SETUP_APP_ID));
        QVERIFY2(files.contains("/usr/bin/" + exec.first()), qPrintable(exec.first()));

        DesktopSession desktop;
        QVERIFY2(desktop.Start(), qPrintable(desktop.Error()));
        QProcess& program = desktop.Launch(exec.first(), exec.mid(1));
        const unsigned long window = desktop.FindWindow("Setup");
        QVERIFY2(window != 0, qPrintable("no Setup window; the program said: " + desktop.ProgramOutput(program)));
        QVERIFY(DesktopSession::WaitFor([&] { return desktop.WindowsOf(program.processId()).contains(window); }));
        // The desktop ties the window to its entry through the window's class.
        const QString windowClass = desktop.Run("xprop", {"-id", QString::number(window), "WM_CLASS"});
        const QString startupClass = entry.value("Desktop Entry/StartupWMClass").toString();
        QVERIFY2(!startupClass.isEmpty() && windowClass.contains('"' + startupClass + '"'), qPrintable(windowClass));
        desktop.Screenshot("e2e-installed-package");

        QVERIFY(desktop.ExitThroughFileMenu(window, program));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        const Command remove = RunCommand("dpkg", {"--remove", name}, Packaging);
        QVERIFY2(remove.status == 0, qPrintable(remove.out));
        QVERIFY(!IsInstalled(name));
        for (const QString& file : files)
            QVERIFY2(!QFile::exists(file), qPrintable(file + " is left behind"));
    }
};

QTEST_MAIN(InstalledPackageTest)
#include "e2e_InstalledPackage.moc"
