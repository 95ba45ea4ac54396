#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int Code)
{
    return QString::fromLocal8Bit(std::strerror(Code));
}

// The file `FileName` leads to through its links; where the last link leads
// to no file, the place the file is to take.
QString LinkTarget(const QString& FileName)
{
    QFileInfo info(FileName);
    // No further than the system follows links in one name; a longer chain
    // (a loop) is refused by the system with its own reason.
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Why a file of this kind cannot be replaced by a saved one; empty for a
// regular file. Renaming over a named pipe or a device would take away what
// others read from or write to, and a folder cannot be renamed over.
QString KindReason(mode_t Mode)
{
    if (S_ISREG(Mode))
        return {};
    if (S_ISDIR(Mode))
        return QCoreApplication::translate("AtomicFile", "It is a folder, not a file");
    if (S_ISFIFO(Mode))
        return QCoreApplication::translate("AtomicFile", "It is a named pipe (FIFO), not a regular file");
    if (S_ISSOCK(Mode))
        return QCoreApplication::translate("AtomicFile", "It is a socket, not a regular file");
    return QCoreApplication::translate("AtomicFile", "It is a device, not a regular file");
}

// Why the file at `Target`, of `Mode`, may not be replaced; empty where it may.
QString Refusal(const QByteArray& Target, mode_t Mode)
{
    const QString kind = KindReason(Mode);
    if (!kind.isEmpty())
        return kind;
    // As QSaveFile: a file the user may not write is not replaced, although
    // its folder would let the rename through.
    return ::faccessat(AT_FDCWD, Target.constData(), W_OK, AT_EACCESS) == 0 ? QString() : SystemReason(errno);
}

QByteArray RandomLetters(int Count)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray text(Count, Qt::Uninitialized);
    for (char& letter : text)
        letter = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return text;
}

} // namespace

AtomicFile::AtomicFile(const QString& FileName)
    : fileName_(FileName)
{
}

AtomicFile::~AtomicFile()
{
    if (handle_ >= 0)
        ::close(handle_);
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
}

bool AtomicFile::Begin(QString* Error)
{
    target_ = LinkTarget(fileName_);
    const QByteArray target = QFile::encodeName(target_);
    struct stat older;
    const bool exists = ::stat(target.constData(), &older) == 0;
    *Error = exists ? Refusal(target, older.st_mode) : errno == ENOENT ? QString() : SystemReason(errno);
    if (!Error->isEmpty())
        return false;
    // A new file gets what the umask allows of 0666; a replaced one keeps
    // its permissions, and nobody else reads the temporary file until then.
    if (!CreateTemporary(QFileInfo(target_).absolutePath(), exists ? 0600 : 0666, Error))
        return false;
    // As QSaveFile: a file system without permissions (FAT) keeps its own.
    if (exists)
        ::fchmod(handle_, older.st_mode & 0777);
    return open(WriteOnly | Unbuffered);
}

bool AtomicFile::CreateTemporary(const QString& Folder, mode_t Mode, QString* Error)
{
    const QByteArray folder = QFile::encodeName(Folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = folder + "/.setup-" + RandomLetters(6);
        handle_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
        if (handle_ >= 0) {
            temporary_ = path;
            cleanup_.emplace(path, SignalCleanup::File);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    *Error = SystemReason(errno);
    return false;
}

qint64 AtomicFile::writeData(const char* Data, qint64 Size)
{
    for (;;) {
        const ssize_t written = ::write(handle_, Data, size_t(Size));
        if (written >= 0)
            return written;
        if (errno != EINTR) {
            setErrorString(SystemReason(errno));
            return -1;
        }
    }
}

bool AtomicFile::Commit(QString* Error)
{
    // A disk that cannot store what it took (an I/O error, a full network
    // share) may say so only when asked to sync, or at the close.
    while (::fsync(handle_) != 0) {
        if (errno != EINTR) {
            *Error = SystemReason(errno);
            return false;
        }
    }
    const int closed = ::close(handle_);
    handle_ = -1;
    if (closed != 0 || ::rename(temporary_.constData(), QFile::encodeName(target_).constData()) != 0) {
        *Error = SystemReason(errno);
        return false;
    }
    temporary_.clear();
    cleanup_.reset();
    return true;
}
