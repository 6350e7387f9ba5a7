/*
 * Holds the two text streams that the commands print through and the usage text. Having one stream
 * object per channel keeps the output of a channel in the order in which it was written.
 */
#include "commands.h"

// Output and usage, shared by both programs of the tool (btdtool and btdtool-make).
namespace Commands {
namespace {

const char *Usage =
    "usage:\n"
    "  btdtool build (--sword MODULE | --osis FILE.xml | --zefania FILE.xml) --number N\n"
    "                [--title TEXT] [--keep-notes] [--stored] --out FILE.btd\n"
    "  btdtool info FILE.btd\n"
    "  btdtool verse FILE.btd BOOKINDEX CHAPTER VERSE\n"
    "  btdtool skin PICTURE --name TEXT [--kind N] [--stored] --out FILE.bsf\n"
    "  btdtool search FILE.btd TEXT [--case] [--word] [--books RANGE]\n"
    "                RANGE: BookIndex numbers and ranges, e.g. 0-65 (default), 39-43, 0-4,18\n"
    "  btdtool lines --in SOURCE.txt... --out FILE.dat\n"
    "  btdtool register --in SOURCE.txt... --out Register.dat\n"
    "  btdtool goodwords --refs SOURCE.txt --translation FILE.btd --out goodword.dat\n"
    "  btdtool bgf PICTURE.jpg --title TEXT --description SOURCE.txt [--link \"Apg 13,4\"]...\n"
    "              --out FILE.bgf   (up to ten links; the description is UTF-8)\n"
    "  btdtool repository list URL\n"
    "  btdtool repository install URL MODULE OUT.btd [--number N] [--title TEXT]\n"
    "                URL: a SWORD repository (ftp, http or https)\n";

} // namespace

// Created at the first call and kept until the program ends. The stream buffers: text written
// without Qt::endl or flush() may appear only when the stream is destroyed at exit.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// Returns the exit code for wrong usage, so a command can end with "return usage()".
int usage()
{
    err() << Usage;
    return 2;
}

} // namespace Commands
