#include "PlanCommand.h"

#include "CardDefinition.h"
#include "ErrorReport.h"
#include "JpegGraphic.h"
#include "Languages.h"
#include "NameMatch.h"
#include "RuntimeFolder.h"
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

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Names the program as it was started, as the rest of the command line
// does: vx2420-setup once installed.
void Complain(const QString& Text)
{
    const QString program = StartedAs(QCoreApplication::arguments().value(0).toLocal8Bit().constData());
    std::fputs((program + ": " + Text + "\n").toLocal8Bit().constData(), stderr);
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
        //: --plan's refusal of a --set: %1 the setting given, %2 the jumper group's name, %3 the group's settings,
        //: joined by commas.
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

// The name as a shell writes it: what is UTF-8 as it reads, every other
// byte as \xFF.
QString ShownName(const QByteArray& Bytes)
{
    QString shown;
    for (qsizetype i = 0; i < Bytes.size();) {
        const uchar lead = uchar(Bytes[i]);
        const QByteArray character = Bytes.mid(i, lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4);
        // Bytes that make no character decode to U+FFFD, which does not
        // encode back to them.
        const QString decoded = QString::fromUtf8(character);
        if (decoded.toUtf8() == character) {
            shown += decoded;
            i += character.size();
        } else {
            shown += "\\x" + QString::number(lead, 16).toUpper();
            ++i;
        }
    }
    return shown;
}

void CannotWrite(const QString& FileName, const QString& Reason)
{
    Complain(QCoreApplication::translate("PlanCommand", "cannot write %1: %2").arg(FileName, Reason));
}

// The name must be the one given: a name whose bytes are not UTF-8 reads
// with U+FFFD in their place, which names another file.
bool NameReadAsGiven(const TPlanRequest& Request)
{
    if (QFile::encodeName(Request.FileName) == Request.FileNameBytes)
        return true;
    CannotWrite(ShownName(Request.FileNameBytes),
                QCoreApplication::translate("PlanCommand", "The name is not valid UTF-8"));
    return false;
}

QString NoMemory()
{
    return QString::fromLocal8Bit(std::strerror(ENOMEM));
}

// Chooses the requested settings and writes the plan; returns the
// program's exit status. Throws what running out of memory throws.
int ChooseAndWrite(const TPlanRequest& Request, TPlanFormat Format)
{
    TMainForm form;
    if (!ChooseAll(form, Request.Settings))
        return 2;
    QString error;
    // Every group not chosen here was asked for as it is: at its default.
    //: After a group's setting in a plan written by --plan, in brackets: the setting is the card's default,
    //: not chosen with --set ("RS-422/485 (default)").
    if (!WritePlanFile(*form.MakePlan(QCoreApplication::translate("PlanCommand", "default")), Request.FileName, Format,
                       &error)) {
        CannotWrite(QDir::toNativeSeparators(Request.FileName), error);
        return 1;
    }
    return 0;
}

} // namespace

int WritePlanFromCommandLine(const TPlanRequest& Request, int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const RuntimeFolder runtimeFolder;
    ReportingApplication application(argc, argv);
    InstallTranslators(application);
    if (!NameReadAsGiven(Request))
        return 1;
    const std::optional<TPlanFormat> format = PlanFormatOf(Request.FileName);
    if (!format) {
        Complain(QCoreApplication::translate("PlanCommand", "the plan's file name must end in %1: %2")
                     .arg(PlanExtensionsText(), Request.FileName));
        return 2;
    }
    const QString fileName = QDir::toNativeSeparators(Request.FileName);
    try {
        return ChooseAndWrite(Request, *format);
    } catch (const std::bad_alloc&) {
        CannotWrite(fileName, NoMemory());
    } catch (const JpegError& error) {
        CannotWrite(fileName, error.OutOfMemory() ? NoMemory() : QString::fromUtf8(error.what()));
    }
    return 1;
}
