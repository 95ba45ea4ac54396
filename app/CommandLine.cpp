#include "CommandLine.h"

#include "TPlanFile.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[], std::optional<TPlanRequest>& Plan)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = QFileInfo(arguments.value(0, SETUP_PROGRAM_NAME)).fileName();

    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription("Shows how to set the jumpers of the Pelmora VX-2420 two-port PCI serial card.");
    const QCommandLineOption help({"h", "help"}, "Shows this help and exits.");
    const QCommandLineOption version({"v", "version"}, "Shows the program's version and exits.");
    const QCommandLineOption plan(
        "plan",
        "Writes the jumper plan to FILE (a PDF document, a PNG picture or a text, by the name's"
        " extension "
            + PlanExtensionsText() + ") and exits, without showing a window.",
        "FILE");
    const QCommandLineOption set("set",
                                 "With --plan: chooses SETTING for the jumper group GROUP first, as its selector does"
                                 " (e.g. --set \"Communication Protocol=RS-232\"; letter case is ignored). May be"
                                 " given more than once.",
                                 "GROUP=SETTING");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(plan);
    parser.addOption(set);

    // The parser names the program only once an application object exists;
    // the answer comes before there is one, so the first line is made here.
    const QString usage = "Usage: " + program + " [options]\n" + parser.helpText().section('\n', 1);
    auto refuse = [&](const QString& error) {
        Print(stderr, program + ": " + error + "\n" + usage);
        return 2;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    if (parser.isSet(help)) {
        Print(stdout, usage);
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QString(SETUP_PROGRAM_NAME) + " " + SETUP_VERSION + "\n");
        return 0;
    }
    if (parser.isSet(set) && !parser.isSet(plan))
        return refuse("--set goes with --plan.");
    if (!parser.isSet(plan))
        return std::nullopt;
    TPlanRequest request{parser.value(plan), {}};
    for (const QString& choice : parser.values(set)) {
        const qsizetype equals = choice.indexOf('=');
        if (equals <= 0)
            return refuse("--set takes GROUP=SETTING, not '" + choice + "'.");
        request.Settings.append({choice.left(equals).trimmed(), choice.mid(equals + 1).trimmed()});
    }
    Plan = request;
    return std::nullopt;
}
