#include "CommandLine.h"

#include "Languages.h"
#include "TPlanFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The value of `Option` as its bytes were given. The parser takes text, and
// decoding replaces the bytes that are not UTF-8; read as Latin-1, each byte
// is one character and the options' names and '=' read as before, so the
// same parse gives the value back byte for byte. Leaves `Parser` with that
// parse.
QByteArray GivenBytes(QCommandLineParser& Parser, const QCommandLineOption& Option, int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLatin1(argv[i]);
    Parser.parse(arguments);
    return Parser.value(Option).toLatin1();
}

} // namespace

QString StartedAs(const char* Argv0)
{
    return QFileInfo(Argv0 ? QString::fromLocal8Bit(Argv0) : QString(SETUP_PROGRAM_NAME)).fileName();
}

std::optional<int> HandleCommandLine(int argc, char* argv[], std::optional<TPlanRequest>& Plan)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = StartedAs(argc > 0 ? argv[0] : nullptr);
    // The answer and Qt's parser speak the user's language, through an
    // application object that lasts as long as the answer; it touches no
    // window system.
    int count = argc;
    QCoreApplication application(count, argv);
    InstallTranslators(application);

    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Shows how to set the jumpers of the Pelmora VX-2420 two-port PCI serial card."));
    const QCommandLineOption help({"h", "help"},
                                  QCoreApplication::translate("CommandLine", "Shows this help and exits."));
    const QCommandLineOption version(
        {"v", "version"}, QCoreApplication::translate("CommandLine", "Shows the program's version and exits."));
    const QCommandLineOption plan(
        "plan",
        QCoreApplication::translate("CommandLine",
                                    "Writes the jumper plan to FILE (a PDF document, a PNG picture or a "
                                    "text, by the name's extension %1) and exits, without showing a window.")
            .arg(PlanExtensionsText()),
        //: --help: the value that --plan takes, a file's name; the same word as FILE in the text of --plan.
        QCoreApplication::translate("CommandLine", "FILE"));
    const QCommandLineOption set(
        "set",
        QCoreApplication::translate(
            "CommandLine", "With --plan: chooses SETTING for the jumper group GROUP first, as its selector does"
                           " (e.g. --set \"Communication Protocol=RS-232\"; letter case is ignored). May be"
                           " given more than once."),
        //: --help: the value that --set takes, the same words as GROUP and SETTING in the text of --set; keep the =.
        QCoreApplication::translate("CommandLine", "GROUP=SETTING"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(plan);
    parser.addOption(set);

    // The parser names the program by its file, where a link may have
    // started it under another name: the first line is made here.
    //: The first line of --help: %1 is the program's name as it was started.
    const QString usage = QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(program) + "\n"
                          + parser.helpText().section('\n', 1);
    auto refuse = [&](const QString& error) {
        Print(stderr, program + ": " + error + "\n" + usage);
        return 2;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        Print(stdout, usage);
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QString(SETUP_PROGRAM_NAME) + " " + SETUP_VERSION + "\n");
        return 0;
    }
    if (parser.isSet(set) && !parser.isSet(plan))
        return refuse(QCoreApplication::translate("CommandLine", "--set goes with --plan."));
    if (!parser.isSet(plan))
        return std::nullopt;
    TPlanRequest request{parser.value(plan), {}, {}};
    for (const QString& choice : parser.values(set)) {
        const qsizetype equals = choice.indexOf('=');
        if (equals <= 0)
            return refuse(
                QCoreApplication::translate("CommandLine", "--set takes GROUP=SETTING, not '%1'.").arg(choice));
        request.Settings.append({choice.left(equals).trimmed(), choice.mid(equals + 1).trimmed()});
    }
    request.FileNameBytes = GivenBytes(parser, plan, argc, argv);
    Plan = request;
    return std::nullopt;
}
