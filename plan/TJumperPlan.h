#pragma once
// A jumper plan: the present setting of every jumper group on a board image,
// in the order of the groups' menu entries, to take to the card. It is read
// from the live controls, so it says what the popups show; a group whose
// panel has not been entered yet is read as its first entry will show it.
// Reading creates, opens, focuses and changes nothing on the screen: jumpers
// that a first entry would make are made in a holder of the plan's own that
// is never shown.

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>

#include <memory>

class QWidget;
class TBoardHighlight;
class TBoardImage;
class TCustomJumper;
class TRadioPanel;

// A label beside the jumpers, in its panel's coordinates.
struct TPlanLabel {
    QString Text;
    QRect Place;
};

struct TPlanGroup {
    int Number = 0;       // 1 up, in menu order
    QString Title;        // without "&"
    QString Setting;      // the selector's item that the jumpers show
    bool Default = false; // the panel was never entered: the definition's setting
    // Where the group's circles are on the card, by the names the card
    // prints beside them ("JP1", "CLK A"); by their place in the group where
    // it prints none.
    QStringList Blocks;
    QList<const TBoardHighlight*> Circles;
    // The jumpers as drawn (places in the panel's coordinates), the labels
    // beside them and the rectangle that holds both.
    QList<const TCustomJumper*> Jumpers;
    // The jumpers drawn here that another group sets, with that group's number.
    QHash<const TCustomJumper*, int> SetIn;
    QList<TPlanLabel> Labels;
    QRect Area;
    // What to do at the card, a line for each enabled jumper (alike jumpers
    // in rows share a line), named as the card marks it: "AUTO A and AUTO B: cap on".
    QStringList Steps;
};

class TJumperPlan
{
    Q_DECLARE_TR_FUNCTIONS(TJumperPlan)

public:
    struct THeading {
        QString Maker;
        QString Card;
        QString Program; // name and version
        QDateTime Made;
        // How a group left at its first setting is marked after the setting.
        QString DefaultNote;
    };

    TJumperPlan(const TBoardImage* Board, THeading Heading);
    ~TJumperPlan();
    TJumperPlan(const TJumperPlan&) = delete;
    TJumperPlan& operator=(const TJumperPlan&) = delete;

    const TBoardImage* Board() const { return FBoard; }
    const THeading& Heading() const { return FHeading; }
    const QList<TPlanGroup>& Groups() const { return FGroups; }

    // "Jumper plan for the Pelmora VX-2420".
    QString Title() const;
    // "Setup 1.0, 2026-12-16 14:05".
    QString Subtitle() const;
    // The setting as the plan states it: "RS-232", or "RS-422/485 (not yet
    // chosen: default)".
    QString SettingText(const TPlanGroup& Group) const;
    // A table for an e-mail: the heading, then a row for each step.
    QString Text() const;

private:
    TPlanGroup ReadGroup(const TBoardHighlight* Circle, int Number);
    QList<const TCustomJumper*> JumpersOf(TRadioPanel* Panel);
    // Finds, for each jumper that shows another group's jumper, that group.
    void FindSetters();

    const TBoardImage* FBoard;
    THeading FHeading;
    // Parent of the jumpers a first entry would make; never shown.
    std::unique_ptr<QWidget> FHolder;
    QList<TPlanGroup> FGroups;
};
