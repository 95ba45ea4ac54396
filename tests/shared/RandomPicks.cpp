/*
 * Draws numbers and points from one seeded generator, so the order of calls decides the results.
 */
#include "RandomPicks.h"

#include <QtGlobal>

RandomPicks::RandomPicks(unsigned seed)
    : random_(seed)
{
}

int RandomPicks::Pick(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

QPoint RandomPicks::PointIn(const QRect& rect)
{
    // Pick() needs at least 1; x is drawn before y.
    return {rect.left() + Pick(qMax(1, rect.width())), rect.top() + Pick(qMax(1, rect.height()))};
}
