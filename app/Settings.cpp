// Program entry of the card's setup utility.

#include "AccessibleControls.h"
#include "AddressSpaceLimit.h"
#include "CommandLine.h"
#include "ErrorReport.h"
#include "FontConfiguration.h"
#include "Languages.h"
#include "PlanCommand.h"
#include "PlatformChoice.h"
#include "RuntimeFolder.h"
#include "TMainForm.h"
#include "WindowSystemStart.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    std::optional<TPlanRequest> plan;
    if (const std::optional<int> status = HandleCommandLine(argc, argv, plan))
        return *status;
    if (const std::optional<QString> shortage = FitAddressSpace(StartedAs(argv[0]))) {
        std::fputs((*shortage + "\n").toLocal8Bit().constData(), stderr);
        return 1;
    }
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
    const std::unique_ptr<ReportingApplication> application = StartWindowSystem(argc, argv);
    InstallTranslators(*application);
    InstallAccessibleControls();
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    TMainForm mainForm;
    mainForm.showMaximized();
    return application->exec();
}
