#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Decoded sections and plain texts of Bible text data files, kept for the run so that a book
// read again (another view, a translation change back, every search) is not read, checked and
// decompressed again. An entry belongs to one state of one file: its identity (device and
// inode), size and modification time. A file changed or replaced under the program is read
// anew. Only translation data is kept, nothing of the user's.
namespace SectionCache {

struct Stamp
{
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
};

// The file's current state; empty when it cannot be examined (missing, say).
std::optional<Stamp> stampOf(const QString &path);

std::optional<QByteArray> section(const Stamp &file, int fileBookPosition, int kind);
void keepSection(const Stamp &file, int fileBookPosition, int kind, const QByteArray &bytes);

std::optional<QString> plainText(const Stamp &file, int fileBookPosition);
void keepPlainText(const Stamp &file, int fileBookPosition, const QString &text);

// What is held, in bytes. Past the limit the oldest file's entries go first; a limit of 0
// keeps nothing (a program that reads every book once).
qint64 bytesHeld();
void setLimit(qint64 bytes);
void clear();

} // namespace SectionCache
