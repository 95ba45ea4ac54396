#pragma once
// Qt wants a runtime folder of the user's (XDG_RUNTIME_DIR: a folder of the
// user's own that nobody else may enter). Without a usable one (cron, su, a
// login without a session) it warns on standard error and makes a folder of
// its own in the temporary folder, which outlives the program - at the file
// system's root where TMPDIR names a missing folder - or changes the mode of
// the folder it was given. The program gives itself a private folder
// instead, which goes when the program ends: normally, at a failure, or by
// SIGTERM, SIGINT or SIGHUP.

#include "SignalCleanup.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

class RuntimeFolder
{
public:
    // Makes the private folder and names it in XDG_RUNTIME_DIR where the
    // folder named there is missing or unusable; to be made before the
    // application object and before any other thread starts.
    RuntimeFolder();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::optional<SignalCleanup> cleanup_;
};
