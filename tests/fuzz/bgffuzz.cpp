// libFuzzer entry: arbitrary bytes as a graphics add-in (".bgf"), read whole and title only,
// and written back when it parsed.
#include "addinfile.h"
#include "fuzzinput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Result<AddInFile> file = AddInFile::parse(bytes);
    if (file) {
        // What encode accepts must read back: its lengths have to fit what it wrote.
        const Result<QByteArray> written = file->encode();
        if (written && !AddInFile::parse(*written))
            std::abort();
    }
    // The add-in lists read the title straight from the file.
    static FuzzInput input(QStringLiteral("fuzz.bgf"));
    const QString path = input.write(data, size);
    if (!path.isEmpty() && bool(AddInFile::readTitle(path)) != bool(file))
        std::abort();
    return 0;
}
