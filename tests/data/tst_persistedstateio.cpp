/*
 * Checks the path from PersistedState to the settings store and back, each time on a settings file
 * in a fresh temporary folder. Tests put values in with SavePersistedState or directly as text,
 * load them into a new state, and compare the fields and the list of rejected addresses. A bad
 * number must give a default or a limit and be reported without stopping the load. Stores are
 * opened in inner blocks so that one is closed before the next opens the same path. Section names,
 * key names and key counts are fixed here as the file format.
 */
#include "persistedstateio.h"

#include "persistedstate.h"
#include "settingsstore.h"
#include "statefixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

class TestPersistedStateIo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init and cleanup around every data row as well, so no row sees the file another
    // row has written.
    void init();
    void cleanup();
    void firstLoadOnEmptyStore();
    void programFolderRecord_data();
    void programFolderRecord();
    void saveWritesEveryKey();
    void roundTripOfEveryField();
    void saveTrimsTexts();
    void longTextsCutOnLoad_data();
    void longTextsCutOnLoad();
    void readFlagTwoSavedAsOne();
    void badValueGivesDefault_data();
    void badValueGivesDefault();
    void garbageInEveryKey();
    void keysBeyondTheListsAreDropped();
    void damagedFile();
    void bookFontSize_data();
    void bookFontSize();
    void resumeSurvivesRestart();
    void resumeOutOfRange_data();
    void resumeOutOfRange();

private:
    // Every SettingsStore in these tests opens this path. It lies inside the temporary folder, so
    // it is valid only between init and cleanup.
    QString path() const { return m_dir->filePath(QStringLiteral("Lesepult.conf")); }
    QString programFolder() const { return m_dir->filePath(QStringLiteral("programm")); }
    // Saves the fixture state into the store file.
    void saveFixture();
    // Opens a store of its own, so the values come from what was stored before and not from an
    // object the test still holds. Pass a list to get the rejected addresses as "section/key".
    void load(PersistedState &state, QStringList *rejected = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The progress texts in the order the load must report them. The comparison is exact, so a new,
// renamed or moved load step has to be entered here.
const QStringList StepTexts = {
    QStringLiteral("lade Einstellungen"), QStringLiteral("lade Lesezeichen"),
    QStringLiteral("lade Lesezeichen 2"), QStringLiteral("lade Lesezeichen 3"),
    QStringLiteral("lade Leseliste"),     QStringLiteral("lade Add-Ins liste"),
};

// The number of keys the save writes into each section.
const std::map<QString, int> SavedKeys = {
    {"BibleBook", 1},
    {"MarkedColor", 1},
    {"TimerCount", 3},
    {"AddProg", 2},
    {"Options", 1},
    {"UserTimer", 1},
    {"FindText", 10},
    {"UserBookmarks.ResBooks", 501},
    {"UserBookmarks.BookIndex", 501},
    {"UserBookmarks.BookPosition", 501},
    {"UserBookmarks.BookmarkDescription", 501},
    {"UserMarkedTexts.ResBooks", 501},
    {"UserMarkedTexts.BookIndex", 501},
    {"UserMarkedTexts.MarkedStart", 501},
    {"UserMarkedTexts.MarkedLenght", 501},
    {"UserMarkedTexts.MarkedDescription", 501},
    {"UserNoteTexts.ResBooks", 251},
    {"UserNoteTexts.BookIndex", 251},
    {"UserNoteTexts.BookPosition", 251},
    {"UserNoteTexts.MarkedDescription", 251},
    {"Readlist", 1208},
    {"Resume", 8}, // where the reader left off: a section of our own
    {"AIGListName", 51},
    {"AIGListPath", 51},
};

// What the loaded state holds for one stored address, as text.
QString loadedValue(const PersistedState &s, const QString &section, const QString &key)
{
    // toInt gives 0 for named keys such as "FontSize". That does no harm, because k is used only
    // in sections whose keys are numbers.
    const int k = key.toInt();
    const auto n = [](qint64 v) { return QString::number(v); };
    if (section == u"BibleBook")
        return n(s.bookFontSize());
    // Any key other than FontSize is taken as the font name.
    if (section == u"Font")
        return key == u"FontSize" ? n(s.readingFontSize()) : s.readingFontName();
    if (section == u"MarkedColor")
        return n(s.markedColor());
    if (section == u"TimerCount")
        return n(s.timerCount(k));
    if (section == u"UserTimer") {
        if (key == u"Hour")
            return n(s.alarm().hour);
        if (key == u"Minute")
            return n(s.alarm().minute);
        // The alarm switch is compared in its stored form, "1" or "0", so a row can state what a
        // strange stored text was understood as.
        if (key == u"On")
            return s.alarm().armed ? QStringLiteral("1") : QStringLiteral("0");
        return s.alarm().text;
    }
    if (section == u"Options")
        return n(s.afterShowMode());
    if (section == u"FindText")
        return s.searchHistory().at(k);
    if (section == u"UserBookmarks.ResBooks")
        return n(s.bookmarks().at(k).translation);
    if (section == u"UserBookmarks.BookIndex")
        return n(s.bookmarks().at(k).book);
    if (section == u"UserBookmarks.BookPosition")
        return n(s.bookmarks().at(k).position);
    if (section == u"UserBookmarks.BookmarkDescription")
        return s.bookmarks().at(k).description;
    if (section == u"UserMarkedTexts.ResBooks")
        return n(s.markedTexts().at(k).translation);
    if (section == u"UserMarkedTexts.BookIndex")
        return n(s.markedTexts().at(k).book);
    if (section == u"UserMarkedTexts.MarkedStart")
        return n(s.markedTexts().at(k).start);
    // The spelling of this section name is part of the stored format. Correcting it here would
    // make the branch miss its data.
    if (section == u"UserMarkedTexts.MarkedLenght")
        return n(s.markedTexts().at(k).length);
    if (section == u"UserMarkedTexts.MarkedDescription")
        return s.markedTexts().at(k).description;
    if (section == u"UserNoteTexts.ResBooks")
        return n(s.notes().at(k).translation);
    if (section == u"UserNoteTexts.BookIndex")
        return n(s.notes().at(k).book);
    if (section == u"UserNoteTexts.BookPosition")
        return n(s.notes().at(k).position);
    if (section == u"UserNoteTexts.MarkedDescription")
        return s.notes().at(k).note;
    if (section == u"Readlist")
        return n(s.readingList().flag(k));
    if (section == u"AIGListName")
        return s.addIns().name(k);
    if (section == u"AIGListPath")
        return s.addIns().path(k);
    // Sections without a branch, such as AddProg, end here. The marker matches no expected value,
    // so a new row for such a section fails until a branch is added.
    return QStringLiteral("<unbekannt>");
}

} // namespace

