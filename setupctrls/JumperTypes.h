#pragma once
// Enumerations shared by the jumper pictures.

// Direction in which the upright picture of a jumper is turned.
enum TOrientationType { otUp, otDown, otLeft, otRight };

// Where the cap of a three-pin jumper sits, naming pins of the upright picture.
enum TJumperState { jsOpen, jsLeft, jsRight };

// bsSingle: black outlines; bsNone: outlines in the fill colour.
enum TBorderStyle { bsNone, bsSingle };

// otLeft and otRight lie across the horizontal axis of otUp and otDown.
constexpr bool IsVertical(TOrientationType orientation)
{
    return orientation == otLeft || orientation == otRight;
}
