#pragma once

#include "addinlist.h"
#include "alarmstate.h"
#include "bookmarklist.h"
#include "markedtextlist.h"
#include "notelist.h"
#include "readinglist.h"
#include "readingresume.h"
#include "readmatrix.h"
#include "searchhistory.h"

#include <QObject>
#include <QString>

// Everything the reader remembers between runs, as held in memory for the whole run: options,
// the search history, the three annotation lists, the reading list and the add-in list.
//
// Every change, through a setter or through one of the lists, counts one revision and
// announces changed(), which is how the autosaver knows that the store is behind.
class PersistedState : public QObject
{
    Q_OBJECT

public:
    // The page-table kinds of the book view; the medium code travels as the 32-bit -32768.
    static constexpr qint32 SmallBookFont = 16384;
    static constexpr qint32 MediumBookFont = -32768;
    static constexpr qint32 LargeBookFont = 65536;

    static constexpr int DefaultReadingFontSize = 10;
    // The sizes the font commands offer; the store's value is kept within them.
    static constexpr int MinReadingFontSize = 8;
    static constexpr int MaxReadingFontSize = 48;
    static constexpr int DefaultMarkedColor = 33023; // orange: R 255 + 256 * G 128
    // Seconds of the automatic scroll and page turn: what their boxes of three digits hold.
    static constexpr int DefaultTimerCount = 60;
    static constexpr int MinTimerCount = 1;
    static constexpr int MaxTimerCount = 999;
    static constexpr int TimerCountSlots = 3;
    // Nothing, flash and minimise, or bring to front.
    static constexpr int DefaultAfterShowMode = 1; // minimise the list window
    static constexpr int MinAfterShowMode = 0;
    static constexpr int MaxAfterShowMode = 2;
    static QString defaultReadingFontName() { return QStringLiteral("Times New Roman"); }

    explicit PersistedState(QObject *parent = nullptr);
    ~PersistedState() override;

    // The book view's page-table kind; other values are kept as stored.
    qint32 bookFontSize() const { return m_bookFontSize; }
    void setBookFontSize(qint32 size);

    QString readingFontName() const { return m_readingFontName; }
    void setReadingFontName(const QString &name);
    int readingFontSize() const { return m_readingFontSize; }
    void setReadingFontSize(int size);

    // R + 256 * G + 65536 * B, the colour of every marked text.
    int markedColor() const { return m_markedColor; }
    void setMarkedColor(int color);

    // Interval in seconds: 1 scrolling of the text view, 2 unused but kept, 3 page turning
    // of the book view. 0 for an index outside 1..3.
    int timerCount(int index) const;
    void setTimerCount(int index, int seconds);

    // The user-chosen external program.
    QString addProgName() const { return m_addProgName; }
    QString addProgPath() const { return m_addProgPath; }
    void setAddProg(const QString &name, const QString &path);

    AlarmState alarm() const { return m_alarm; }
    void setAlarm(const AlarmState &alarm);

    const SearchHistory &searchHistory() const { return m_searchHistory; }
    void setSearchHistory(const SearchHistory &history);
    // Enters a search text by the history's rule.
    void rememberSearch(const QString &text);

    // What a list window does after showing a passage: 0 nothing, 1 minimise, 2 to front.
    // Other numbers are kept as stored.
    int afterShowMode() const { return m_afterShowMode; }
    void setAfterShowMode(int mode);

    BookmarkList &bookmarks() { return m_bookmarks; }
    const BookmarkList &bookmarks() const { return m_bookmarks; }
    MarkedTextList &markedTexts() { return m_markedTexts; }
    const MarkedTextList &markedTexts() const { return m_markedTexts; }
    NoteList &notes() { return m_notes; }
    const NoteList &notes() const { return m_notes; }
    AddInList &addIns() { return m_addIns; }
    const AddInList &addIns() const { return m_addIns; }

    // The reading list and its per-book form change together, so that neither can be saved
    // stale: a matrix left behind would clear chapters at the next save.
    const ReadingList &readingList() const { return m_readingList; }
    const ReadMatrix &readMatrix() const { return m_readMatrix; }
    // Replaces the list (load, import) and rebuilds the matrix from it.
    void setReadingList(const ReadingList &list);
    // Rebuilds the matrix from the list; start-up runs it as its own step.
    void expandReadingList();
    // Ticks or unticks chapter (1-based) of book and folds the matrix into the list.
    void setChapterRead(int book, int chapter, bool read);
    void markChapterRead(int book, int chapter) { setChapterRead(book, chapter, true); }
    void clearReadingList() { setReadingList(ReadingList()); }

    // Where the reader left off; saved at exit with the other settings.
    const ReadingResume &resume() const { return m_resume; }
    void setResume(const ReadingResume &resume);
    // A view chose a translation.
    void rememberTranslation(int slot);
    // The book view shows a spread of translation's book from page on.
    void rememberBookViewPlace(int translation, int book, int page);
    // The text view's caret or choice stands at passage (chapter and verse given).
    void rememberTextPassage(const Passage &passage);

    // Counts every change since construction.
    quint64 revision() const { return m_revision; }

Q_SIGNALS:
    void changed();
    // The reading font is not part of the save at exit: it is written as soon as it changes.
    void readingFontChanged();
    // A chapter was ticked or unticked, or the whole list replaced.
    void readingListChanged();

private:
    void markChanged();
    template <typename T> void assign(T &member, const T &value);

    qint32 m_bookFontSize = MediumBookFont;
    QString m_readingFontName = defaultReadingFontName();
    int m_readingFontSize = DefaultReadingFontSize;
    int m_markedColor = DefaultMarkedColor;
    int m_timerCounts[TimerCountSlots] = {DefaultTimerCount, DefaultTimerCount, DefaultTimerCount};
    QString m_addProgName;
    QString m_addProgPath;
    AlarmState m_alarm;
    SearchHistory m_searchHistory;
    int m_afterShowMode = DefaultAfterShowMode;
    BookmarkList m_bookmarks;
    MarkedTextList m_markedTexts;
    NoteList m_notes;
    AddInList m_addIns;
    ReadingList m_readingList;
    ReadMatrix m_readMatrix;
    ReadingResume m_resume;
    quint64 m_revision = 0;
};
