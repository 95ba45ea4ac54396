#pragma once
// The caps on the card's drawing, read back from a picture of it (the
// photograph or the plan's overview) at the places the drawing gives each
// block's pins, to hold against the jumpers that stand for them.

#include <QString>

class QImage;
class TCustomJumper;

// How the cap that `Jumper` stands for sits on the block its marking
// `Marking` names, read from `Picture`, which shows the card at `Scale`
// pixels per pixel of the photograph: "cap" or "open" for two pins, "left"
// (pins 1-2), "right" (pins 2-3) or "open" for three; "both" where both
// sides look capped, "no block" where the drawing has no block of that name.
QString CapOnCard(const QImage& Picture, qreal Scale, const TCustomJumper* Jumper, const QString& Marking);

// How `Jumper` itself is set, in the same words.
QString CapOfJumper(const TCustomJumper* Jumper);
