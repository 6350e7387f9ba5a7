#pragma once

#include <QString>

// The program folder is the folder of the executable: data files (.btd, .bsf, wse.dat, ...)
// lie beside it.
namespace ProgramFolder {

QString path();
// Tests and tools point the program at another folder; an empty path restores the default.
void setPath(const QString &folder);

// Joins folder and file name with exactly one "/". Backslashes in either part become "/"
// first, and one leading separator of the name is dropped.
QString join(const QString &folder, const QString &name);

// True when the path, stripped of spaces, is not empty and names an existing file.
bool fileExists(const QString &path);

} // namespace ProgramFolder
