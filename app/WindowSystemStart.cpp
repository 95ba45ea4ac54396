#include "WindowSystemStart.h"

#include "CommandLine.h"
#include "Languages.h"
#include "SignalCleanup.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

// Messages Qt gave while the application object was being made.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage> heldMessages;
QString programName;

// The display Qt tries to open: a Wayland compositor's where the user chose
// that platform, the X display otherwise.
QString DisplayTried()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("wayland"))
        return qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
    return qEnvironmentVariable("DISPLAY");
}

// Qt gives up on a window system it cannot open with a fatal message; every
// other message is kept for when the start has succeeded.
void HoldMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.category, text});
        return;
    }
    const QString line = NoDisplayMessage(programName, DisplayTried(), QLocale::system().uiLanguages()) + "\n";
    std::fputs(line.toLocal8Bit().constData(), stderr);
    // Qt ends the program after a fatal message: the private runtime folder
    // goes first.
    SignalCleanup::RemoveAllAndExit(1);
}

void PassOnHeldMessages()
{
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogger logger(nullptr, 0, nullptr, message.category.constData());
        switch (message.type) {
        case QtDebugMsg: logger.debug().noquote() << message.text; break;
        case QtInfoMsg: logger.info().noquote() << message.text; break;
        case QtWarningMsg: logger.warning().noquote() << message.text; break;
        default: logger.critical().noquote() << message.text; break;
        }
    }
}

} // namespace

QString NoDisplayMessage(const QString& Program, const QString& Display, const QStringList& Languages)
{
    const auto say = [&](const char* text) { return TranslatedEarly("WindowSystemStart", text, Languages); };
    const QString problem =
        Display.isEmpty()
            ? say(QT_TRANSLATE_NOOP("WindowSystemStart", "there is no display to show the window on (DISPLAY "
                                                         "is not set)."))
            : say(QT_TRANSLATE_NOOP("WindowSystemStart", "cannot open the display %1.")).arg(Display);
    return Program + ": " + problem + " "
           + say(QT_TRANSLATE_NOOP("WindowSystemStart",
                                   "Start the program on a desktop, or on a virtual display with xvfb-run; "
                                   "--plan FILE writes the jumper plan without a display."));
}

std::unique_ptr<ReportingApplication> StartWindowSystem(int& argc, char** argv)
{
    programName = StartedAs(argv[0]);
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessages);
    auto application = std::make_unique<ReportingApplication>(argc, argv);
    qInstallMessageHandler(previous);
    PassOnHeldMessages();
    return application;
}
