// Program entry of the card's setup utility.

#include "ErrorReport.h"
#include "TMainForm.h"

int main(int argc, char* argv[])
{
    ReportingApplication application(argc, argv);
    TMainForm mainForm;
    mainForm.showMaximized();
    application.exec();
    return 0;
}
