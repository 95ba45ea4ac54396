#pragma once
// The drawing of the card's photograph, for the program that writes it and
// for the test that checks the photograph against the card's definition.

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

// A jumper cap over two neighbouring pins of a row, from `Column` on.
struct TJumperCap {
    int Row;
    int Column;
};

// A pin header of the card: the places the silkscreen names it by, where
// it stands (its pins fill `Area`, in pixels of the photograph) and the caps
// the photograph shows on it.
struct TJumperBlock {
    QStringList Names;
    QRectF Area;
    int Columns;
    int Rows;
    QList<TJumperCap> Caps;
};

// Every jumper block the photograph shows, in the order it draws them.
const QList<TJumperBlock>& JumperBlocks();

// The JPEG quality the photographs are written at.
constexpr int PhotographQuality = 70;

struct TCardPhotographs {
    QImage Photo; // 600 x 451
    QImage Dense; // the same card at twice the size
};

// The photographs, the same on every call (their grain has a fixed seed).
TCardPhotographs RenderCardPhotographs();
