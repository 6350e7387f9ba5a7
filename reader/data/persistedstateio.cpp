/*
 * Moves the persisted state between memory and the settings store. Loading goes through a
 * ValueReader, which checks each number against its range, puts defaults in place of unusable
 * values and collects their names for the caller. Saving writes every slot of each list, and the
 * store's sync() decides the result. UnsavedParts() uses the same loading code on a copy of the
 * store file to find out what has not reached it yet. Section and key names are repeated in
 * loading, saving and PersistedListKeys(), so a change to one has to be made in all of them.
 */
#include "persistedstateio.h"

#include "bookcatalogue.h"
#include "fixedtext.h"
#include "persistedstate.h"
#include "settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace {

// Longer texts in a plain text setting are damage, not something the user typed.
constexpr int MaxTextLength = 4096;

QString key(int k)
{
    return QString::number(k);
}

// Reads values and notes every one that had to be replaced by its default.
class ValueReader
{
public:
    // Takes the section names once. A section added to the store later is unknown to this reader,
    // and its values come back as defaults.
    explicit ValueReader(SettingsStore &store)
        : m_store(store)
    {
        const QStringList sections = store.sections();
        m_sections = QSet<QString>(sections.cbegin(), sections.cend());
    }

    // Whether the store has any of the sections: a list none of whose sections is there keeps
    // its cleared slots without a look-up for each of its hundreds of keys.
    bool hasAny(std::initializer_list<QString> sections) const
    {
        return std::any_of(sections.begin(), sections.end(),
                           [this](const QString &section) { return m_sections.contains(section); });
    }

    // A missing section or key gives the default silently, as in a fresh store. A value that is
    // there but is no number, or lies outside min..max, gives the default and is noted: a minute
    // of "75" with the range 0..59 becomes 0 and is listed, while " 12 " is trimmed and taken as
    // 12.
    qint64 integer(const QString &section, const QString &k, qint64 min, qint64 max,
                   qint64 defaultValue)
    {
        if (!m_sections.contains(section) || !m_store.contains(section, k))
            return defaultValue;
        bool ok = false;
        const qint64 value = m_store.get(section, k).trimmed().toLongLong(&ok, 10);
        if (ok && value >= min && value <= max)
            return value;
        reject(section, k);
        return defaultValue;
    }

    quint8 byte(const QString &section, const QString &k)
    {
        // The range 0..255 makes the cast lossless; a stored 300 becomes 0, not 44.
        return quint8(integer(section, k, 0, 255, 0));
    }

    qint32 int32(const QString &section, const QString &k, qint32 defaultValue = 0)
    {
        return qint32(integer(section, k, std::numeric_limits<qint32>::min(),
                              std::numeric_limits<qint32>::max(), defaultValue));
    }

    // A size the program offers only within min..max: a number outside is brought to the
    // nearer end (a stored 32767 must not hang a view), anything else gives the default.
    int clamped(const QString &section, const QString &k, int min, int max, int defaultValue)
    {
        if (!m_sections.contains(section) || !m_store.contains(section, k))
            return defaultValue;
        bool ok = false;
        const qint64 value = m_store.get(section, k).trimmed().toLongLong(&ok, 10);
        if (ok && value >= min && value <= max)
            return int(value);
        reject(section, k);
        // With 8..48 and a default of 10, a stored 72 gives 48, 3 gives 8 and "abc" gives 10. All
        // three are noted as replaced. Digits too many for 64 bits fail the conversion and so give
        // the default, not the upper end.
        return ok ? int(std::clamp<qint64>(value, min, max)) : defaultValue;
    }

    // One of a few codes; any other value gives the default.
    qint32 oneOf(const QString &section, const QString &k, std::initializer_list<qint32> codes,
                 qint32 defaultValue)
    {
        // Text that is no number has been noted by int32() already and arrives here as the
        // default. As long as the default is one of the codes, it passes the test below and is not
        // noted a second time.
        const qint32 value = int32(section, k, defaultValue);
        if (std::find(codes.begin(), codes.end(), value) != codes.end())
            return value;
        reject(section, k);
        return defaultValue;
    }

