// Every text the user reads shows whole in every language the program
// speaks, at the sizes the windows and controls have: labels, buttons,
// selector items, window captions, the title, and every line of the jumper
// plan. German runs about a third longer than English; a translation that
// does not fit is reworded, the sizes stay.

#include "Languages.h"
#include "MainFormFixture.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TJumperPlan.h"
#include "TPlanDocument.h"
#include "TSetupSupporter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTranslator>

namespace {

// What a window manager's frame takes of a caption's width: the close
// button and the title's margins.
constexpr int FrameButtons = 48;

QString Where(const QWidget* Control)
{
    return Control->window()->objectName() + "/" + Control->objectName();
}

void CheckLabel(const QLabel* Label, QStringList& Cut)
{
    if (Label->wordWrap() || Label->text().isEmpty())
        return;
    const int needed = Label->fontMetrics().horizontalAdvance(Label->text());
    if (needed > Label->contentsRect().width())
        Cut << QString("%1 \"%2\": %3 > %4")
                   .arg(Where(Label), Label->text())
                   .arg(needed)
                   .arg(Label->contentsRect().width());
}

void CheckButton(const QPushButton* Button, QStringList& Cut)
{
    const QStyle* style = Button->style();
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, Button)
                        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Button);
    const int needed = Button->fontMetrics().horizontalAdvance(QString(Button->text()).remove('&')) + margins;
    if (needed > Button->width())
        Cut << QString("%1 \"%2\": %3 > %4").arg(Where(Button), Button->text()).arg(needed).arg(Button->width());
}

// Each item as the closed selector shows it, in its edit field.
void CheckSelector(const QComboBox* Box, QStringList& Cut)
{
    QStyleOptionComboBox option;
    option.initFrom(Box);
    option.editable = Box->isEditable();
    option.frame = Box->hasFrame();
    const QRect field = Box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Box);
    for (int i = 0; i < Box->count(); ++i) {
        const int needed = Box->fontMetrics().horizontalAdvance(Box->itemText(i));
        if (needed > field.width())
            Cut << QString("%1 \"%2\": %3 > %4").arg(Where(Box), Box->itemText(i)).arg(needed).arg(field.width());
    }
}

// The caption in the title bar, beside the frame's button.
void CheckCaption(const QWidget* Window, QStringList& Cut)
{
    QFont title = QApplication::font();
    title.setBold(true);
    const int needed = QFontMetrics(title).horizontalAdvance(Window->windowTitle()) + FrameButtons;
    if (needed > Window->width())
        Cut << QString("%1 caption \"%2\": %3 > %4")
                   .arg(Window->objectName(), Window->windowTitle())
                   .arg(needed)
                   .arg(Window->width());
}

// The window's own controls; the windows it owns are checked by themselves.
void CheckWindow(const QWidget* Window, QStringList& Cut)
{
    CheckCaption(Window, Cut);
    for (const QWidget* control : Window->findChildren<QWidget*>()) {
        if (control->window() != Window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            CheckLabel(label, Cut);
        else if (const auto* button = qobject_cast<const QPushButton*>(control))
            CheckButton(button, Cut);
        else if (const auto* box = qobject_cast<const QComboBox*>(control))
            CheckSelector(box, Cut);
    }
}

} // namespace

class TextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        for (const QString& language : TranslatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The popup of every group, the help and support windows, the title
    // across the main window and the jumper plan.
    void everyTextShowsWhole()
    {
        QFETCH(QString, language);
        const QList<QTranslator*> translators = InstallTranslators(*qApp, {language});
        QCOMPARE(translators.isEmpty(), language == "en");
        MainFormFixture window;
        QVERIFY(window.Start());
        QStringList cut;
        for (const TBoardHighlight* circle : window.form->BoardImage1->Groups()) {
            QWidget* popup = window.OpenGroup(circle->Title(), circle->RadioPanel());
            QVERIFY2(popup, qPrintable(circle->Title()));
            CheckWindow(popup, cut);
            popup->close();
        }
        CheckWindow(window.form->SetSup->HelpForm(), cut);
        CheckWindow(window.form->SetSup->TechForm(), cut);
        CheckWindow(window.form.get(), cut);
        for (const QString& line : TPlanDocument(*window.form->MakePlan()).Overflowing())
            cut << "plan \"" + line + "\"";
        window.Stop();
        qDeleteAll(translators);
        QVERIFY2(cut.isEmpty(), qPrintable(language + " cuts:\n" + cut.join('\n')));
    }
};

QTEST_MAIN(TextsFitTest)
#include "tst_TextsFit.moc"
