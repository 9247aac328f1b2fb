#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that outside hands may have replaced: only a regular file is read
// (a FIFO would block forever, a device never ends), and never more than maxBytes.
// Symbolic links are followed to what they name.
struct BoundedFile
{
    enum Status { Read, Missing, NotRegular, TooLarge, Unreadable };

    Status status = Unreadable;
    QByteArray bytes;  // the whole file when status is Read
    QString reason;    // why not, in words, otherwise

    bool ok() const { return status == Read; }

    static BoundedFile read(const QString &path, qint64 maxBytes);
};
