#pragma once

#include <QStringList>
#include <QTextStream>

// The commands of btdtool. Each takes the whole argument list (program, command, ...) and
// returns the exit code: 0 success, 1 failure, 2 wrong usage.
namespace Commands {

int build(const QStringList &args);
int info(const QStringList &args);
int verse(const QStringList &args);
int skin(const QStringList &args);
int search(const QStringList &args);
// The program folder's text files from their UTF-8 sources (contentcommands.cpp).
int lines(const QStringList &args);
int registerFile(const QStringList &args);
int goodwords(const QStringList &args);
// A graphics add-in from a JPEG, a title, a description and links (addincommand.cpp).
int addIn(const QStringList &args);
// The SWORD repositories: list a source's Bible modules, install one as a ".btd"
// (repositorycommand.cpp).
int repository(const QStringList &args);
// Prints the usage to standard error.
int usage();

QTextStream &out();
QTextStream &err();

} // namespace Commands
