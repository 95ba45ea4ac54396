#pragma once
// How a name the user gives (typed into a selector, or given on the command
// line) finds what it names: the shown texts first, then the same things'
// other names (English, where the program shows another language), letter
// case ignored. The selectors and the command line ask here, so that a name
// finds the same thing in both.

#include <QStringList>

// The index of `Name` among `Names` or, failing that, among `OtherNames`;
// -1 when neither has it.
qsizetype IndexOfName(const QString& Name, const QStringList& Names, const QStringList& OtherNames);
