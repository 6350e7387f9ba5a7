// libFuzzer entry: arbitrary bytes as a Bible text data file, read through every reader path.
#include "bibletextfile.h"
#include "btdformat.h"
#include "sectionrecords.h"
#include "verseindex.h"

#include <QFile>
#include <QString>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = QStringLiteral("/dev/shm/lesepult-fuzz-%1.btd").arg(getpid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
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
