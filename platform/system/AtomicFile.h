#pragma once
// A file replaced whole or not at all. What is written goes to a temporary
// file of a short name in the file's own folder (so that a name as long as
// the file system allows can still be replaced), which Commit() syncs to the
// disk and renames over the file in one step. Anything short of a commit -
// a failed write, a failed sync, a signal that ends the program - leaves the
// older file byte for byte and no temporary file behind. A link to a file
// stays a link: the file it leads to is replaced, with that file's
// permissions. A name that is not a regular file (a folder, a named pipe, a
// device, a socket, or a link to one) is refused, never replaced.

#include "SignalCleanup.h"

#include <QIODevice>
#include <QString>

#include <optional>

#include <sys/types.h>

class AtomicFile : public QIODevice
{
public:
    explicit AtomicFile(const QString& FileName);
    ~AtomicFile() override;

    // Opens the temporary file for writing; false, with the reason in
    // `Error`, when the file at the name cannot be replaced.
    bool Begin(QString* Error);
    // Syncs what was written to the disk and puts it in the file's place;
    // false, with the system's reason in `Error`, when that failed.
    bool Commit(QString* Error);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* Data, qint64 Size) override;

private:
    bool CreateTemporary(const QString& Folder, mode_t Mode, QString* Error);

    QString fileName_;
    QString target_; // the file the name leads to through its links
    QByteArray temporary_;
    int handle_ = -1;
    std::optional<SignalCleanup> cleanup_;
};
