// Helper of tst_statekill: works on a settings store the way the program does, until it is
// killed.
//
//   statechild autosave <store>  loads the store, adds a bookmark and ticks Psalm 150 with the
//                                autosaver running, prints "changed" and waits.
//   statechild churn <store>     loads the store and saves one generation after the other as
//                                fast as it can, printing "saved <n>" after each completed save.
//                                Generation n puts "Stand n" into every bookmark, n into every
//                                bookmark position and n % 2 into every reading-list flag.

#include "persistedstate.h"
#include "persistedstateio.h"
#include "settingsstore.h"
#include "stateautosaver.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int autosave(SettingsStore &store, PersistedState &state)
{
    StateAutosaver saver(state, store);
    BookmarkEntry e;
    e.translation = 2;
    e.book = 42;
    e.position = 4711;
    e.description = QStringLiteral("Kindprozess");
    state.bookmarks().add(e);
    state.markChapterRead(18, 150);
    std::printf("changed\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

int churn(SettingsStore &store, PersistedState &state)
{
    int generation = state.bookmarks().at(0).position;
    for (;;) {
        ++generation;
        for (int k = 0; k < BookmarkList::SlotCount; ++k) {
            BookmarkEntry e;
            e.position = generation;
            e.description = QStringLiteral("Stand %1").arg(generation);
            state.bookmarks().set(k, e);
        }
        ReadingList list;
        for (int n = 0; n < ReadingList::Size; ++n)
            list.setFlag(n, quint8(generation % 2));
        state.setReadingList(list);
        if (!SavePersistedState(store, state))
            return 2;
        std::printf("saved %d\n", generation);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 1;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    SettingsStore store(QString::fromLocal8Bit(argv[2]));
    PersistedState state;
    LoadPersistedState(store, state, QString());
    if (mode == u"autosave")
        return autosave(store, state);
    if (mode == u"churn")
        return churn(store, state);
    return 1;
}
