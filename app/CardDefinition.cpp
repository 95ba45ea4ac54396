// The card's share of the main window: its explanation panels with their
// jumpers, labels and selector boxes, the highlight circles on the
// photograph, and the card's markings of the places they stand for. The
// controls themselves are generic.

#include "CardDefinition.h"

#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TComboBox.h"
#include "TMainForm.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QCoreApplication>
#include <QLabel>
#include <span>

namespace {

// Rows of the selectors' drop-down lists.
constexpr int SelectorItemHeight = 13;

using Handler = void (TMainForm::*)(QObject*);

// The tables hold the English texts; the controls show them in the user's
// language. Texts printed on the card (AUTO, X1, ...) and the protocols'
// names are not marked for translation and stay as they are.
QString Translated(const QString& Text)
{
    return QCoreApplication::translate("CardDefinition", Text.toUtf8().constData());
}

QStringList Translated(const QStringList& Texts)
{
    QStringList translated;
    for (const QString& text : Texts)
        translated << Translated(text);
    return translated;
}

// Where the English name of a group is kept, for --set.
constexpr const char* EnglishTitleProperty = "EnglishTitle";
using PanelMember = TRadioPanel* TMainForm::*;

struct PanelEntry {
    PanelMember panel;
    const char* name;
    QRect bounds;
    QStringList lines;
    Handler onEnter;
};

struct TwoJumperEntry {
    TTwoJumper* TMainForm::*jumper;
    const char* name;
    PanelMember panel;
    QRect bounds;
    bool closed;
    bool enabled;
    Handler onClick;
    QStringList markings; // the card's names of this jumper in port A's and B's block
    // A disabled jumper shows this enabled one's physical jumper, in another group.
    TTwoJumper* TMainForm::*twin;
};

struct LabelEntry {
    QLabel* TMainForm::*label;
    const char* name;
    PanelMember panel;
    QRect bounds;
    const char* caption;
};

struct SelectorEntry {
    TComboBox* TMainForm::*box;
    const char* name;
    PanelMember panel;
    QRect bounds;
    QStringList items;
    Handler onChange;
};

struct CircleEntry {
    TBoardHighlight* TMainForm::*circle;
    const char* name;
    QRect bounds; // pixels of the photograph
    PanelMember panel;
    const char* title;
    const char* port;    // the card's port whose block the circle marks; "" for none
    const char* marking; // what the card prints beside the place
};

// In creation order. The panels' positions place their popup windows.
// clang-format off
const PanelEntry panels[] = {
    {&TMainForm::EchoPanel, "EchoPanel", {512, 3, 225, 92},
     {QT_TRANSLATE_NOOP("CardDefinition", "Set this jumper to enable local echoing of transmitted characters back to the receiver. "
      "It is used to confirm (locally) that a character was transmitted. This jumper must be "
      "installed for full-duplex RS-422 mode.")},
     &TMainForm::EchoPanelEnter},
    {&TMainForm::ComProtPanel, "ComProtPanel", {12, 40, 246, 118},
     {QT_TRANSLATE_NOOP("CardDefinition", "Set these jumpers to select RS-232 or RS-422/485 protocol. RS-232 is what is found in most "
      "personal computers. It is the type of connection that serial ports in PCs use. However "
      "there are limitations to this specification. RS-422 allows for longer distances, but is "
      "also limited to a two-node connection. RS-485 allows multiple nodes, and is a two-wire "
      "connection, making it very flexible."), "", QT_TRANSLATE_NOOP("CardDefinition", "These jumpers must be installed in order for the card to work properly.")},
     &TMainForm::ComProtPanelEnter},
    {&TMainForm::RTSPanel, "RTSPanel", {268, 3, 234, 91},
     {QT_TRANSLATE_NOOP("CardDefinition", "Auto ON--RTS is hardware controlled."), QT_TRANSLATE_NOOP("CardDefinition", "Auto OFF--RTS is not hardware controlled."), "", QT_TRANSLATE_NOOP("CardDefinition", "Set this jumper to select whether the RTS line is controlled through hardware or not. If "
      "the Auto jumper is not installed the RTS (Ready to Send) line is controlled through "
      "software. RTS specifies whether the software is transmitting data or waiting to receive "
      "it. This line will be set and cleared automatically when this jumper is installed.")},
     &TMainForm::RTSPanelEnter},
    {&TMainForm::BiasPanel, "BiasPanel", {13, 187, 244, 100},
     {QT_TRANSLATE_NOOP("CardDefinition", "Set the BIAS jumpers to allow a greater pull up and pull down."), QT_TRANSLATE_NOOP("CardDefinition", "For RS-485 operation, there must be a bias on the RX+ and RX- lines. If this board is to "
      "provide the bias, install these jumpers.")},
     &TMainForm::BiasPanelEnter},
    {&TMainForm::ClockPanel, "ClockPanel", {391, 488, 204, 68},
     {QT_TRANSLATE_NOOP("CardDefinition", "The crystal oscillator on the card permits selection of baud rates up to 115,200 with this "
      "jumper in the X1 position. 460,800 (4X UART clock) can be achieved by installing this "
      "jumper in the X4 position.")},
     &TMainForm::ClockPanelEnter},
    {&TMainForm::TermPanel, "TermPanel", {16, 393, 221, 63},
     {QT_TRANSLATE_NOOP("CardDefinition", "Installing the TERM jumper applies a 120 ohm load across the input for RS-422 mode and "
      "across the transmit/receive input/output for RS-485 operation. "), QT_TRANSLATE_NOOP("CardDefinition", "In RS-485 operations, where there are multiple terminals, only the RS-485 ports at each "
      "end of the network should have terminating resistors. ")},
     &TMainForm::TermPanelEnter},
};

// The selector comes first in its panel's tab order.
const SelectorEntry selectors[] = {
    {&TMainForm::EchoBox, "EchoBox", &TMainForm::EchoPanel, {12, 16, 96, 21},
     //: Setting of the Echo group (selector item, plan, --set name): the ECHO jumpers capped.
     {QT_TRANSLATE_NOOP("CardDefinition", "Echo on"),
      //: Setting of the Echo group (selector item, plan, --set name): the ECHO jumpers without caps.
      QT_TRANSLATE_NOOP("CardDefinition", "Echo off")}, &TMainForm::EchoBoxChange},
    {&TMainForm::COMBox, "COMBox", &TMainForm::ComProtPanel, {19, 26, 137, 21},
     {"RS-422/485", "RS-232"}, &TMainForm::COMBoxChange},
    {&TMainForm::AutoBox, "AutoBox", &TMainForm::RTSPanel, {22, 19, 105, 21},
     //: Setting of the Auto RTS group (selector item, plan, --set name): the AUTO jumpers capped, the hardware
     //: switches RTS. AUTO is printed on the card.
     {QT_TRANSLATE_NOOP("CardDefinition", "Auto ON"),
      //: Setting of the Auto RTS group (selector item, plan, --set name): the RTS jumpers capped instead, the
      //: software switches RTS. AUTO is printed on the card.
      QT_TRANSLATE_NOOP("CardDefinition", "Auto OFF")}, &TMainForm::AutoBoxChange},
    {&TMainForm::BiasBox, "BiasBox", &TMainForm::BiasPanel, {13, 28, 109, 21},
     //: Setting of the Bias group (selector item, plan, --set name): the BIAS jumpers without caps. BIAS is
     //: printed on the card; the other setting, "+BIAS/-BIAS", is not translated.
     {"+BIAS/-BIAS", QT_TRANSLATE_NOOP("CardDefinition", "No BIAS")}, &TMainForm::BiasBoxChange},
    {&TMainForm::ClockBox, "ClockBox", &TMainForm::ClockPanel, {15, 20, 96, 21},
     {"X1", "X4"}, &TMainForm::ClockBoxChange},
    {&TMainForm::TermBox, "TermBox", &TMainForm::TermPanel, {14, 18, 94, 21},
     //: Setting of the Port Termination group (selector item, plan, --set name): the TERM jumpers capped, the
     //: ports' terminating resistors switched in. TERM is printed on the card.
     {QT_TRANSLATE_NOOP("CardDefinition", "Terminate on"),
      //: Setting of the Port Termination group (selector item, plan, --set name): the TERM jumpers without caps.
      QT_TRANSLATE_NOOP("CardDefinition", "Terminate off")}, &TMainForm::TermBoxChange},
};

// The disabled jumpers show neighbours of the same physical block, set in
// another group: they take their twin's markings and state.
const TwoJumperEntry twoJumpers[] = {
    {&TMainForm::Auto2Jumper, "Auto2Jumper", &TMainForm::EchoPanel, {166, 17, 34, 18}, false, false, nullptr, {}, &TMainForm::AutoJumper},
    {&TMainForm::RTS2Jumper, "RTS2Jumper", &TMainForm::EchoPanel, {166, 35, 34, 18}, false, false, nullptr, {}, &TMainForm::RTSJumper},
    {&TMainForm::Echo2Jumper, "Echo2Jumper", &TMainForm::EchoPanel, {166, 53, 34, 18}, true, true, &TMainForm::Echo2JumperClick, {"ECHO A", "ECHO B"}, nullptr},
    {&TMainForm::AutoJumper, "AutoJumper", &TMainForm::RTSPanel, {178, 21, 34, 18}, true, true, &TMainForm::AutoJumperClick, {"AUTO A", "AUTO B"}, nullptr},
    {&TMainForm::RTSJumper, "RTSJumper", &TMainForm::RTSPanel, {178, 39, 34, 18}, false, true, &TMainForm::RTSJumperClick, {"RTS A", "RTS B"}, nullptr},
    {&TMainForm::EchoJumper, "EchoJumper", &TMainForm::RTSPanel, {178, 57, 34, 18}, true, false, nullptr, {}, &TMainForm::Echo2Jumper},
    {&TMainForm::BiasJumper, "BiasJumper", &TMainForm::BiasPanel, {179, 11, 34, 18}, true, true, &TMainForm::BiasJumperClick, {"BIAS1", "BIAS2"}, nullptr},
    {&TMainForm::TermJumper, "TermJumper", &TMainForm::BiasPanel, {179, 31, 34, 18}, false, false, nullptr, {}, &TMainForm::Term3Jumper},
    {&TMainForm::Bias2Jumper, "Bias2Jumper", &TMainForm::BiasPanel, {179, 68, 34, 18}, true, true, &TMainForm::Bias2JumperClick, {"BIAS3", "BIAS4"}, nullptr},
    {&TMainForm::Term2Jumper, "Term2Jumper", &TMainForm::TermPanel, {163, 20, 34, 18}, true, false, nullptr, {}, &TMainForm::BiasJumper},
    {&TMainForm::Term3Jumper, "Term3Jumper", &TMainForm::TermPanel, {163, 39, 34, 18}, true, true, &TMainForm::Term3JumperClick, {"TERM A", "TERM B"}, nullptr},
};

const LabelEntry labels[] = {
    {&TMainForm::Label4, "Label4", &TMainForm::EchoPanel, {131, 19, 30, 13}, "AUTO"},
    {&TMainForm::Label6, "Label6", &TMainForm::EchoPanel, {138, 37, 22, 13}, "RTS"},
    {&TMainForm::Label7, "Label7", &TMainForm::EchoPanel, {132, 56, 30, 13}, "ECHO"},
    {&TMainForm::Label1, "Label1", &TMainForm::ComProtPanel, {166, 4, 18, 13}, "232"},
    {&TMainForm::Label2, "Label2", &TMainForm::ComProtPanel, {202, 4, 18, 13}, "422"},
    {&TMainForm::Label3, "Label3", &TMainForm::RTSPanel, {144, 22, 30, 13}, "AUTO"},
    {&TMainForm::Label8, "Label8", &TMainForm::RTSPanel, {152, 41, 22, 13}, "RTS"},
    {&TMainForm::Label9, "Label9", &TMainForm::RTSPanel, {145, 60, 30, 13}, "ECHO"},
    {&TMainForm::Label10, "Label10", &TMainForm::BiasPanel, {150, 14, 24, 13}, "BIAS"},
    {&TMainForm::Label11, "Label11", &TMainForm::BiasPanel, {143, 34, 31, 13}, "TERM"},
    {&TMainForm::Label12, "Label12", &TMainForm::BiasPanel, {149, 69, 24, 13}, "BIAS"},
    {&TMainForm::Label13, "Label13", &TMainForm::ClockPanel, {138, 6, 13, 13}, "X1"},
    {&TMainForm::Label14, "Label14", &TMainForm::ClockPanel, {168, 6, 13, 13}, "X4"},
    {&TMainForm::Label15, "Label15", &TMainForm::TermPanel, {134, 21, 24, 13}, "BIAS"},
    {&TMainForm::Label16, "Label16", &TMainForm::TermPanel, {127, 41, 31, 13}, "TERM"},
};

// The groups' names, each shared by its circles.
//: Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section.
//: RS-232 or RS-422/485, set by the card's JP1 and JP2 blocks.
constexpr const char* ProtocolGroup = QT_TRANSLATE_NOOP("CardDefinition", "&Communication Protocol");
//: Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section.
//: Whether the card's AUTO jumpers let the hardware switch the RTS line.
constexpr const char* AutoRtsGroup = QT_TRANSLATE_NOOP("CardDefinition", "&Auto RTS");
//: Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section.
//: The card's ECHO jumpers, which echo the characters a port sends back to its receiver.
constexpr const char* EchoGroup = QT_TRANSLATE_NOOP("CardDefinition", "&Echo");
//: Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section.
//: The card's BIAS jumpers: the bias (pull-up, pull-down) of the RS-485 receive lines.
constexpr const char* BiasGroup = QT_TRANSLATE_NOOP("CardDefinition", "&Bias");
//: Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section.
//: The card's CLK jumpers, X1 or X4 times the UART clock; what the card prints stays, the accelerator may move.
constexpr const char* ClockGroup = QT_TRANSLATE_NOOP("CardDefinition", "C&LKX1/CLKX4");
//: Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section.
//: The card's TERM jumpers: the ports' terminating resistors.
constexpr const char* TermGroup = QT_TRANSLATE_NOOP("CardDefinition", "&Port Termination");

// Circles of one title form one group; the pairs mark the two ports' blocks,
// each circle naming its port and what the card prints beside the place.
const CircleEntry circles[] = {
    {&TMainForm::CommProtA, "CommProtA", {108, 164, 37, 53}, &TMainForm::ComProtPanel, ProtocolGroup, "A", "JP1"},
    {&TMainForm::ComProtB, "ComProtB", {108, 234, 37, 54}, &TMainForm::ComProtPanel, ProtocolGroup, "B", "JP2"},
    {&TMainForm::RTSA, "RTSA", {466, 93, 26, 18}, &TMainForm::RTSPanel, AutoRtsGroup, "A", "AUTO A/RTS A"},
    {&TMainForm::RTSB, "RTSB", {466, 123, 26, 18}, &TMainForm::RTSPanel, AutoRtsGroup, "B", "AUTO B/RTS B"},
    {&TMainForm::EchoA, "EchoA", {466, 111, 26, 12}, &TMainForm::EchoPanel, EchoGroup, "A", "ECHO A"},
    {&TMainForm::EchoB, "EchoB", {466, 140, 26, 12}, &TMainForm::EchoPanel, EchoGroup, "B", "ECHO B"},
    {&TMainForm::Bias1, "Bias1", {160, 74, 21, 14}, &TMainForm::BiasPanel, BiasGroup, "", "BIAS1"},
    {&TMainForm::Bias2, "Bias2", {150, 175, 21, 12}, &TMainForm::BiasPanel, BiasGroup, "", "BIAS2"},
    {&TMainForm::Bias3, "Bias3", {161, 120, 23, 16}, &TMainForm::BiasPanel, BiasGroup, "", "BIAS3"},
    {&TMainForm::Bias4, "Bias4", {157, 245, 25, 19}, &TMainForm::BiasPanel, BiasGroup, "", "BIAS4"},
    {&TMainForm::ClockA, "ClockA", {298, 113, 29, 19}, &TMainForm::ClockPanel, ClockGroup, "A", "CLK A"},
    {&TMainForm::ClockB, "ClockB", {295, 173, 29, 21}, &TMainForm::ClockPanel, ClockGroup, "B", "CLK B"},
    {&TMainForm::TermA, "TermA", {160, 87, 21, 14}, &TMainForm::TermPanel, TermGroup, "A", "TERM A"},
    {&TMainForm::TermB, "TermB", {150, 188, 21, 12}, &TMainForm::TermPanel, TermGroup, "B", "TERM B"},
};
// clang-format on

TNotifyEvent Bind(TMainForm& form, Handler handler)
{
    if (!handler)
        return {};
    return [&form, handler](QObject* sender) { (form.*handler)(sender); };
}

void CreatePanel(TMainForm& form, const PanelEntry& entry)
{
    auto* panel = new TRadioPanel(form.centralWidget());
    panel->setObjectName(entry.name);
    panel->setGeometry(entry.bounds);
    panel->SetLines(Translated(entry.lines));
    panel->OnEnter = Bind(form, entry.onEnter);
    form.*entry.panel = panel;
}

void CreateSelector(TMainForm& form, const SelectorEntry& entry)
{
    auto* box = new TComboBox(form.*entry.panel);
    box->setObjectName(entry.name);
    box->setGeometry(entry.bounds);
    box->SetItemHeight(SelectorItemHeight);
    // A setting is known by its English name too, typed or given to --set.
    box->SetItems(Translated(entry.items), entry.items);
    box->OnChange = Bind(form, entry.onChange);
    form.*entry.box = box;
}

void CreateTwoJumper(TMainForm& form, const TwoJumperEntry& entry)
{
    auto* jumper = new TTwoJumper(form.*entry.panel);
    jumper->setObjectName(entry.name);
    jumper->setGeometry(entry.bounds);
    jumper->SetClosed(entry.closed);
    jumper->setEnabled(entry.enabled);
    jumper->OnClick = Bind(form, entry.onClick);
    jumper->SetMarkings(entry.markings);
    form.*entry.jumper = jumper;
}

void CreateClockJumper(TMainForm& form)
{
    auto* jumper = new TThreeJumper(form.ClockPanel);
    jumper->setObjectName("ClockJumper");
    jumper->setGeometry(139, 23, 43, 18);
    jumper->SetJumperState(jsLeft);
    jumper->OnClick = Bind(form, &TMainForm::ClockJumperClick);
    jumper->SetMarkings({"CLK A", "CLK B"});
    form.ClockJumper = jumper;
}

void CreateLabel(TMainForm& form, const LabelEntry& entry)
{
    auto* label = new QLabel(entry.caption, form.*entry.panel);
    label->setObjectName(entry.name);
    label->setGeometry(entry.bounds);
    // Labels take the size of their text, which depends on the font at hand.
    label->adjustSize();
    form.*entry.label = label;
}

void CreateCircle(TMainForm& form, const CircleEntry& entry)
{
    auto* circle = new TBoardHighlight(form.BoardImage1);
    circle->setObjectName(entry.name);
    circle->setGeometry(entry.bounds);
    circle->SetTitle(Translated(entry.title));
    circle->setProperty(EnglishTitleProperty, QString(entry.title).remove('&'));
    circle->SetPort(entry.port);
    circle->SetMarking(entry.marking);
    form.*entry.circle = circle;
}

void CreateBoardImage(TMainForm& form)
{
    auto* board = new TBoardImage(form.centralWidget());
    board->setObjectName("BoardImage1");
    board->setGeometry(164, 123, 600, 451);
    board->SetMenu(form.menuBar());
    board->Picture()->LoadFromFile(":/CardPhotograph.jpg");
    board->DensePicture()->LoadFromFile(":/CardPhotograph@2x.jpg");
    // The photograph decodes while the rest of the window is built, instead
    // of holding up the first paint.
    board->DecodeAhead();
    form.BoardImage1 = board;
    for (const CircleEntry& entry : circles)
        CreateCircle(form, entry);
}

// A panel with everything on it: the selector first, so that it comes first
// in the panel's tab order, then the jumpers and their labels.
void CreatePanelWithControls(TMainForm& form, const PanelEntry& entry)
{
    CreatePanel(form, entry);
    for (const SelectorEntry& selector : selectors) {
        if (selector.panel == entry.panel)
            CreateSelector(form, selector);
    }
    for (const TwoJumperEntry& jumper : twoJumpers) {
        if (jumper.panel == entry.panel)
            CreateTwoJumper(form, jumper);
    }
    if (entry.panel == &TMainForm::ClockPanel)
        CreateClockJumper(form);
    for (const LabelEntry& label : labels) {
        if (label.panel == entry.panel)
            CreateLabel(form, label);
    }
}

// The caption of the group whose panel holds `jumper`.
QString GroupOf(TMainForm& form, const TCustomJumper* jumper)
{
    for (const CircleEntry& entry : circles) {
        if (form.*entry.panel == jumper->parentWidget())
            return (form.*entry.circle)->CaptionText();
    }
    return {};
}

// A disabled jumper shows its twin's physical jumper from now on, and says
// where that one is set.
void BindTwin(TMainForm& form, const TwoJumperEntry& entry)
{
    TTwoJumper* jumper = form.*entry.jumper;
    const TTwoJumper* twin = form.*entry.twin;
    jumper->SetTwin(form.*entry.twin);
    jumper->SetMarkings(twin->Markings());
    //: Tooltip of a jumper drawn faded in a popup: that jumper is set in the popup of another jumper group,
    //: whose name (%1, without "&") follows: "Set under Auto RTS".
    const QString where = QCoreApplication::translate("CardDefinition", "Set under %1").arg(GroupOf(form, twin));
    jumper->setToolTip(where);
    jumper->setAccessibleDescription(where);
}

} // namespace

QString EnglishTitle(const TBoardHighlight* Circle)
{
    return Circle->property(EnglishTitleProperty).toString();
}

const QStringList& ProtocolJumperMarkings()
{
    static const QStringList markings{"JP1", "JP2"};
    return markings;
}

void LoadCardDefinition(TMainForm& form)
{
    // The photograph stands between the first panel and the others.
    CreatePanelWithControls(form, panels[0]);
    CreateBoardImage(form);
    for (const PanelEntry& entry : std::span(panels).subspan(1))
        CreatePanelWithControls(form, entry);

    // References are resolved once every component exists.
    for (const CircleEntry& entry : circles)
        (form.*entry.circle)->SetRadioPanel(form.*entry.panel);
    form.BoardImage1->SetFirst(form.CommProtA);
    for (const TwoJumperEntry& entry : twoJumpers) {
        if (entry.twin)
            BindTwin(form, entry);
    }
}
