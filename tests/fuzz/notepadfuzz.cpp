// libFuzzer entry: arbitrary bytes as the notepad's "Notiz.txt".
#include "notepadfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QString> note =
        NotepadFile::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    // A record holds at most 65535 bytes, one character each.
    if (note && note->size() > 65535)
        std::abort();
    return 0;
}
