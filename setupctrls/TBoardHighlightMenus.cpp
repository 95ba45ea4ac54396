// A circle's entry in its kind's menu ("&Settings"): made at the circle's
// first paint, checked while the group's popup is pinned, and walked by the
// popup's Previous and Next buttons in the menu's order.

#include "TBoardHighlight.h"

#include "ClassName.h"
#include "ComponentNames.h"
#include "MainMenuCaptions.h"
#include "MenuCaption.h"
#include "TBoardImage.h"
#include "TPopupForm.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Top-level menus that a new kind menu is placed before.
QStringList KindMenuSuccessors(THighlightType kind)
{
    switch (kind) {
    case htSettings:
        return {TBoardHighlight::KindCaption(htCalibration), TBoardHighlight::KindCaption(htOptions),
                HelpMenuCaption()};
    case htCalibration: return {TBoardHighlight::KindCaption(htOptions), HelpMenuCaption()};
    case htOptions: break;
    }
    return {HelpMenuCaption()};
}

// Entries made by a circle point back to it; Previous and Next run its click
// handler with a sender of their own.
constexpr const char* MakerProperty = "MenuEntryMaker";

} // namespace

TBoardHighlight* TBoardHighlight::EntryMaker(const QAction* Entry)
{
    return qobject_cast<TBoardHighlight*>(Entry->property(MakerProperty).value<QPointer<QObject>>().data());
}

QString TBoardHighlight::KindCaption(THighlightType Kind)
{
    switch (Kind) {
    //: Menu of the menu bar, beside File, Settings and Help, listing the circles for the card's options; its
    //: accelerator differs from the other menus'.
    case htOptions: return tr("&Options");
    //: Menu of the menu bar, beside File, Settings and Help, listing the circles that calibrate the card; its
    //: accelerator differs from the other menus'.
    case htCalibration: return tr("&Calibration");
    case htSettings: break;
    }
    //: Menu of the menu bar, between File and Help, listing the jumper groups; its accelerator differs from
    //: those of File and Help.
    return tr("&Settings");
}

QAction* TBoardHighlight::KindMenuItem() const
{
    return ItemCaptioned(FMenu->actions(), KindCaption(FHighlightType));
}

QMenu* TBoardHighlight::KindMenu() const
{
    QAction* item =
        FMenu ? ItemCaptioned(FMenu->actions(), KindCaption(FHighlightType), TCaptionedItem::OpeningAMenu) : nullptr;
    return item ? item->menu() : nullptr;
}

void TBoardHighlight::AddMenuEntry()
{
    if (!FMenu)
        return;
    QWidget* owner = FMenu->window();
    const QList<QAction*> items = FMenu->actions();
    QMenu* kindMenu = nullptr;
    if (QAction* kindItem = KindMenuItem()) {
        kindMenu = kindItem->menu();
        if (!kindMenu || ItemCaptioned(kindMenu->actions(), FTitle))
            return; // none to add to, or made by the member painted first
    } else {
        const QString caption = KindCaption(FHighlightType);
        kindMenu = new QMenu(owner);
        kindMenu->setObjectName(FreeComponentName(owner, QString(caption).remove('&')));
        SetMenuCaption(kindMenu->menuAction(), caption);
        const QStringList successors = KindMenuSuccessors(FHighlightType);
        QAction* before = nullptr;
        for (QAction* item : items) {
            if (successors.contains(MenuCaption(item))) {
                before = item;
                break;
            }
        }
        FMenu->insertMenu(before, kindMenu);
    }
    if (FTitle.isEmpty())
        return;
    // A title without letters gives no identifier; its entry gets a plain base name.
    const QString base = FIdentifierText.isEmpty() ? QString("MenuItem") : FIdentifierText;
    auto* entry = new QAction(owner);
    entry->setObjectName(FreeComponentName(owner, base));
    SetMenuCaption(entry, FTitle);
    entry->setProperty(MakerProperty, QVariant::fromValue(QPointer<QObject>(this)));
    connect(entry, &QAction::triggered, this, [this, entry] {
        // The check mark mirrors whether the window is pinned; choosing the
        // entry must not take it away by itself.
        if (entry->isCheckable())
            entry->setChecked(true);
        MenuEntryClick(entry);
    });
    kindMenu->addAction(entry);
}

QAction* TBoardHighlight::GroupEntry() const
{
    const QMenu* kindMenu = KindMenu();
    return kindMenu ? ItemCaptioned(kindMenu->actions(), FTitle) : nullptr;
}

void TBoardHighlight::CheckMenuEntry(bool Value)
{
    // Only an entry with its check mark is checkable: the others show no
    // empty check box.
    if (QAction* entry = GroupEntry()) {
        entry->setCheckable(Value);
        entry->setChecked(Value);
    }
}

void TBoardHighlight::MenuEntryClick(QObject* Sender)
{
    if (IsClass<QAction>(Sender) && static_cast<QAction*>(Sender)->isChecked()) {
        if (FPopup) {
            FPopup->close();
            return;
        }
        if (!Board())
            return;
        for (TBoardHighlight* member : Group()) {
            if (member->FPopup)
                member->MenuEntryClick(Sender);
        }
        return;
    }
    MouseEnter(false);
    PinPopup();
    MouseLeave(false);
}

void TBoardHighlight::PreviousButtonClick(QObject*)
{
    WalkMenu(-1);
}

void TBoardHighlight::NextButtonClick(QObject*)
{
    WalkMenu(1);
}

void TBoardHighlight::WalkMenu(int Step)
{
    const QMenu* kindMenu = KindMenu();
    const QList<QAction*> entries = kindMenu ? kindMenu->actions() : QList<QAction*>();
    const qsizetype j = entries.indexOf(ItemCaptioned(entries, FTitle));
    if (j < 0)
        return;
    if (FPopup)
        FPopup->close();
    // Items that no circle made (separators, others' commands) are passed
    // over; at worst the walk comes back to this group.
    const qsizetype count = entries.size();
    for (qsizetype k = 1; k <= count; ++k) {
        if (TBoardHighlight* maker = EntryMaker(entries[((j + Step * k) % count + count) % count])) {
            maker->MenuEntryClick(this);
            return;
        }
    }
}
