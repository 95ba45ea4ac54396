#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <paths.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's own test of a runtime folder: a folder, not a link to one, owned by
// the user, with mode 0700. Where it fails, Qt would make a folder of its
// own or change the mode of this one; a missing one Qt would make.
bool Usable(const QByteArray& Path)
{
    struct stat status;
    return !Path.isEmpty() && ::lstat(Path.constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
}

// Qt's temporary folder, which is empty where TMPDIR names a missing folder:
// the system's then.
QString TemporaryFolder()
{
    const QString folder = QDir::tempPath();
    return folder.isEmpty() ? QDir::cleanPath(_PATH_TMP) : folder;
}

} // namespace

RuntimeFolder::RuntimeFolder()
{
    if (Usable(qgetenv("XDG_RUNTIME_DIR")))
        return;
    // QTemporaryDir makes it with mode 0700.
    folder_ = std::make_unique<QTemporaryDir>(TemporaryFolder() + "/setup-runtime-XXXXXX");
    if (!folder_->isValid())
        return;
    const QByteArray path = QFile::encodeName(folder_->path());
    cleanup_.emplace(path, SignalCleanup::Folder);
    qputenv("XDG_RUNTIME_DIR", path);
}
