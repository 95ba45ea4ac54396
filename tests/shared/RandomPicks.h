#pragma once
// The random choices of a monkey test: one seeded stream, so that a run is
// replayed with its seed.

#include <QPoint>
#include <QRect>

#include <random>

class RandomPicks
{
public:
    explicit RandomPicks(unsigned seed);

    // One of 0 .. n - 1.
    int Pick(int n);
    // A point inside `rect` (its top left when it is empty).
    QPoint PointIn(const QRect& rect);

private:
    std::mt19937 random_;
};
