// libFuzzer entry: arbitrary bytes as an OSIS and as a Zefania source of the importer (plain,
// gzip or xz packed).
#include "fuzzinput.h"
#include "importers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInput input(QStringLiteral("quelle.xml"));
    const QString path = input.write(data, size);
    if (path.isEmpty())
        return 0;
    for (const bool keepNotes : {false, true}) {
        ImportOptions options;
        options.keepNotes = keepNotes;
        Importers::fromOsis(path, options);
        Importers::fromZefania(path, options);
    }
    return 0;
}
