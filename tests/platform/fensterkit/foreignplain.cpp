// A library that is no Fensterkit: it has none of the entry points and leaves a marker file as
// soon as any of its code runs, which loading it would do.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void leaveMarker()
{
    if (const char *path = std::getenv("FK_FOREIGN_MARKER")) {
        if (std::FILE *file = std::fopen(path, "w"))
            std::fclose(file);
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int somethingElse()
{
    return 42;
}
