#pragma once
// The drawing of the card's photograph, for the program that writes it and
// for the test that checks the photograph against the card's definition.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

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

// The JPEG quality the photographs are written at.
constexpr int PhotographQuality = 70;

struct TCardPhotographs {
    QImage Photo; // 600 x 451
    QImage Dense; // the same card at twice the size
};

// The photographs, the same on every call (their grain has a fixed seed).
TCardPhotographs RenderCardPhotographs();