void TestPersistedStateIo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // If the folder could not be made, QTest skips the test function instead of running it without
    // a place for the store.
    QVERIFY(m_dir->isValid());
}

void TestPersistedStateIo::cleanup()
{
    // Destroying the QTemporaryDir removes the folder with the settings file in it.
    m_dir.reset();
}

void TestPersistedStateIo::saveFixture()
{
    PersistedState state;
    StateFixture::fill(state);
    SettingsStore store(path());
    // The save reports success through its return value; a save that failed would make the later
    // comparisons meaningless.
    QVERIFY(SavePersistedState(store, state));
}

void TestPersistedStateIo::load(PersistedState &state, QStringList *rejected)
{
    SettingsStore store(path());
    const QStringList bad = LoadPersistedState(store, state, programFolder());
    // Tests that only care about the loaded values leave the pointer null.
    if (rejected)
        *rejected = bad;
}

void TestPersistedStateIo::firstLoadOnEmptyStore()
{
    SettingsStore store(path());
    PersistedState state;
    QStringList steps;
    // The callback gets one text before or during each load step; collecting them shows both the
    // number of steps and their order.
    const QStringList rejected = LoadPersistedState(
        store, state, programFolder(), [&steps](const QString &text) { steps.append(text); });

    QCOMPARE(steps, StepTexts);
    // Missing keys are the normal case on first start. They give defaults without being reported,
    // unlike keys that hold a bad value.
    QVERIFY(rejected.isEmpty());
    QCOMPARE(state.bookFontSize(), -32768);
    QCOMPARE(state.readingFontName(), QStringLiteral("Times New Roman"));
    QCOMPARE(state.readingFontSize(), 10);
    QCOMPARE(state.markedColor(), 33023);
    // Timers are numbered from 1 to 3, in the state as well as in the store's keys.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(state.timerCount(i), 60);
    QCOMPARE(state.addProgName(), QString());
    QCOMPARE(state.addProgPath(), QString());
    QCOMPARE(state.alarm(), AlarmState());
    QCOMPARE(state.searchHistory(), SearchHistory());
    QCOMPARE(state.afterShowMode(), 1);
    QCOMPARE(state.bookmarks().usedCount(), 0);
    QCOMPARE(state.markedTexts().usedCount(), 0);
    QCOMPARE(state.notes().usedCount(), 0);
    QCOMPARE(state.readingList().readCount(), 0);
    QVERIFY(state.readMatrix() == ReadMatrix());
    // Slot 0 being the first free one shows that no add-in was loaded.
    QCOMPARE(state.addIns().freeSlot(), 0);

    // Loading writes nothing but the program-folder record.
    QCOMPARE(store.sections(), QStringList{QStringLiteral("UserProgPath")});
    QCOMPARE(store.get(QStringLiteral("UserProgPath"), QStringLiteral("Path")), programFolder());
}

