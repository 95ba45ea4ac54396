#include "PlanCommand.h"

#include "CardDefinition.h"
#include "ErrorReport.h"
#include "Languages.h"
#include "NameMatch.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TComboBox.h"
#include "TJumperPlan.h"
#include "TMainForm.h"
#include "TPlanFile.h"
#include "TRadioPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

void Complain(const QString& Text)
{
    std::fputs(("Settings: " + Text + "\n").toLocal8Bit().constData(), stderr);
}

TComboBox* SelectorOf(const TBoardHighlight* Circle)
{
    const TRadioPanel* panel = Circle->RadioPanel();
    return panel ? panel->findChild<TComboBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The group titled `Group` in the user's language or in English (letter
// case ignored), by its circle; null, with the groups said, when there is none.
const TBoardHighlight* FindGroup(const TMainForm& Form, const QString& Group)
{
    QList<const TBoardHighlight*> circles;
    QStringList titles;
    QStringList english;
    for (const TBoardHighlight* circle : Form.BoardImage1->Groups()) {
        if (!SelectorOf(circle))
            continue;
        circles << circle;
        titles << circle->CaptionText();
        english << EnglishTitle(circle);
    }
    const qsizetype index = IndexOfName(Group, titles, english);
    if (index >= 0)
        return circles[index];
    Complain(QCoreApplication::translate("PlanCommand", "there is no jumper group '%1'; the groups are: %2")
                 .arg(Group, titles.join(", ")));
    return nullptr;
}

// Chooses `Setting` in the group's selector, as the user does in its popup:
// the panel is entered first, then the item chosen. False, with the reason
// said, when the group has no such setting.
bool Choose(const TBoardHighlight* Circle, const QString& Setting)
{
    TComboBox* selector = SelectorOf(Circle);
    const int item = selector->IndexOfItem(Setting);
    if (item < 0) {
        Complain(QCoreApplication::translate("PlanCommand", "'%1' is no setting of %2; its settings are: %3")
                     .arg(Setting, Circle->CaptionText(), selector->Items().join(", ")));
        return false;
    }
    Circle->RadioPanel()->Enter();
    selector->ChooseItem(item);
    return true;
}

// Chooses each of `Settings` in turn; false, with the reason said, at an
// unknown group or setting, or at a group chosen before: which of two
// settings was meant is not for the program to guess.
bool ChooseAll(const TMainForm& Form, const QList<std::pair<QString, QString>>& Settings)
{
    QList<const TBoardHighlight*> chosen;
    for (const auto& [group, setting] : Settings) {
        const TBoardHighlight* circle = FindGroup(Form, group);
        if (!circle)
            return false;
        if (chosen.contains(circle)) {
            Complain(
                QCoreApplication::translate("PlanCommand", "the jumper group '%1' is given more than once with --set")
                    .arg(circle->CaptionText()));
            return false;
        }
        if (!Choose(circle, setting))
            return false;
        chosen << circle;
    }
    return true;
}

// Qt looks for its runtime folder as the application starts; without
// XDG_RUNTIME_DIR (cron, a login without a session) it warns on standard
// error and makes one in /tmp that outlives the run. A run without one gets
// a private folder (mode 0700, as Qt asks), removed at its end.
std::unique_ptr<QTemporaryDir> ProvideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath("setup-runtime-XXXXXX"));
    if (folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

} // namespace

int WritePlanFromCommandLine(const TPlanRequest& Request, int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QTemporaryDir> runtimeFolder = ProvideRuntimeFolder();
    ReportingApplication application(argc, argv);
    InstallTranslators(application);
    const std::optional<TPlanFormat> format = PlanFormatOf(Request.FileName);
    if (!format) {
        Complain(QCoreApplication::translate("PlanCommand", "the plan's file name must end in %1: %2")
                     .arg(PlanExtensionsText(), Request.FileName));
        return 2;
    }
    TMainForm form;
    if (!ChooseAll(form, Request.Settings))
        return 2;
    QString error;
    // Every group not chosen here was asked for as it is: at its default.
    if (!WritePlanFile(*form.MakePlan(QCoreApplication::translate("PlanCommand", "default")), Request.FileName, *format,
                       &error)) {
        Complain(QCoreApplication::translate("PlanCommand", "cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(Request.FileName), error));
        return 1;
    }
    return 0;
}
