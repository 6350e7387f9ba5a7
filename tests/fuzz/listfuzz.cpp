// libFuzzer entry: arbitrary bytes as each of the four list files, imported by replacing and
// by adding into lists that already hold entries.
#include "listimportplan.h"
#include "persistedstate.h"
#include "readinglistimportplan.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const ListFileKind kind :
         {ListFileKind::MarkedTexts, ListFileKind::Bookmarks, ListFileKind::Notes}) {
        const ListImportPlan plan = ListImportPlan::fromBytes(kind, bytes, bytes.size());
        plan.choiceQuestion();
        PersistedState state;
        plan.replace(state);
        plan.add(state); // into the lists the replace filled
    }
    const ReadingListImportPlan reading = ReadingListImportPlan::fromBytes(bytes, bytes.size());
    PersistedState state;
    reading.apply(state);
    return 0;
}