void TestPersistedStateIo::programFolderRecord_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("absent") << false << QString() << true;
    QTest::newRow("empty") << true << "" << true;
    // A record of nothing but spaces counts as missing and is replaced by the current program
    // folder.
    QTest::newRow("blank") << true << "   " << true;
    // A real path is kept even though it differs from the folder handed to the load.
    QTest::newRow("set-elsewhere-kept") << true << "/opt/lesepult" << false;
}

void TestPersistedStateIo::programFolderRecord()
{
    QFETCH(bool, present);
    QFETCH(QString, stored);
    QFETCH(bool, replaced);
    SettingsStore store(path());
    // For the absent row the key is not written at all, which is a different case from a key with
    // a blank value.
    if (present)
        store.save(QStringLiteral("UserProgPath"), QStringLiteral("Path"), stored);
    PersistedState state;
    LoadPersistedState(store, state, programFolder());
    // The record is written by the load itself; no save takes place in this test.
    QCOMPARE(store.get(QStringLiteral("UserProgPath"), QStringLiteral("Path")),
             replaced ? programFolder() : stored);
}

void TestPersistedStateIo::saveWritesEveryKey()
{
    {
        SettingsStore store(path());
        // An untouched state is enough, because the number of keys depends on the size of the
        // lists and not on how many slots are in use.
        const PersistedState empty;
        QVERIFY(SavePersistedState(store, empty));
    }
    const SettingsStore store(path());
    std::map<QString, int> counts;
    int total = 0;
    for (const QString &section : store.sections()) {
        counts[section] = int(store.keys(section).size());
        total += counts[section];
    }
    // The sum of the table: bookmarks 4 x 501 = 2004, marked texts 5 x 501 = 2505, notes 4 x 251 =
    // 1004, reading list 1208, resume 8, add-ins 2 x 51 = 102 and 19 single settings and search
    // texts give 6850.
    QCOMPARE(total, 6850);
    // Comparing section by section names the one that is off, which the total alone cannot do.
    for (const auto &[section, count] : SavedKeys)
        QVERIFY2(counts[section] == count, qPrintable(section));
    // The loop above looks only at sections in the table. Comparing the sizes also catches a
    // section that the save writes but the table lacks.
    QCOMPARE(counts.size(), SavedKeys.size());

    // Free slots are written too, with "0" and empty texts; numbers as plain decimal text.
    QCOMPARE(store.get(QStringLiteral("UserBookmarks.BookPosition"), QStringLiteral("500")),
             QStringLiteral("0"));
    // The fallback "x" tells a key stored with no text from a missing key: a missing one would
    // return "x".
    QCOMPARE(
        store.get(QStringLiteral("UserNoteTexts.MarkedDescription"), QStringLiteral("250"), "x"),
        QString());
    QCOMPARE(store.get(QStringLiteral("BibleBook"), QStringLiteral("FontSize")),
             QStringLiteral("-32768"));
    QCOMPARE(store.get(QStringLiteral("Options"), QStringLiteral("WindowState")),
             QStringLiteral("1"));
    QCOMPARE(store.get(QStringLiteral("UserTimer"), QStringLiteral("On")), QStringLiteral("0"));
    // The reading list's keys run from 0 to 1207, so this is the last of its 1208 flags.
    QCOMPARE(store.get(QStringLiteral("Readlist"), QStringLiteral("1207")), QStringLiteral("0"));
}

