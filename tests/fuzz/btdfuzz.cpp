// libFuzzer entry: arbitrary bytes as a Bible text data file, read through every reader path.
#include "bibletextfile.h"
#include "btdformat.h"
#include "fuzzinput.h"
#include "sectionrecords.h"
#include "verseindex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInput input(QStringLiteral("fuzz.btd"));
    const QString path = input.write(data, size);
    if (path.isEmpty())
        return 0;
    BibleTextFile::readTitle(path);
    for (int book : {0, 38, 65}) {
        for (int kind : BtdFormat::Kinds)
            BibleTextFile::readSection(path, book, kind);
    }
    SectionRecords::readHeadings(path, 38);
    VerseIndex(SectionRecords::readVerseIndex(path, 38).valueOr({})).chapterAtPosition(100);
    SectionRecords::readPageTable(path, 38, BtdFormat::PagesMedium);
    return 0;
}
