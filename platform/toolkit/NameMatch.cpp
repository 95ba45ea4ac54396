/*
 * Looks a name up by linear search; the whole first list is tried before the second, and the first
 * of several equal entries wins.
 */
#include "NameMatch.h"

namespace {

qsizetype IndexIn(const QStringList& Names, const QString& Name)
{
    for (qsizetype i = 0; i < Names.size(); ++i) {
        if (Names[i].compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

qsizetype IndexOfName(const QString& Name, const QStringList& Names, const QStringList& OtherNames)
{
    const qsizetype index = IndexIn(Names, Name);
    return index >= 0 ? index : IndexIn(OtherNames, Name);
}
