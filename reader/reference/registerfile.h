#pragma once

#include "registerrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// "Register.dat": one record per line, five comma-separated fields (keyword, book, reference
// text, chapter, verse); texts may stand in double quotes and then hold commas; numbers are
// decimal 0..255. The file is Windows-1252 with CR LF line ends.
namespace RegisterFile {

// False when a field is missing, a number is not one or lies outside 0..255, or text follows
// the fifth field. The record keeps the fields read before the fault.
bool parseRecord(QStringView line, RegisterRecord *record);

struct Contents
{
    QList<RegisterRecord> records;
    // 0 when every line was read; else the 1-based number of the line that ended the loading.
    int failedLine = 0;
};

// Reads records up to the first line that cannot be read; that line and all after it are
// left out. Empty lines are skipped.
Contents decode(const QByteArray &bytes);

// Without the file the register holds one empty record, as the program always had one.
Contents load(const QString &path);

// The file form of records. Fails with a message when a text holds a double quote or a line
// break, which the format cannot carry, or a character outside Windows-1252.
bool encode(const QList<RegisterRecord> &records, QByteArray *bytes, QString *error);

} // namespace RegisterFile