    QString text(const QString &section, const QString &k, const QString &defaultValue = {})
    {
        if (!m_sections.contains(section))
            return defaultValue;
        const QString value = m_store.get(section, k, defaultValue);
        // A text that is too long is dropped as a whole, not cut: a shortened path would point
        // somewhere else. Exactly 4096 characters still pass.
        if (value.size() <= MaxTextLength)
            return value;
        reject(section, k);
        return defaultValue;
    }

    // A fixed-width field keeps the first characters of any stored text.
    QString field(const QString &section, const QString &k)
    {
        // Unlike text(), this sets no limit and notes nothing, so a long stored description does
        // not appear among the rejected values.
        return m_sections.contains(section) ? m_store.get(section, k) : QString();
    }

    QStringList rejected() const { return m_rejected; }

private:
    // Gives names such as "Font/FontSize", in the order in which the values were read.
    void reject(const QString &section, const QString &k) { m_rejected.append(section + u'/' + k); }

    SettingsStore &m_store;
    QSet<QString> m_sections;
    QStringList m_rejected;
};

// The values go in through the state's setters, so each one that differs from what the state holds
// counts a revision and emits changed(). Whoever wants to know about later changes alone has to
// take the revision after loading.
void loadSettings(ValueReader &in, PersistedState &state)
{
    state.setBookFontSize(in.oneOf(QStringLiteral("BibleBook"), QStringLiteral("FontSize"),
                                   {PersistedState::SmallBookFont, PersistedState::MediumBookFont,
                                    PersistedState::LargeBookFont},
                                   PersistedState::MediumBookFont));
    // Clamped, where most numbers here fall back to the default: a size that is too large still
    // says that the user wanted large text.
    state.setReadingFontSize(in.clamped(
        QStringLiteral("Font"), QStringLiteral("FontSize"), PersistedState::MinReadingFontSize,
        PersistedState::MaxReadingFontSize, PersistedState::DefaultReadingFontSize));
    state.setReadingFontName(in.text(QStringLiteral("Font"), QStringLiteral("FontName"),
                                     PersistedState::defaultReadingFontName()));
    // The upper limit is 255 + 256 * 255 + 65536 * 255, white, the largest colour the R, G, B sum
    // can give.
    state.setMarkedColor(int(in.integer(QStringLiteral("MarkedColor"), QStringLiteral("Color"), 0,
                                        0xffffff, PersistedState::DefaultMarkedColor)));
    // The stored keys are 1 to 3, the same numbers that setTimerCount() takes, not array
    // positions.
    for (int i = 1; i <= PersistedState::TimerCountSlots; ++i) {
        state.setTimerCount(
            i, int(in.integer(QStringLiteral("TimerCount"), key(i), PersistedState::MinTimerCount,
                              PersistedState::MaxTimerCount, PersistedState::DefaultTimerCount)));
    }
    state.setAddProg(in.text(QStringLiteral("AddProg"), QStringLiteral("Name")),
                     in.text(QStringLiteral("AddProg"), QStringLiteral("Path")));

    AlarmState alarm;
    // A time of day the clock never shows would keep an armed alarm silent for good.
    alarm.hour = quint8(in.integer(QStringLiteral("UserTimer"), QStringLiteral("Hour"), 0, 23, 0));
    alarm.minute =
        quint8(in.integer(QStringLiteral("UserTimer"), QStringLiteral("Minute"), 0, 59, 0));
    alarm.text = in.text(QStringLiteral("UserTimer"), QStringLiteral("InfoText"));
    // The main window reads these two when it loads; taking them here as well means that an
    // autosave before then cannot disarm the alarm or reset the window mode.
    alarm.armed = in.text(QStringLiteral("UserTimer"), QStringLiteral("On")) == u"1";
    state.setAlarm(alarm);

    SearchHistory history;
    // Each text returns to the slot it was saved from. Entering them through rememberSearch()
    // would apply the history's rule for new searches instead.
    for (int i = 0; i < SearchHistory::Size; ++i)
        history.set(i, in.text(QStringLiteral("FindText"), key(i)));
    state.setSearchHistory(history);

    state.setAfterShowMode(int(in.integer(
        QStringLiteral("Options"), QStringLiteral("WindowState"), PersistedState::MinAfterShowMode,
        PersistedState::MaxAfterShowMode, PersistedState::DefaultAfterShowMode)));
}

// Our own section, so that the settings the program always had keep their shape.
const QString ResumeSection = QStringLiteral("Resume");