void TestPersistedStateIo::roundTripOfEveryField()
{
    PersistedState saved;
    // The fixture gives the fields values of their own, so a field lost on the way does not pass
    // by being equal to its default.
    StateFixture::fill(saved);
    {
        SettingsStore store(path());
        QVERIFY(SavePersistedState(store, saved));
    }
    PersistedState loaded;
    QStringList rejected;
    load(loaded, &rejected);
    QVERIFY(rejected.isEmpty());

    QCOMPARE(loaded.bookFontSize(), saved.bookFontSize());
    QCOMPARE(loaded.markedColor(), saved.markedColor());
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(loaded.timerCount(i), saved.timerCount(i));
    QCOMPARE(loaded.addProgName(), saved.addProgName());
    QCOMPARE(loaded.addProgPath(), saved.addProgPath());
    QCOMPARE(loaded.afterShowMode(), saved.afterShowMode());
    // Only the alarm's switch is compared here, because it is the one alarm field the save writes.
    // The full alarm is compared at the end.
    QCOMPARE(loaded.alarm().armed, true);
    QCOMPARE(loaded.searchHistory(), saved.searchHistory());
    // All slots are compared, free ones included, so an entry that moved to another slot is
    // noticed too.
    for (int k = 0; k < BookmarkList::SlotCount; ++k)
        QCOMPARE(loaded.bookmarks().at(k), saved.bookmarks().at(k));
    for (int k = 0; k < MarkedTextList::SlotCount; ++k)
        QCOMPARE(loaded.markedTexts().at(k), saved.markedTexts().at(k));
    for (int k = 0; k < NoteList::SlotCount; ++k)
        QCOMPARE(loaded.notes().at(k), saved.notes().at(k));
    QVERIFY(loaded.readingList() == saved.readingList());
    // The matrix has no section of its own in the store; the load has to rebuild it from the
    // reading list.
    QVERIFY(loaded.readMatrix() == saved.readMatrix());
    QVERIFY(loaded.addIns() == saved.addIns());

    // Font and the alarm's time and text are written by their windows at once, not by the
    // save; they must come back from the store when those windows have written them.
    QCOMPARE(loaded.readingFontName(), QStringLiteral("Times New Roman"));
    {
        SettingsStore store(path());
        store.save(QStringLiteral("Font"), QStringLiteral("FontName"), saved.readingFontName());
        store.save(QStringLiteral("Font"), QStringLiteral("FontSize"),
                   QString::number(saved.readingFontSize()));
        // These texts must match the hour and minute of the fixture's alarm, or the last
        // comparison fails.
        store.save(QStringLiteral("UserTimer"), QStringLiteral("Hour"), QStringLiteral("7"));
        store.save(QStringLiteral("UserTimer"), QStringLiteral("Minute"), QStringLiteral("45"));
        store.save(QStringLiteral("UserTimer"), QStringLiteral("InfoText"), saved.alarm().text);
        QVERIFY(store.sync());
    }
    // A new state is used, so nothing can be left over from the first load.
    PersistedState again;
    load(again);
    QCOMPARE(again.readingFontName(), saved.readingFontName());
    QCOMPARE(again.readingFontSize(), saved.readingFontSize());
    QCOMPARE(again.alarm(), saved.alarm());
}

void TestPersistedStateIo::saveTrimsTexts()
{
    PersistedState state;
    BookmarkEntry b;
    // One text has spaces only in front and the other at both ends, so trimming on both sides is
    // covered.
    b.description = QStringLiteral("   Psalm 23");
    state.bookmarks().set(4, b);
    NoteEntry n;
    n.note = QStringLiteral("  Notiz mit Leerzeichen  ");
    state.notes().set(0, n);
    {
        SettingsStore store(path());
        QVERIFY(SavePersistedState(store, state));
    }
    // The raw store is read instead of loading a state. That proves the trimming happens on saving
    // and not merely on loading.
    const SettingsStore store(path());
    QCOMPARE(store.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("4")),
             QStringLiteral("Psalm 23"));
    QCOMPARE(store.get(QStringLiteral("UserNoteTexts.MarkedDescription"), QStringLiteral("0")),
             QStringLiteral("Notiz mit Leerzeichen"));
}

void TestPersistedStateIo::longTextsCutOnLoad_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("storedLength");
    QTest::addColumn<int>("width");

    QTest::newRow("bookmark-150") << "UserBookmarks.BookmarkDescription" << 150 << 100;
    QTest::newRow("marked-text-150") << "UserMarkedTexts.MarkedDescription" << 150 << 100;
    // Notes may hold 512 characters, bookmark and marked-text descriptions 100.
    QTest::newRow("note-600") << "UserNoteTexts.MarkedDescription" << 600 << 512;
    // 1 << 20 is 1048576 characters, far beyond any text a user would type, and it still has to be
    // cut like the shorter ones.
    QTest::newRow("note-1mb") << "UserNoteTexts.MarkedDescription" << (1 << 20) << 512;
}

void TestPersistedStateIo::longTextsCutOnLoad()
{
    QFETCH(QString, section);
    QFETCH(int, storedLength);
    QFETCH(int, width);
    QString text;
    // The digits repeat, so the character at position i is i % 10 and a cut in the wrong place is
    // visible. A text cut to 100 characters ends in 9.
    for (int i = 0; text.size() < storedLength; ++i)
        text += QString::number(i % 10);
    text.truncate(storedLength);
    {
        SettingsStore store(path());
        store.save(section, QStringLiteral("9"), text);
        QVERIFY(store.sync());
    }
    PersistedState state;
    QStringList rejected;
    load(state, &rejected);
    // Cutting a description or note is not reported, unlike a value that has to be replaced by a
    // default.
    QVERIFY(rejected.isEmpty());
    QCOMPARE(loadedValue(state, section, QStringLiteral("9")), text.left(width));
    {
        SettingsStore store(path());
        QVERIFY(SavePersistedState(store, state));
    }
    const SettingsStore store(path());
    // The save writes the cut text, so the long original is gone from the store after one load and
    // save.
    QCOMPARE(store.get(section, QStringLiteral("9")), text.left(width));
}

