#pragma once

#include <QString>
#include <QStringList>

// Reads the exported functions of a shared library file without loading it, so that a file that
// is not what it claims to be never runs any of its code in this process.
namespace ElfExports {

// The names among wanted that the file does not export as defined global functions; all of
// them when the file is no 64-bit ELF shared object of this machine's byte order.
QStringList missing(const QString &path, const QStringList &wanted);
// Every symbol the file exports and defines (functions and data), in table order.
QStringList definedSymbols(const QString &path);

} // namespace ElfExports
