// Program entry of the card's setup utility.

#include "CommandLine.h"
#include "ErrorReport.h"
#include "FontConfiguration.h"
#include "PlatformChoice.h"
#include "TMainForm.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = HandleCommandLine(argc, argv))
        return *status;
    ChoosePlatform();
    std::jthread fontConfiguration = ReadFontConfigurationAhead();
    ReportingApplication application(argc, argv);
    fontConfiguration.join();
    TMainForm mainForm;
    mainForm.showMaximized();
    application.exec();
    return 0;
}
