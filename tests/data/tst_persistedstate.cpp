/*
 * Checks that PersistedState announces real changes and stays silent otherwise. Each test watches
 * the changed signal with a spy while it edits the state through setters or through the list
 * references the state hands out. An edit that alters something gives one signal and a higher
 * revision, while repeated, invalid or copied edits give none. The reading list and the chapter
 * matrix are two views of the same data, and the later tests check that they stay in step.
 */
#include "persistedstate.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Mutation = std::function<void(PersistedState &)>;
// Lets a std::function travel through a test data column, so each row can carry its own edit.
Q_DECLARE_METATYPE(Mutation)

class TestPersistedState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyChangeIsAnnounced_data();
    void everyChangeIsAnnounced();
    void replacingAListIsAnnounced();
    void workingOnACopyIsNotAnnounced();
    void readingListAndMatrixMoveTogether();
    void untickingAChapter();
    void badChapterChangesNothing();
    void expandAfterDirectLoad();
};

void TestPersistedState::everyChangeIsAnnounced_data()
{
    QTest::addColumn<Mutation>("mutation");

    // Each row's value must differ from what a fresh state holds, or the first call would change
    // nothing and the test would fail. Timer 2, for example, goes from 60 to 30.
    const auto row = [](const char *name, Mutation m) { QTest::newRow(name) << m; };
    row("book-font", [](PersistedState &s) { s.setBookFontSize(PersistedState::SmallBookFont); });
    row("font-name", [](PersistedState &s) { s.setReadingFontName(QStringLiteral("Arial")); });
    row("font-size", [](PersistedState &s) { s.setReadingFontSize(12); });
    row("marked-color", [](PersistedState &s) { s.setMarkedColor(255); });
    row("timer-2", [](PersistedState &s) { s.setTimerCount(2, 30); });
    row("add-prog", [](PersistedState &s) { s.setAddProg(QStringLiteral("x"), QString()); });
    // The alarm is replaced as a whole: read a copy, change it, set it back. Changing the copy
    // alone reaches nobody.
    row("alarm-armed", [](PersistedState &s) {
        AlarmState a = s.alarm();
        a.armed = true;
        s.setAlarm(a);
    });
    row("search", [](PersistedState &s) { s.rememberSearch(QStringLiteral("Gnade")); });
    row("after-show-mode", [](PersistedState &s) { s.setAfterShowMode(0); });
    // The list returned by bookmarks() belongs to the state, so an edit made through it has to
    // raise the state's own signal.
    row("bookmark-set", [](PersistedState &s) {
        BookmarkEntry e;
        e.description = QStringLiteral("Mt 5");
        s.bookmarks().set(500, e);
    });
    row("marked-text-set", [](PersistedState &s) {
        MarkedTextEntry e;
        e.length = 4;
        e.description = QStringLiteral("wichtig");
        s.markedTexts().set(17, e);
    });
    row("note-set", [](PersistedState &s) {
        NoteEntry e;
        e.note = QStringLiteral("Notiz");
        s.notes().set(0, e);
    });
    row("add-in", [](PersistedState &s) {
        s.addIns().set(3, QStringLiteral("a.bgf"), QStringLiteral("/a.bgf"));
    });
    row("chapter-ticked", [](PersistedState &s) { s.markChapterRead(18, 150); });
    row("reading-list-replaced", [](PersistedState &s) {
        ReadingList list;
        list.setFlag(100, 1);
        s.setReadingList(list);
    });
}

void TestPersistedState::everyChangeIsAnnounced()
{
    QFETCH(Mutation, mutation);
    PersistedState state;
    QSignalSpy spy(&state, &PersistedState::changed);
    const quint64 revision = state.revision();

    mutation(state);
    // One edit must give exactly one signal, even where it touches both the list and the matrix,
    // as a ticked chapter does.
    QCOMPARE(spy.count(), 1);
    QVERIFY(state.revision() > revision);

    // Doing the same again changes nothing and must not cause another save.
    const quint64 after = state.revision();
    // The row's function runs a second time with the same values. For the search row this means
    // that remembering the newest text again is not a change.
    mutation(state);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(state.revision(), after);
}

