// libFuzzer entry: arbitrary bytes as the settings store's file, loaded the way start-up
// loads it.
#include "fuzzinput.h"
#include "persistedstate.h"
#include "persistedstateio.h"
#include "settingsstore.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "settingsfuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInput input(QStringLiteral("Lesepult.conf"));
    const QString path = input.write(data, size);
    if (path.isEmpty())
        return 0;
    // The mend of stray list keys on the bytes alone: as the program opens the store it may
    // write the file, which the fuzzer should not do for every input.
    static const QList<StoreMend::ListKeys> lists = PersistedListKeys();
    StoreMend::withoutStrayKeys(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), lists);
    // Loading only: a save writes about 7000 keys and would slow the run a hundredfold; the
    // unit tests cover the round trip. No program folder either: remembering it is a change,
    // and the store would write itself when it closes.
    SettingsStore store(path);
    PersistedState state;
    LoadPersistedState(store, state, QString());
    state.expandReadingList();
    return 0;
}