void loadResume(ValueReader &in, PersistedState &state)
{
    constexpr int none = ReadingResume::None;
    // The lower limit none is itself a valid value, so that "nothing remembered", written by
    // saveResume(), reads back without being noted as damage.
    const auto number = [&in](const char *k, int min, int max, int fallback) {
        return int(in.integer(ResumeSection, QString::fromLatin1(k), min, max, fallback));
    };
    ReadingResume r;
    r.translation = number("Translation", none, 19, none);
    r.bookViewTranslation = number("BookViewTranslation", none, 19, none);
    // Books count from 0, so the last valid one is BookCount - 1.
    r.bookViewBook = number("BookViewBook", none, BookCatalogue::BookCount - 1, none);
    r.bookViewPage = number("BookViewPage", 0, 32767, 0);
    r.textTranslation = number("TextTranslation", none, 19, none);
    r.textBook = number("TextBook", none, BookCatalogue::BookCount - 1, none);
    r.textChapter = number("TextChapter", 0, 150, 0);
    r.textVerse = number("TextVerse", 0, 255, 0);
    state.setResume(r);
}

// Writes all eight values, the unset ones too, so that a place from an earlier run does not stay
// in the store. The key names must match those in loadResume().
void saveResume(SettingsStore &store, const ReadingResume &r)
{
    const auto save = [&store](const char *k, int n) {
        store.save(ResumeSection, QString::fromLatin1(k), QString::number(n));
    };
    save("Translation", r.translation);
    save("BookViewTranslation", r.bookViewTranslation);
    save("BookViewBook", r.bookViewBook);
    save("BookViewPage", r.bookViewPage);
    save("TextTranslation", r.textTranslation);
    save("TextBook", r.textBook);
    save("TextChapter", r.textChapter);
    save("TextVerse", r.textVerse);
}

// Fills a list of its own and assigns it once at the end. With none of the four sections present,
// the state still gets the cleared list, so bookmarks it held before do not survive the load.
void loadBookmarks(ValueReader &in, PersistedState &state)
{
    BookmarkList list;
    if (!in.hasAny({QStringLiteral("UserBookmarks.ResBooks"),
                    QStringLiteral("UserBookmarks.BookIndex"),
                    QStringLiteral("UserBookmarks.BookPosition"),
                    QStringLiteral("UserBookmarks.BookmarkDescription")})) {
        state.bookmarks() = list;
        return;
    }
    // One bookmark is spread over four sections under the same key: slot 7 is key "7" in each. A
    // section or key that is missing leaves 0 or an empty text in that part of the entry, and the
    // other parts are still read.
    for (int k = 0; k < BookmarkList::SlotCount; ++k) {
        BookmarkEntry e;
        e.translation = in.byte(QStringLiteral("UserBookmarks.ResBooks"), key(k));
        e.book = in.byte(QStringLiteral("UserBookmarks.BookIndex"), key(k));
        e.position = in.int32(QStringLiteral("UserBookmarks.BookPosition"), key(k));
        e.description = in.field(QStringLiteral("UserBookmarks.BookmarkDescription"), key(k));
        list.set(k, e);
    }
    state.bookmarks() = list;
}

// Works as loadBookmarks() does, with five sections, since a marked text has a start and a length
// in place of a single position.
void loadMarkedTexts(ValueReader &in, PersistedState &state)
{
    MarkedTextList list;
    if (!in.hasAny({QStringLiteral("UserMarkedTexts.ResBooks"),
                    QStringLiteral("UserMarkedTexts.BookIndex"),
                    QStringLiteral("UserMarkedTexts.MarkedStart"),
                    QStringLiteral("UserMarkedTexts.MarkedLenght"),
                    QStringLiteral("UserMarkedTexts.MarkedDescription")})) {
        state.markedTexts() = list;
        return;
    }
    for (int k = 0; k < MarkedTextList::SlotCount; ++k) {
        MarkedTextEntry e;
        e.translation = in.byte(QStringLiteral("UserMarkedTexts.ResBooks"), key(k));
        e.book = in.byte(QStringLiteral("UserMarkedTexts.BookIndex"), key(k));
        e.start = in.int32(QStringLiteral("UserMarkedTexts.MarkedStart"), key(k));
        // The section name is part of the stored format: spelt differently here than in
        // SavePersistedState(), every length would read back as 0.
        e.length = in.int32(QStringLiteral("UserMarkedTexts.MarkedLenght"), key(k));
        e.description = in.field(QStringLiteral("UserMarkedTexts.MarkedDescription"), key(k));
        list.set(k, e);
    }
    state.markedTexts() = list;
}

