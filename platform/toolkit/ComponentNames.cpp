/*
 * Finds an unused object name by trying numbers in turn, each checked by a fresh search of all the
 * owner's descendants; the owner's own name is not compared.
 */
#include "ComponentNames.h"

#include <QObject>

bool IsComponentNameFree(const QObject* owner, const QString& name)
{
    const auto objects = owner->findChildren<QObject*>();
    for (const QObject* object : objects) {
        if (object->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString FreeComponentName(const QObject* owner, const QString& base)
{
    for (int number = 1;; ++number) {
        const QString name = base + QString::number(number);
        if (IsComponentNameFree(owner, name))
            return name;
    }
}