void TestPersistedStateIo::readFlagTwoSavedAsOne()
{
    {
        SettingsStore store(path());
        // Flags are written as 0 or 1, but a store may hold other numbers. Any such flag that is
        // not 0, here 2, has to count as read.
        store.save(QStringLiteral("Readlist"), QStringLiteral("627"), QStringLiteral("2"));
        QVERIFY(store.sync());
    }
    PersistedState state;
    load(state);
    QVERIFY(state.readingList().isRead(627));
    // Key 627 is chapter 150 of book 18, counting books from 0, so the flag must show up in the
    // matrix at that place.
    QVERIFY(state.readMatrix().isChapterRead(18, 150));
    QCOMPARE(state.readingList().readCount(), 1);
    {
        SettingsStore store(path());
        QVERIFY(SavePersistedState(store, state));
    }
    const SettingsStore store(path());
    // The save brings the flag to its usual form, so 2 does not survive a load and save although
    // the chapter stays read.
    QCOMPARE(store.get(QStringLiteral("Readlist"), QStringLiteral("627")), QStringLiteral("1"));
}

void TestPersistedStateIo::badValueGivesDefault_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("rejected");

    // One million characters and more, used for numbers as well as for texts that have a length
    // limit.
    const QString huge(1 << 20, u'x');
    // The last argument tells whether the load must report the address. It is separate from the
    // expected value, because a value can be read as off without being reported.
    const auto row = [](const char *name, const char *section, const char *key, QString stored,
                        const char *expected, bool rejected) {
        QTest::newRow(name) << QString::fromUtf8(section) << QString::fromUtf8(key) << stored
                            << QString::fromUtf8(expected) << rejected;
    };
    // Byte fields take 0 to 255. 300 must give 0 and not wrap around to 44.
    row("byte-300", "UserBookmarks.ResBooks", "3", "300", "0", true);
    row("byte-negative", "UserNoteTexts.BookIndex", "250", "-5", "0", true);
    row("byte-word", "UserMarkedTexts.BookIndex", "0", "zwei", "0", true);
    row("byte-255-fits", "UserMarkedTexts.ResBooks", "1", "255", "255", false);
    // The largest 32-bit value is 2147483647, so this one must be rejected and not cut to its
    // lower bits.
    row("int32-too-large", "UserBookmarks.BookPosition", "0", "99999999999", "0", true);
    // One below the smallest 32-bit value; the next row has that smallest value itself, which is
    // valid.
    row("int32-too-small", "UserMarkedTexts.MarkedLenght", "7", "-2147483649", "0", true);
    row("int32-minimum-fits", "UserMarkedTexts.MarkedStart", "1", "-2147483648", "-2147483648",
        false);
    // Spaces around a number are ignored, whereas a decimal point or a hex prefix in the rows
    // below makes the value invalid.
    row("int32-surrounding-spaces", "UserNoteTexts.BookPosition", "2", " 42 ", "42", false);
    row("int32-decimal-point", "UserBookmarks.BookPosition", "1", "12.5", "0", true);
    row("int32-hex", "UserBookmarks.BookPosition", "2", "0x10", "0", true);
    row("int32-empty", "UserBookmarks.BookPosition", "3", "", "0", true);
    row("int32-1mb", "UserBookmarks.BookPosition", "4", huge, "0", true);
    row("book-font-too-large", "BibleBook", "FontSize", "99999999999", "-32768", true);
    row("marked-color-negative", "MarkedColor", "Color", "-1", "33023", true);
    // 16777216 is 2^24, one more than the largest 24-bit colour, 16777215. The fallback is the
    // default colour 33023, not the nearest valid one.
    row("marked-color-beyond-24-bit", "MarkedColor", "Color", "16777216", "33023", true);
    row("timer-word", "TimerCount", "3", "abc", "60", true);
    row("timer-beyond-16-bit", "TimerCount", "1", "40000", "60", true);
    // Text that is no number gives the default 10, because there is no nearest limit to go to.
    row("font-size-word", "Font", "FontSize", "zehn", "10", true);
    // Sizes are kept within what the program offers: 8..48 points, the three book kinds.
    row("font-size-32767-to-48", "Font", "FontSize", "32767", "48", true);
    // A number outside the range goes to the nearer limit, here 8, and is still reported, since
    // the loaded value differs from the stored one.
    row("font-size-0-to-8", "Font", "FontSize", "0", "8", true);
    row("font-size-negative-to-8", "Font", "FontSize", "-12", "8", true);
    // Even a number too large for 32 bits goes to the limit 48 and not to the default 10, so it
    // must be recognised as a number first.
    row("font-size-beyond-32-bit-to-48", "Font", "FontSize", "99999999999", "48", true);
    row("font-size-48-fits", "Font", "FontSize", "48", "48", false);
    row("font-size-8-fits", "Font", "FontSize", "8", "8", false);
    // The book font has three valid codes and no range between them, so other numbers fall back to
    // the medium kind instead of the nearest code.
    row("book-font-32767-to-medium", "BibleBook", "FontSize", "32767", "-32768", true);
    row("book-font-0-to-medium", "BibleBook", "FontSize", "0", "-32768", true);
    row("font-name-1mb", "Font", "FontName", huge, "Times New Roman", true);
    row("hour-300", "UserTimer", "Hour", "300", "0", true);
    // Neither "True" nor "-1" switches the alarm on. Both are read as off and are not reported,
    // which is why the last argument is false.
    row("alarm-on-true-text", "UserTimer", "On", "True", "0", false);
    row("alarm-on-minus-one", "UserTimer", "On", "-1", "0", false);
    row("window-state-word", "Options", "WindowState", "x", "1", true);
    // Modes and intervals the windows do not offer: the menu has three modes, the seconds
    // boxes three digits, the clock 24 hours.
    row("window-state-3", "Options", "WindowState", "3", "1", true);
    row("window-state-7", "Options", "WindowState", "7", "1", true);
    row("window-state-negative", "Options", "WindowState", "-3", "1", true);
    // Unlike the font size, an invalid mode is not moved to the nearest valid one: 32767 gives the
    // default 1 and not 2.
    row("window-state-32767", "Options", "WindowState", "32767", "1", true);
    row("window-state-0-fits", "Options", "WindowState", "0", "0", false);
    row("window-state-2-fits", "Options", "WindowState", "2", "2", false);
    // Intervals run from 1 to 999. Values outside give the default 60, so 0 does not become 1 and
    // 1000 does not become 999.
    row("timer-0", "TimerCount", "1", "0", "60", true);
    row("timer-negative", "TimerCount", "3", "-5", "60", true);
    row("timer-four-digits", "TimerCount", "2", "1000", "60", true);
    row("timer-1-fits", "TimerCount", "1", "1", "1", false);
    row("timer-999-fits", "TimerCount", "3", "999", "999", false);
    // Hours run from 0 to 23 and minutes from 0 to 59; the first value beyond each gives 0.
    row("hour-24", "UserTimer", "Hour", "24", "0", true);
    row("hour-23-fits", "UserTimer", "Hour", "23", "23", false);
    row("minute-60", "UserTimer", "Minute", "60", "0", true);
    row("minute-59-fits", "UserTimer", "Minute", "59", "59", false);
    row("readlist-300", "Readlist", "627", "300", "0", true);
    // An overlong search text or add-in path is dropped and reported, not cut like a description
    // or a note.
    row("find-text-1mb", "FindText", "0", huge, "", true);
    row("add-in-path-1mb", "AIGListPath", "7", huge, "", true);
}

