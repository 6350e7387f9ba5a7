#include "importers.h"

#include <QHash>

#include <array>

namespace {

// The OSIS 2.1.1 book codes of the 66 books, in canonical order (the index is the BookIndex).
constexpr std::array<const char *, 66> osisCodes = {
    "Gen",   "Exod", "Lev",  "Num",  "Deut", "Josh", "Judg",  "Ruth",   "1Sam",   "2Sam",  "1Kgs",
    "2Kgs",  "1Chr", "2Chr", "Ezra", "Neh",  "Esth", "Job",   "Ps",     "Prov",   "Eccl",  "Song",
    "Isa",   "Jer",  "Lam",  "Ezek", "Dan",  "Hos",  "Joel",  "Amos",   "Obad",   "Jonah", "Mic",
    "Nah",   "Hab",  "Zeph", "Hag",  "Zech", "Mal",  "Matt",  "Mark",   "Luke",   "John",  "Acts",
    "Rom",   "1Cor", "2Cor", "Gal",  "Eph",  "Phil", "Col",   "1Thess", "2Thess", "1Tim",  "2Tim",
    "Titus", "Phlm", "Heb",  "Jas",  "1Pet", "2Pet", "1John", "2John",  "3John",  "Jude",  "Rev",
};

// Keys in lower case: codes are matched without regard to case ("gen", "GEN").
QHash<QString, int> makeTable()
{
    QHash<QString, int> table;
    for (int i = 0; i < int(osisCodes.size()); ++i)
        table.insert(QString::fromLatin1(osisCodes[i]).toLower(), i);
    return table;
}

} // namespace

int Importers::bookIndexOfOsisCode(const QString &code)
{
    static const QHash<QString, int> table = makeTable();
    return table.value(code.toLower(), -1);
}
