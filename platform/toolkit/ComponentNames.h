#pragma once

#include <QString>

class QObject;

// True when no object below `owner` (at any depth) carries `name`,
// compared without regard to letter case.
bool IsComponentNameFree(const QObject* owner, const QString& name);

// `base` followed by the smallest number from 1 up that gives a free name
// below `owner`, e.g. "Bias5" when Bias1 to Bias4 exist.
QString FreeComponentName(const QObject* owner, const QString& base);