void TestPersistedStateIo::badValueGivesDefault()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QFETCH(bool, rejected);

    // The rest of the store is filled with good values, so the single bad one can be seen to
    // affect only itself.
    saveFixture();
    {
        SettingsStore store(path());
        store.save(section, key, stored);
        QVERIFY(store.sync());
    }
    PersistedState state;
    QStringList bad;
    load(state, &bad);
    // The stored address is also the key for looking up the loaded value, which lets one test body
    // serve every kind of field.
    QCOMPARE(loadedValue(state, section, key), expected);
    // The list is compared as a whole: the bad address must be in it once, and no other address
    // may be there.
    QCOMPARE(bad, rejected ? QStringList{section + u'/' + key} : QStringList());

    // Loading went on to the end: the last values of the last step are there.
    PersistedState fixture;
    StateFixture::fill(fixture);
    // These slots were chosen so that no data row overwrites them. A new row must keep clear of
    // path 50, flag 1206 and note 249.
    QCOMPARE(state.addIns().path(50), fixture.addIns().path(50));
    QCOMPARE(state.readingList().flag(1206), quint8(1));
    QCOMPARE(state.notes().at(249), fixture.notes().at(249));
}

void TestPersistedStateIo::garbageInEveryKey()
{
    saveFixture();
    // A control character, a quote, an equals sign and brackets have to come back from the store
    // unchanged. The hex escape ends at the k, which is no hex digit.
    const QString garbage = QStringLiteral("\x01kaputt \"=[]");
    int numericKeys = 0;
    {
        SettingsStore store(path());
        for (const QString &section : store.sections()) {
            for (const QString &key : store.keys(section)) {
                store.save(section, key, garbage);
                // Text fields accept any content. The alarm switch is counted with them because it
                // reads unknown text as off without reporting it.
                const bool text = section.endsWith(u"Description") || section == u"FindText" ||
                                  section.startsWith(u"AIGList") || section == u"AddProg" ||
                                  (section == u"UserTimer" && key == u"On");
                numericKeys += text ? 0 : 1;
            }
        }
        QVERIFY(store.sync());
    }
    PersistedState state;
    QStringList rejected;
    load(state, &rejected);

    // Of the 6850 saved keys 1368 are not counted as numeric: 1253 descriptions and notes, 10
    // search texts, 102 add-in texts, 2 AddProg keys and the alarm switch. That leaves 5482.
    QCOMPARE(numericKeys, 5482);
    // Each numeric key is reported exactly once, so the load went through all of them and did not
    // give up after the first.
    QCOMPARE(rejected.size(), numericKeys);
    QCOMPARE(state.bookFontSize(), PersistedState::MediumBookFont);
    QCOMPARE(state.readingList().readCount(), 0);
    QCOMPARE(state.bookmarks().at(17).position, 0);
    // Every text field took the stored text; a slot with text stays in use.
    QCOMPARE(state.bookmarks().usedCount(), 501);
    QCOMPARE(state.notes().at(250).note.trimmed(), garbage);
    QCOMPARE(state.addIns().path(50), garbage);
    // All ten search texts are equal here. The load must take them slot by slot and not merge
    // equal ones, or the last slot would be empty.
    QCOMPARE(state.searchHistory().at(9), garbage);
}

