// libFuzzer entry: arbitrary bytes as a line file ("wse.dat", good words, tips) and as
// "Register.dat", read the way their windows read them.
#include "bibleregister.h"
#include "linefile.h"
#include "prefixsearch.h"
#include "registerfile.h"
#include "versereference.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = LineFile::decode(bytes);
    if (!lines.isEmpty()) {
        PrefixSearch::firstStartingWith(lines, lines.last().left(3));
        VerseReference::parse(lines.first());
    }
    LineFile::encode(lines);

    const RegisterFile::Contents contents = RegisterFile::decode(bytes);
    for (const RegisterRecord &record : contents.records) {
        BibleRegister::lineText(record);
        BibleRegister::bookIndex(record);
        BibleRegister::referenceLabel(record);
    }
    QByteArray encoded;
    QString error;
    RegisterFile::encode(contents.records, &encoded, &error);
    return 0;
}
