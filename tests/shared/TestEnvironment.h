#pragma once
// The test process's environment: numbers a run is tuned with, and variables
// the programs a test starts inherit.

#include <QByteArray>

#include <optional>

// The environment variable `name` as a number; `fallback` when it is unset or
// no number.
int EnvironmentNumber(const char* name, int fallback);

// Sets an environment variable of the test process (which the programs it
// starts inherit), or unsets it for no `value`, and puts the old value back at
// the end of the scope.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};
