// libFuzzer entry: arbitrary bytes as a skin data file (".bsf"): its name and its picture.
#include "fuzzinput.h"
#include "skinfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInput input(QStringLiteral("fuzz.bsf"));
    const QString path = input.write(data, size);
    if (path.isEmpty())
        return 0;
    for (int kind : {SkinFile::BookViewKind, 1, 7}) {
        SkinFile::readName(path, kind);
        QString name;
        SkinFile::extract(path, SkinFile::pictureFile(input.folder()), kind, &name);
    }
    return 0;
}
