// Every text the user reads shows whole in every language the program
// speaks, at the sizes the windows and controls have: labels, buttons,
// selector items, window captions, the title, and every line of the jumper
// plan. German runs about a third longer than English; a translation that
// does not fit is reworded, the sizes stay. And in every language each menu
// keeps its entries' accelerators apart.

#include "Languages.h"
#include "MainFormFixture.h"
#include "MainMenuCaptions.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TJumperPlan.h"
#include "TPlanDocument.h"
#include "TSetupSupporter.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <memory>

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

// Entries of a menu, or of the menu bar, that share an accelerator. Keys are
// compared as the keyboard sends them: "&À propos" and "&Assistance" are two.
QStringList SameKeys(const QWidget* Menu, const QString& Name)
{
    QHash<QKeySequence, QString> taken;
    QStringList clashes;
    for (const QAction* entry : Menu->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(entry->text());
        if (key.isEmpty())
            continue;
        if (taken.contains(key))
            clashes << QString("%1: \"%2\" and \"%3\" (%4)").arg(Name, taken[key], entry->text(), key.toString());
        else
            taken.insert(key, entry->text());
    }
    return clashes;
}

// The context menu a text field or box offers (Qt's own entries, in Qt's
// translation); null for other controls.
std::unique_ptr<QMenu> ContextMenuOf(QWidget* Control)
{
    if (auto* field = qobject_cast<QLineEdit*>(Control))
        return std::unique_ptr<QMenu>(field->createStandardContextMenu());
    if (auto* box = qobject_cast<QPlainTextEdit*>(Control))
        return std::unique_ptr<QMenu>(box->createStandardContextMenu());
    if (auto* box = qobject_cast<QTextEdit*>(Control))
        return std::unique_ptr<QMenu>(box->createStandardContextMenu());
    return nullptr;
}

void AddLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextShowsWhole_data() { AddLanguages(); }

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

    void menusKeepTheirAcceleratorsApart_data() { AddLanguages(); }

    // The menu bar, each of its menus and the context menus of the text
    // fields and boxes of every window, the popups' included: a key two
    // entries share only walks between them.
    void menusKeepTheirAcceleratorsApart()
    {
        QFETCH(QString, language);
        const QList<QTranslator*> translators = InstallTranslators(*qApp, {language});
        const auto english = qScopeGuard([&] { qDeleteAll(translators); });
        MainFormFixture window;
        QVERIFY(window.Start());
        for (const TBoardHighlight* circle : window.form->BoardImage1->Groups()) {
            QWidget* popup = window.OpenGroup(circle->Title(), circle->RadioPanel());
            QVERIFY2(popup, qPrintable(circle->Title()));
            popup->close();
        }
        QStringList clashes = SameKeys(window.form->menuBar(), "menu bar");
        QStringList menus;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
                clashes << SameKeys(menu, menu->title());
                menus << menu->title();
            } else if (const std::unique_ptr<QMenu> context = ContextMenuOf(widget)) {
                clashes << SameKeys(context.get(), "context menu of " + Where(widget));
            }
        }
        for (const QString& title : {FileMenuCaption(), TBoardHighlight::KindCaption(htSettings), HelpMenuCaption()})
            QVERIFY2(menus.contains(title), qPrintable(title));
        window.Stop();
        QVERIFY2(clashes.isEmpty(), qPrintable(language + ":\n" + clashes.join('\n')));
    }
};

QTEST_MAIN(TextsFitTest)
#include "tst_TextsFit.moc"
