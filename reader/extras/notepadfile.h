#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The notepad's file "Notiz.txt": records of a 16-bit little-endian length and that many
// Windows-1252 characters. The note is the last complete record; the program writes one.
namespace NotepadFile {

constexpr int MaxCharacters = 30000;

inline QString fileName()
{
    return QStringLiteral("Notiz.txt");
}

// The note of the file's bytes: empty for no bytes, nothing when no record is complete.
std::optional<QString> decode(QByteArrayView bytes);
// An empty note when the file does not exist. Fails when the file cannot be read or holds
// no complete record.
Result<QString> read(const QString &path);
// The characters of the note that the file cannot hold, each once in the order they first
// appear; write() stores each of them as "?".
QString lostCharacters(const QString &note);
// Replaces the file in one step, so that a failed write keeps the old note. Fails on a note
// longer than MaxCharacters.
Result<bool> write(const QString &path, const QString &note);

} // namespace NotepadFile
