#pragma once
// Several controls recognise a related control by its exact class, not by
// inheritance: a class derived from the named one does not count.

#include <QObject>

template <typename Class>
bool IsClass(const QObject* object)
{
    return object && object->metaObject() == &Class::staticMetaObject;
}