void TestPersistedStateIo::keysBeyondTheListsAreDropped()
{
    // Keys beyond the lists carry nothing; a store as the program opens it drops them. Other
    // keys, the program's or not, stay.
    {
        SettingsStore store(path());
        // The reading list ends at 1207, bookmarks at 500 and notes at 250, so 1208, 501 and 251
        // are the first keys beyond each.
        store.save(QStringLiteral("Readlist"), QStringLiteral("1208"), QStringLiteral("1"));
        store.save(QStringLiteral("UserBookmarks.BookIndex"), QStringLiteral("501"),
                   QStringLiteral("7"));
        store.save(QStringLiteral("UserNoteTexts.MarkedDescription"), QStringLiteral("251"),
                   QStringLiteral("Notiz"));
        // The last valid bookmark slot, to show that the limit does not cut one key too many.
        store.save(QStringLiteral("UserBookmarks.BookIndex"), QStringLiteral("500"),
                   QStringLiteral("7"));
        store.save(QStringLiteral("Options"), QStringLiteral("ToolsPanel"),
                   QStringLiteral("False"));
        // The key is a high number, but the section is not one of the program's lists, so it must
        // stay.
        store.save(QStringLiteral("Fremd"), QStringLiteral("5000"), QStringLiteral("bleibt"));
        QVERIFY(store.sync());
    }
    PersistedState state;
    {
        // The list keys handed to the constructor tell the store which numbered keys are valid.
        // The other stores in these tests are opened without them.
        SettingsStore store(path(), PersistedListKeys());
        QStringList rejected;
        rejected = LoadPersistedState(store, state, QString());
        // The surplus keys are not reported as rejected; dropping them is silent.
        QVERIFY(rejected.isEmpty());
        QVERIFY(SavePersistedState(store, state));
    }
    QCOMPARE(state.bookmarks().at(500).book, 7);
    // Opened without the list keys, so this store filters nothing itself and a missing key is
    // really gone from the file.
    const SettingsStore store(path());
    QVERIFY(!store.contains(QStringLiteral("Readlist"), QStringLiteral("1208")));
    QVERIFY(!store.contains(QStringLiteral("UserBookmarks.BookIndex"), QStringLiteral("501")));
    QVERIFY(
        !store.contains(QStringLiteral("UserNoteTexts.MarkedDescription"), QStringLiteral("251")));
    QCOMPARE(store.get(QStringLiteral("UserBookmarks.BookIndex"), QStringLiteral("500")),
             QStringLiteral("7"));
    QCOMPARE(store.get(QStringLiteral("Options"), QStringLiteral("ToolsPanel")),
             QStringLiteral("False"));
    QCOMPARE(store.get(QStringLiteral("Fremd"), QStringLiteral("5000")), QStringLiteral("bleibt"));
}

void TestPersistedStateIo::damagedFile()
{
    // Random bytes, NULs included, where the store should be: loading gives what can be
    // read (here: nothing usable) and the next save makes the store whole again.
    QByteArray junk(64 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(1208);
    for (char &c : junk)
        c = char(random.bounded(256));
    {
        // The file is closed at the end of this block, which writes out the bytes before the load
        // reads them.
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }
    PersistedState state;
    // The load has to come through without a crash. The rejected addresses are not checked, as
    // only the resulting defaults matter here.
    load(state);
    QCOMPARE(state.bookmarks().usedCount(), 0);
    QCOMPARE(state.readingList().readCount(), 0);
    QCOMPARE(state.bookFontSize(), PersistedState::MediumBookFont);

    // The state that came out of the damaged file is filled and saved, so it must still be fully
    // usable.
    StateFixture::fill(state);
    {
        SettingsStore store(path());
        QVERIFY(SavePersistedState(store, state));
    }
    PersistedState loaded;
    QStringList rejected;
    load(loaded, &rejected);
    // An empty list shows that no remains of the random bytes are left in the keys the load reads.
    QVERIFY(rejected.isEmpty());
    QCOMPARE(loaded.notes().at(250), state.notes().at(250));
    QVERIFY(loaded.readingList() == state.readingList());
}

void TestPersistedStateIo::bookFontSize_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<bool>("rejected");

    // The three codes 16384, -32768 and 65536 are stored as they are, sign included.
    QTest::newRow("small") << "16384" << 16384 << false;
    QTest::newRow("medium-negative") << "-32768" << -32768 << false;
    QTest::newRow("large") << "65536" << 65536 << false;
    // Not one of the three codes: the medium kind, reported, and saved as such.
    QTest::newRow("positive-32768-to-medium") << "32768" << -32768 << true;
}