void loadNotes(ValueReader &in, PersistedState &state)
{
    NoteList list;
    if (!in.hasAny({QStringLiteral("UserNoteTexts.ResBooks"),
                    QStringLiteral("UserNoteTexts.BookIndex"),
                    QStringLiteral("UserNoteTexts.BookPosition"),
                    QStringLiteral("UserNoteTexts.MarkedDescription")})) {
        state.notes() = list;
        return;
    }
    for (int k = 0; k < NoteList::SlotCount; ++k) {
        NoteEntry e;
        e.translation = in.byte(QStringLiteral("UserNoteTexts.ResBooks"), key(k));
        e.book = in.byte(QStringLiteral("UserNoteTexts.BookIndex"), key(k));
        e.position = in.int32(QStringLiteral("UserNoteTexts.BookPosition"), key(k));
        // The note's text is stored under MarkedDescription, the same last part as for the marked
        // texts; the prefix UserNoteTexts keeps the two apart.
        e.note = in.field(QStringLiteral("UserNoteTexts.MarkedDescription"), key(k));
        list.set(k, e);
    }
    state.notes() = list;
}

void loadReadingList(ValueReader &in, PersistedState &state)
{
    ReadingList list;
    // Without the section the loop does not run, but setReadingList() is still called, so the
    // state's list and matrix are both reset to the empty list.
    const int count = in.hasAny({QStringLiteral("Readlist")}) ? ReadingList::Size : 0;
    for (int k = 0; k < count; ++k)
        list.setFlag(k, in.byte(QStringLiteral("Readlist"), key(k)));
    state.setReadingList(list);
}

void loadAddIns(ValueReader &in, PersistedState &state)
{
    AddInList list;
    const bool any = in.hasAny({QStringLiteral("AIGListName"), QStringLiteral("AIGListPath")});
    // With neither section there, any is false and the loop ends before its first slot, leaving
    // the list cleared. One of the two is enough to read both; the other then gives empty texts.
    for (int k = 0; any && k < AddInList::SlotCount; ++k) {
        list.set(k, in.text(QStringLiteral("AIGListName"), key(k)),
                 in.text(QStringLiteral("AIGListPath"), key(k)));
    }
    state.addIns() = list;
}

} // namespace

// Fills the state from the store step by step and returns the names of the values that had to be
// replaced. It reports each step before starting it, so the text shown during a delay names the
// work in progress.
QStringList LoadPersistedState(SettingsStore &store, PersistedState &state,
                               const QString &programFolder,
                               const std::function<void(const QString &)> &progress)
{
    const auto step = [&progress](const char *text) {
        // An empty progress function is allowed; calling one unchecked would throw
        // std::bad_function_call.
        if (progress)
            progress(QString::fromUtf8(text));
    };
    ValueReader in(store);

    step("lade Einstellungen");
    // The folder is entered only when the store has none or just blanks, so a path already there
    // is kept. This is the one place where loading writes to the store; an empty programFolder, as
    // UnsavedParts() passes it, turns that off.
    if (store.get(QStringLiteral("UserProgPath"), QStringLiteral("Path")).trimmed().isEmpty() &&
        !programFolder.isEmpty())
        store.save(QStringLiteral("UserProgPath"), QStringLiteral("Path"), programFolder);
    loadSettings(in, state);
    loadResume(in, state);

    step("lade Lesezeichen");
    loadBookmarks(in, state);
    step("lade Lesezeichen 2");
    loadMarkedTexts(in, state);
    step("lade Lesezeichen 3");
    loadNotes(in, state);
    step("lade Leseliste");
    loadReadingList(in, state);
    step("lade Add-Ins liste");
    loadAddIns(in, state);
    return in.rejected();
}

