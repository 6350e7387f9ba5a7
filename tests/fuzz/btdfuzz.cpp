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
    // Each read checks the whole header again, so one book an input: the first, a middle or
    // the last, as a byte of the input says. The fuzzer reaches all three by changing it.
    static constexpr int Books[] = {0, 38, 65};
    const int book = size > 0 ? Books[data[size / 2] % 3] : 0;
    for (int kind : BtdFormat::Kinds)
        BibleTextFile::readSection(path, book, kind);
    SectionRecords::readHeadings(path, book);
    VerseIndex(SectionRecords::readVerseIndex(path, book).valueOr({})).chapterAtPosition(100);
    SectionRecords::readPageTable(path, book, BtdFormat::PagesMedium);
    return 0;
}
