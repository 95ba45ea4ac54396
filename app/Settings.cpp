// Program entry of the card's setup utility.

#include "AccessibleControls.h"
#include "CommandLine.h"
#include "ErrorReport.h"
#include "FontConfiguration.h"
#include "Languages.h"
#include "PlanCommand.h"
#include "PlatformChoice.h"
#include "RuntimeFolder.h"
#include "TMainForm.h"

int main(int argc, char* argv[])
{
    std::optional<TPlanRequest> plan;
    if (const std::optional<int> status = HandleCommandLine(argc, argv, plan))
        return *status;
    if (plan)
        return WritePlanFromCommandLine(*plan, argc, argv);
    ChoosePlatform();
    const RuntimeFolder runtimeFolder;
    std::jthread fontConfiguration = ReadFontConfigurationAhead();
    // The program asks for the X window of its secondary windows before they
    // are shown (their hints, their frames); Qt would then give every child
    // of their owner an X window of its own too, the main window's menu bar
    // and client area among them.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    ReportingApplication application(argc, argv);
    InstallTranslators(application);
    InstallAccessibleControls();
    fontConfiguration.join();
    TMainForm mainForm;
    mainForm.showMaximized();
    return application.exec();
}
