#pragma once
// A real disk that is full: a tmpfs of 20 KiB mounted over a temporary folder
// for one test, with an older file put on it and the rest filled up but for
// some free room, unmounted when the test ends, also when it fails. Mounting
// takes root; the tests skip without it. The table of saves onto it is
// shared by the program's command line and its main window.

#include "Commands.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <unistd.h>

class FullDisk
{
public:
    FullDisk() = default;
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk()
    {
        if (mounted_)
            QProcess::execute("umount", {folder_.path()});
    }

    static bool CanMount() { return geteuid() == 0; }

    // Mounts the disk, puts `Older` at `Name` unless it is empty and fills
    // the rest but `Free` bytes (whole pages); false, with Error() saying
    // why, when that failed.
    bool Prepare(const QString& Name, const QByteArray& Older, qint64 Free)
    {
        name_ = Name;
        older_ = Older;
        return Mount() && (Older.isEmpty() || Put(Name, Older)) && Fill(Free);
    }

    QString FilePath(const QString& Name) const { return folder_.filePath(Name); }
    QString Error() const { return error_; }

    // What differs from what Prepare() left: files that came, went or
    // changed; empty when nothing did.
    QString Changes() const
    {
        QStringList expected{Filler};
        if (!older_.isEmpty())
            expected << name_;
        expected.sort();
        const QStringList entries =
            QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (entries != expected)
            return "the disk holds " + entries.join(", ") + " instead of " + expected.join(", ");
        QFile older(FilePath(name_));
        if (!older_.isEmpty() && (!older.open(QIODevice::ReadOnly) || older.readAll() != older_))
            return name_ + " is no longer the older file";
        return {};
    }

    // The system's words for a full disk, as the program passes them on.
    static QString Reason() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

private:
    static constexpr const char* Filler = "filler";

    bool Mount()
    {
        const Command mount = RunCommand("mount", {"-t", "tmpfs", "-o", "size=20k", "tmpfs", folder_.path()});
        mounted_ = mount.status == 0;
        if (!mounted_)
            error_ = "mount: " + mount.err;
        return mounted_;
    }

    bool Put(const QString& Name, const QByteArray& Bytes)
    {
        QFile file(FilePath(Name));
        if (file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.flush())
            return true;
        error_ = Name + ": " + file.errorString();
        return false;
    }

    // Writes pages until the disk takes no more, then gives `Free` back.
    bool Fill(qint64 Free)
    {
        QFile filler(FilePath(Filler));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            error_ = filler.errorString();
            return false;
        }
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) { }
        filler.resize(filler.size() - Free);
        const qint64 available = QStorageInfo(folder_.path()).bytesAvailable();
        if (available != Free)
            error_ = QString("%1 bytes free instead of %2").arg(available).arg(Free);
        return available == Free;
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
    QString name_;
    QByteArray older_;
    QString error_;
};

// Saves onto the full disk: each format, over an older file of its name or
// where there was none, with no room at all (the first write fails) or a
// page of it, which a PDF or a picture fills part-way through a write.
inline void AddFullDiskRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("older"); // empty: no file of that name before
    QTest::addColumn<qint64>("free");
    const QByteArray none;
    // clang-format off
    QTest::newRow("PDF, no room, over an older plan")        << "plan.pdf" << QByteArray("%PDF-1.4 an older plan\n") << qint64(0);
    QTest::newRow("PDF, a page of room, over an older plan") << "plan.pdf" << QByteArray("%PDF-1.4 an older plan\n") << qint64(4096);
    QTest::newRow("PDF, a page of room")                     << "plan.pdf" << none                                   << qint64(4096);
    QTest::newRow("PNG, no room")                            << "plan.png" << none                                   << qint64(0);
    QTest::newRow("PNG, a page of room, over an older plan") << "plan.png" << QByteArray("\x89PNG an older plan")    << qint64(4096);
    QTest::newRow("text, no room, over an older plan")       << "plan.txt" << QByteArray("An older plan\n")          << qint64(0);
    QTest::newRow("text, no room")                           << "plan.txt" << none                                   << qint64(0);
    // clang-format on
}
