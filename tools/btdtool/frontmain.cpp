// btdtool: searches a translation itself and hands every other command to btdtool-make,
// which links the importers (SWORD, OSIS, Zefania) and fonts. A search so starts without
// loading them: most of its time would go to loading libraries.
#include "commands.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include <malloc.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "search") == 0) {
        // Each book's text is decompressed into a fresh buffer of some 100 kB: kept on the
        // heap instead of mapped and unmapped anew, the pages are faulted in once.
        mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
        QCoreApplication app(argc, argv);
        return Commands::search(QCoreApplication::arguments());
    }
    // Beside this program, wherever it was started from.
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string maker = "btdtool-make";
    if (n > 0) {
        self[n] = 0;
        const std::string path(self);
        maker = path.substr(0, path.rfind('/') + 1) + maker;
    }
    argv[0] = maker.data();
    execv(maker.c_str(), argv);
    std::fprintf(stderr, "btdtool: cannot start %s\n", maker.c_str());
    return 1;
}
