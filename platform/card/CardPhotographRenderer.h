#pragma once
// The drawing of the card: its photograph, for the program that writes it
// and for the test that checks the photograph against the card's definition,
// and the card with the caps where a jumper plan puts them, for the plan.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

// A line of the silkscreen that names a jumper place: the name, and after
// two spaces whatever else the line says ("JP1  PROT A").
struct TPrintedMarking {
    QString Text;
    QPointF At;  // the start of its baseline, in pixels of the photograph
    double Size; // its height in pixels of the photograph

    QString Name() const;
    // Where it stands on the photograph.
    QRectF Bounds() const;
};

// Every place name the silkscreen prints beside a jumper block.
const QList<TPrintedMarking>& PlaceMarkings();
// What else it prints there: the rows' numbers and the sides' names
// ("232  422", X1, X4).
const QList<TPrintedMarking>& PinMarkings();

// A jumper cap over two neighbouring pins of a row, from `Column` on.
struct TJumperCap {
    int Row;
    int Column;
};

// A pin header of the card: the places the silkscreen names it by, where
// it stands (its pins fill `Area`, in pixels of the photograph) and the caps
// on it.
struct TJumperBlock {
    QStringList Names;
    QRectF Area;
    int Columns;
    int Rows;
    QList<TJumperCap> Caps;

    // The centre of a pin, in pixels of the photograph; columns count from
    // pin 1.
    QPointF Pin(int Row, int Column) const;
    // Where a cap is drawn over its two pins.
    QRectF CapPlace(const TJumperCap& Cap) const;
};

// Every jumper block of the card, in the order they are drawn, with the caps
// as the card leaves the factory: those the photograph shows.
const QList<TJumperBlock>& JumperBlocks();

// The JPEG quality the photographs are written at.
constexpr int PhotographQuality = 70;

struct TCardPhotographs {
    QImage Photo; // 600 x 451
    QImage Dense; // the same card at twice the size
};

// The photographs, the same on every call (their grain has a fixed seed).
TCardPhotographs RenderCardPhotographs();

// The card as the photograph shows it but with the caps of `Blocks` (the
// blocks of JumperBlocks(), their caps changed), drawn at `Scale` pixels per
// pixel of the photograph and without the photograph's grain: sharp on paper
// at any resolution. Null where the picture cannot get its memory.
QImage RenderCard(const QList<TJumperBlock>& Blocks, qreal Scale);