void TestPersistedState::replacingAListIsAnnounced()
{
    PersistedState state;
    QSignalSpy spy(&state, &PersistedState::changed);
    NoteList imported;
    NoteEntry e;
    e.note = QStringLiteral("importiert");
    imported.add(e);

    // Assignment has to take over the entries but keep the target's link to the state, since the
    // imported list has no such link to give.
    state.notes() = imported;
    QCOMPARE(spy.count(), 1);
    QVERIFY(state.notes().isUsed(0));
    // The state's list keeps reporting after the assignment.
    state.notes().clear(0);
    QCOMPARE(spy.count(), 2);
}

void TestPersistedState::workingOnACopyIsNotAnnounced()
{
    PersistedState state;
    QSignalSpy spy(&state, &PersistedState::changed);
    // The copy must not inherit the link to the state; otherwise editing it would announce changes
    // the state never had.
    BookmarkList copy = state.bookmarks();
    BookmarkEntry e;
    e.description = QStringLiteral("nur Kopie");
    copy.add(e);
    AddInList addIns = state.addIns();
    addIns.set(0, QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!state.bookmarks().isUsed(0));
}

void TestPersistedState::readingListAndMatrixMoveTogether()
{
    PersistedState state;
    ReadingList list;
    // Flag 627 stands for book 18, chapter 150: flags run through all chapters in order, books
    // count from 0 and chapters from 1. Setting the list must also expand it into the matrix.
    list.setFlag(627, 2);
    state.setReadingList(list);
    QVERIFY(state.readMatrix().isChapterRead(18, 150));

    // Ticking works on the matrix and folds it back, so flag 876 appears here without the list
    // being set directly.
    state.markChapterRead(28, 1);
    QCOMPARE(state.readingList().flag(876), quint8(1));
    QCOMPARE(state.readingList().readCount(), 2);
    // Folding the matrix rewrites the whole list: the odd flag 2 becomes 1.
    QVERIFY(state.readMatrix().toReadingList() == state.readingList());
    QCOMPARE(state.readingList().flag(627), quint8(1));

    state.clearReadingList();
    QCOMPARE(state.readingList().readCount(), 0);
    QVERIFY(state.readMatrix() == ReadMatrix());
}

void TestPersistedState::untickingAChapter()
{
    PersistedState state;
    state.markChapterRead(65, 22);
    state.markChapterRead(0, 1);
    // The spy starts after both ticks, so it counts only the untick.
    QSignalSpy spy(&state, &PersistedState::changed);
    state.setChapterRead(65, 22, false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(state.readingList().flag(1207), quint8(0));
    QVERIFY(!state.readMatrix().isChapterRead(65, 22));
    // Flag 0 is book 0, chapter 1. Unticking the last chapter, flag 1207, must leave it alone.
    QCOMPARE(state.readingList().flag(0), quint8(1));
}

void TestPersistedState::badChapterChangesNothing()
{
    PersistedState state;
    QSignalSpy spy(&state, &PersistedState::changed);
    // QTest fails the test if this exact warning does not come, so the texts here and in the class
    // have to change together.
    QTest::ignoreMessage(QtWarningMsg, "PersistedState: no chapter 5 in book 7");
    state.markChapterRead(7, 5);
    // Books run from 0 to 65, which makes 66 the first invalid one.
    QTest::ignoreMessage(QtWarningMsg, "PersistedState: no chapter 1 in book 66");
    state.setChapterRead(66, 1, true);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(state.readingList().readCount(), 0);
}

void TestPersistedState::expandAfterDirectLoad()
{
    // Start-up runs the expansion as its own step; it must not count as a change.
    PersistedState state;
    // Ticking already keeps the matrix in step, so expanding again must give the same matrix.
    state.markChapterRead(1, 1);
    QSignalSpy spy(&state, &PersistedState::changed);
    const ReadMatrix before = state.readMatrix();
    state.expandReadingList();
    QVERIFY(state.readMatrix() == before);
    QCOMPARE(spy.count(), 0);
}

QTEST_GUILESS_MAIN(TestPersistedState)
#include "tst_persistedstate.moc"