// Names the numbered keys of each list section, from 0 to slots - 1, taking the sizes from the
// same constants as the loops that load and save. A list that grows therefore needs no change
// here, but a new section does.
QList<StoreMend::ListKeys> PersistedListKeys()
{
    QList<StoreMend::ListKeys> lists;
    const auto add = [&lists](std::initializer_list<const char *> sections, int slots) {
        for (const char *s : sections)
            lists.append({QString::fromLatin1(s), 0, slots - 1});
    };
    add({"UserBookmarks.ResBooks", "UserBookmarks.BookIndex", "UserBookmarks.BookPosition",
         "UserBookmarks.BookmarkDescription"},
        BookmarkList::SlotCount);
    add({"UserMarkedTexts.ResBooks", "UserMarkedTexts.BookIndex", "UserMarkedTexts.MarkedStart",
         "UserMarkedTexts.MarkedLenght", "UserMarkedTexts.MarkedDescription"},
        MarkedTextList::SlotCount);
    add({"UserNoteTexts.ResBooks", "UserNoteTexts.BookIndex", "UserNoteTexts.BookPosition",
         "UserNoteTexts.MarkedDescription"},
        NoteList::SlotCount);
    add({"Readlist"}, ReadingList::Size);
    add({"AIGListName", "AIGListPath"}, AddInList::SlotCount);
    add({"FindText"}, SearchHistory::Size);
    // Keys 0 to 99. Neither LoadPersistedState() nor SavePersistedState() touches these two
    // sections, so their size is given here as a plain number.
    add({"PlaylistName", "PlaylistPath"}, 100);
    return lists;
}

// Writes the state in full, whatever has changed. The reading font is left to SaveReadingFont(),
// and of the alarm only the armed flag is written, not its time or text.
bool SavePersistedState(SettingsStore &store, const PersistedState &state)
{
    const auto number = [](qint64 n) { return QString::number(n); };

    store.save(QStringLiteral("BibleBook"), QStringLiteral("FontSize"),
               number(state.bookFontSize()));
    store.save(QStringLiteral("MarkedColor"), QStringLiteral("Color"), number(state.markedColor()));
    for (int i = 1; i <= PersistedState::TimerCountSlots; ++i)
        store.save(QStringLiteral("TimerCount"), key(i), number(state.timerCount(i)));
    store.save(QStringLiteral("AddProg"), QStringLiteral("Name"), state.addProgName());
    store.save(QStringLiteral("AddProg"), QStringLiteral("Path"), state.addProgPath());
    store.save(QStringLiteral("Options"), QStringLiteral("WindowState"),
               number(state.afterShowMode()));
    // Must stay "1" for armed, the one text that loadSettings() accepts as on.
    store.save(QStringLiteral("UserTimer"), QStringLiteral("On"),
               state.alarm().armed ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < SearchHistory::Size; ++i)
        store.save(QStringLiteral("FindText"), key(i), state.searchHistory().at(i));
    saveResume(store, state.resume());

    // Cleared slots are written like filled ones. Skipping them would leave the old values in the
    // store, and a deleted bookmark would be back after the next start.
    for (int k = 0; k < BookmarkList::SlotCount; ++k) {
        const BookmarkEntry &e = state.bookmarks().at(k);
        store.save(QStringLiteral("UserBookmarks.ResBooks"), key(k), number(e.translation));
        store.save(QStringLiteral("UserBookmarks.BookIndex"), key(k), number(e.book));
        store.save(QStringLiteral("UserBookmarks.BookPosition"), key(k), number(e.position));
        store.save(QStringLiteral("UserBookmarks.BookmarkDescription"), key(k),
                   FixedText::trimSpaces(e.description));
    }
    for (int k = 0; k < MarkedTextList::SlotCount; ++k) {
        const MarkedTextEntry &e = state.markedTexts().at(k);
        store.save(QStringLiteral("UserMarkedTexts.ResBooks"), key(k), number(e.translation));
        store.save(QStringLiteral("UserMarkedTexts.BookIndex"), key(k), number(e.book));
        store.save(QStringLiteral("UserMarkedTexts.MarkedStart"), key(k), number(e.start));
        store.save(QStringLiteral("UserMarkedTexts.MarkedLenght"), key(k), number(e.length));
        store.save(QStringLiteral("UserMarkedTexts.MarkedDescription"), key(k),
                   FixedText::trimSpaces(e.description));
    }
    // Same key in all four sections, as loadNotes() expects: writing one of them under another
    // number would join a note to the wrong place.
    for (int k = 0; k < NoteList::SlotCount; ++k) {
        const NoteEntry &e = state.notes().at(k);
        store.save(QStringLiteral("UserNoteTexts.ResBooks"), key(k), number(e.translation));
        store.save(QStringLiteral("UserNoteTexts.BookIndex"), key(k), number(e.book));
        store.save(QStringLiteral("UserNoteTexts.BookPosition"), key(k), number(e.position));
        store.save(QStringLiteral("UserNoteTexts.MarkedDescription"), key(k),
                   FixedText::trimSpaces(e.note));
    }

    // The matrix is the working form; fold it back so that only 0 and 1 are stored.
    const ReadingList folded = state.readMatrix().toReadingList();
    for (int k = 0; k < ReadingList::Size; ++k)
        store.save(QStringLiteral("Readlist"), key(k), number(folded.flag(k)));

    // Name and path belong together by their slot, so both are written even when one is empty.
    for (int k = 0; k < AddInList::SlotCount; ++k) {
        store.save(QStringLiteral("AIGListName"), key(k), state.addIns().name(k));
        store.save(QStringLiteral("AIGListPath"), key(k), state.addIns().path(k));
    }
    // The single saves are not checked; this result stands for all of them.
    return store.sync();
}

