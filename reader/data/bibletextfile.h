#pragma once

#include "btdformat.h"
#include "result.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reads Bible text data files. Keeps no state: every call opens the file, verifies the
// header and closes it again.
namespace BibleTextFile {

struct TitleInfo
{
    QString title;
    int translationNumber = 0;
};

// The header of an existing file of at least HeaderSize bytes with the right magic.
std::optional<BtdFormat::Header> readHeader(const QString &path);

// Title and translation number; empty optional when the file is missing, too new, of the
// wrong size or has an empty title. The check word is not tested here.
std::optional<TitleInfo> readTitle(const QString &path);

struct Section
{
    QByteArray bytes;
    QString message; // empty on success
    // A wrong kind code or a file that could not be read although it exists: the message
    // (the system's description) is worth showing itself, with the title "Programm".
    bool unexpected = false;
    bool ok() const { return message.isEmpty(); }
};

// The uncompressed, CRC-checked bytes of one section, or the German message of the first
// check that failed. fileBookPosition is the book's FileBookNumber - 1. Shows nothing.
// A section is kept for the next read of the same file state (SectionCache) unless keep is
// false: a reader that only wants it once to derive something else.
Section readSection(const QString &path, int fileBookPosition, int kind, bool keep = true);

QString titleFromScrambled(const QByteArray &scrambled);

} // namespace BibleTextFile
