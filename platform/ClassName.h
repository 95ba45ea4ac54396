#pragma once
// Several controls recognise a related control by its exact class name, not by
// inheritance: a class derived from the named one does not count.

#include <QObject>
#include <cstring>

inline bool IsClass(const QObject* object, const char* className)
{
    return object && std::strcmp(object->metaObject()->className(), className) == 0;
}
