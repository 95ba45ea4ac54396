/*
 * Reads numeric settings and overrides variables for a scope.
 */
#include "TestEnvironment.h"

#include <QtGlobal>

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Only the pointer is kept, so `name` must outlive the object.
ScopedVariable::ScopedVariable(const char* name, const std::optional<QByteArray>& value)
    : name_(name)
{
    // Saved before the change; old_ stays empty for an unset variable, which the destructor then
    // unsets.
    if (qEnvironmentVariableIsSet(name))
        old_ = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

ScopedVariable::~ScopedVariable()
{
    if (old_)
        qputenv(name_, *old_);
    else
        qunsetenv(name_);
}