// Loads the stored state into a second object and compares it part by part with the one in memory.
// The result is the German names of the parts that differ; an empty list means that everything
// compared here is in the store.
QStringList UnsavedParts(const QString &storePath, const PersistedState &state)
{
    // Read from a copy: settings objects of one file in one process share their unsaved
    // values, and those are just what is asked for.
    PersistedState saved;
    QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(QStringLiteral("Lesepult.conf"));
    // A store file that does not exist yet counts as readable: the copy is then missing too, saved
    // holds the defaults, and only parts that differ from those are reported. A path that
    // checkPath() objects to, or a copy that fails, makes it unreadable.
    const bool readable = SettingsStore::checkPath(storePath).isEmpty() &&
                          (!QFileInfo::exists(storePath) || QFile::copy(storePath, copy));
    if (readable) {
        // The block closes the store on the copy before the comparison starts and before the
        // temporary folder is removed.
        SettingsStore file(copy);
        LoadPersistedState(file, saved, QString());
    }
    // Compares what SavePersistedState() writes, apart from the search history, which has its own
    // entry below. Alarm time, alarm text and reading font are left out, since that save does not
    // write them and a difference in them could not be cured by it.
    const auto settingsEqual = [&] {
        for (int i = 1; i <= PersistedState::TimerCountSlots; ++i) {
            if (saved.timerCount(i) != state.timerCount(i))
                return false;
        }
        return saved.bookFontSize() == state.bookFontSize() &&
               saved.markedColor() == state.markedColor() &&
               saved.addProgName() == state.addProgName() &&
               saved.addProgPath() == state.addProgPath() &&
               saved.afterShowMode() == state.afterShowMode() &&
               saved.alarm().armed == state.alarm().armed && saved.resume() == state.resume();
    };
    QStringList parts;
    const auto check = [&](bool same, const char *name) {
        // If the store could not be read, all seven names are given, because nothing shows that
        // any part was saved.
        if (!readable || !same)
            parts.append(QString::fromUtf8(name));
    };
    check(saved.bookmarks() == state.bookmarks(), "Lesezeichen");
    check(saved.markedTexts() == state.markedTexts(), "Wichtige Texte");
    check(saved.notes() == state.notes(), "Notizen");
    // The matrix is folded here as it is for saving. Comparing with readingList() instead could
    // report a difference that lies only in how a flag is written.
    check(saved.readingList() == state.readMatrix().toReadingList(), "Leseliste");
    check(saved.addIns() == state.addIns(), "Add-Ins");
    check(saved.searchHistory() == state.searchHistory(), "Suchverlauf");
    check(settingsEqual(), "Einstellungen");
    return parts;
}

// Stores font name and size by themselves, so that a change of font can be written at once without
// saving the rest. The size is not checked here; loadSettings() brings it into range when it is
// read.
bool SaveReadingFont(SettingsStore &store, const PersistedState &state)
{
    store.save(QStringLiteral("Font"), QStringLiteral("FontName"), state.readingFontName());
    store.save(QStringLiteral("Font"), QStringLiteral("FontSize"),
               QString::number(state.readingFontSize()));
    return store.sync();
}
