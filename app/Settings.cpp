// Program entry of the card's setup utility.

#include "AccessibleControls.h"
#include "CommandLine.h"
#include "ErrorReport.h"
#include "FontConfiguration.h"
#include "Languages.h"
#include "PlanCommand.h"
#include "PlatformChoice.h"
#include "TMainForm.h"

int main(int argc, char* argv[])
{
    std::optional<TPlanRequest> plan;
    if (const std::optional<int> status = HandleCommandLine(argc, argv, plan))
        return *status;
    if (plan)
        return WritePlanFromCommandLine(*plan, argc, argv);
    ChoosePlatform();
    std::jthread fontConfiguration = ReadFontConfigurationAhead();
    ReportingApplication application(argc, argv);
    InstallTranslators(application);
    InstallAccessibleControls();
    fontConfiguration.join();
    TMainForm mainForm;
    mainForm.showMaximized();
    return application.exec();
}