void TestPersistedStateIo::bookFontSize()
{
    QFETCH(QString, stored);
    QFETCH(int, loaded);
    QFETCH(bool, rejected);
    {
        SettingsStore store(path());
        store.save(QStringLiteral("BibleBook"), QStringLiteral("FontSize"), stored);
        QVERIFY(store.sync());
    }
    PersistedState state;
    QStringList bad;
    load(state, &bad);
    QCOMPARE(state.bookFontSize(), loaded);
    // The address is reported as section and key joined by a slash.
    QCOMPARE(bad, rejected ? QStringList{"BibleBook/FontSize"} : QStringList());
    {
        SettingsStore store(path());
        QVERIFY(SavePersistedState(store, state));
    }
    const SettingsStore store(path());
    // For the row with 32768 the store holds -32768 after the save, so the next load has nothing
    // to report.
    QCOMPARE(store.get(QStringLiteral("BibleBook"), QStringLiteral("FontSize")),
             QString::number(loaded));
}

void TestPersistedStateIo::resumeSurvivesRestart()
{
    {
        SettingsStore store(path());
        PersistedState run;
        // A new state offers neither place, which is what callers have to ask before they use the
        // remembered numbers.
        QVERIFY(!run.resume().hasBookViewPlace());
        QVERIFY(!run.resume().hasTextPassage());
        // The translation, the place in the book view and the text passage are remembered
        // separately: the first is 2 here while both places are in translation 1, so a mix-up
        // would show. Together they are 1 + 3 + 4 = 8 numbers, the eight keys of the section.
        run.rememberTranslation(2);
        run.rememberBookViewPlace(1, 18, 37);
        run.rememberTextPassage(Passage::at(1, 42, 3, 16));
        QVERIFY(SavePersistedState(store, run));
    }
    SettingsStore store(path());
    // A second state stands for the next program start; it knows only what the store gives it.
    PersistedState next;
    QStringList rejected;
    rejected = LoadPersistedState(store, next, programFolder());
    QVERIFY(rejected.isEmpty());
    const ReadingResume &resume = next.resume();
    QCOMPARE(resume.translation, 2);
    QCOMPARE(resume.bookViewTranslation, 1);
    QCOMPARE(resume.bookViewBook, 18);
    QCOMPARE(resume.bookViewPage, 37);
    QVERIFY(resume.hasTextPassage());
    QCOMPARE(resume.textPassage(), Passage::at(1, 42, 3, 16));
    // The settings the program always had are not touched by it.
    QCOMPARE(store.get(QStringLiteral("Resume"), QStringLiteral("TextVerse")),
             QStringLiteral("16"));
}

void TestPersistedStateIo::resumeOutOfRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    QTest::newRow("translation-beyond-slots") << "Translation"
                                              << "20";
    // Books count from 0 to 65, so 66 is the first one beyond the Bible.
    QTest::newRow("book-beyond-bible") << "BookViewBook"
                                       << "66";
    QTest::newRow("negative-page") << "BookViewPage"
                                   << "-4";
    QTest::newRow("text-book-not-a-number") << "TextBook"
                                            << "Joh";
    // No book has more than 150 chapters, so 151 is out of range whichever book is stored.
    QTest::newRow("chapter-beyond-psalms") << "TextChapter"
                                           << "151";
}

void TestPersistedStateIo::resumeOutOfRange()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    {
        SettingsStore store(path());
        // Only this key is written. The others are missing and must not be reported, so the
        // expected list has a single address.
        store.save(QStringLiteral("Resume"), key, stored);
        QVERIFY(store.sync());
    }
    PersistedState state;
    QStringList rejected;
    load(state, &rejected);
    QCOMPARE(rejected, QStringList{QStringLiteral("Resume/") + key});
    // A damaged value offers nothing rather than a place that does not exist.
    QCOMPARE(state.resume(), ReadingResume());
}

QTEST_GUILESS_MAIN(TestPersistedStateIo)
#include "tst_persistedstateio.moc"
