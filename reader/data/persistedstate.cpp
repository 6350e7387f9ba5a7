/*
 * Holds the remembered settings, lists and resume place in memory and counts their changes.
 * Setters compare first, so an equal value neither raises the revision nor sends a signal. Changes
 * made straight in one of the lists arrive through the handlers set in the constructor.
 * setReadingList() and setChapterRead() bring both the list and its matrix up to date before they
 * announce anything, so receivers never see one without the other.
 */
#include "persistedstate.h"

PersistedState::PersistedState(QObject *parent)
    : QObject(parent)
{
    // Set before a caller can reach the lists, so that edits made through bookmarks(), notes() and
    // the others count as well.
    const auto changed = [this] { markChanged(); };
    m_bookmarks.setChangeHandler(changed);
    m_markedTexts.setChangeHandler(changed);
    m_notes.setChangeHandler(changed);
    m_addIns.setChangeHandler(changed);
}

PersistedState::~PersistedState() = default;

template <typename T> void PersistedState::assign(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    markChanged();
}

void PersistedState::markChanged()
{
    // Raised before the signal, so that a receiver asking for revision() gets the new number.
    ++m_revision;
    Q_EMIT changed();
}

void PersistedState::setBookFontSize(qint32 size)
{
    assign(m_bookFontSize, size);
}

void PersistedState::setReadingFontName(const QString &name)
{
    // assign() does not tell whether it changed anything; without this test readingFontChanged()
    // would go out for the same name too.
    if (name == m_readingFontName)
        return;
    assign(m_readingFontName, name);
    Q_EMIT readingFontChanged();
}

void PersistedState::setReadingFontSize(int size)
{
    if (size == m_readingFontSize)
        return;
    assign(m_readingFontSize, size);
    Q_EMIT readingFontChanged();
}

void PersistedState::setMarkedColor(int color)
{
    assign(m_markedColor, color);
}

int PersistedState::timerCount(int index) const
{
    return index >= 1 && index <= TimerCountSlots ? m_timerCounts[index - 1] : 0;
}

void PersistedState::setTimerCount(int index, int seconds)
{
    if (index < 1 || index > TimerCountSlots) {
        qWarning("PersistedState: no timer count %d", index);
        return;
    }
    assign(m_timerCounts[index - 1], seconds);
}

void PersistedState::setAddProg(const QString &name, const QString &path)
{
    // Compared as a pair, so that a new name with a new path counts as one revision.
    if (m_addProgName == name && m_addProgPath == path)
        return;
    m_addProgName = name;
    m_addProgPath = path;
    markChanged();
}

void PersistedState::setAlarm(const AlarmState &alarm)
{
    assign(m_alarm, alarm);
}

void PersistedState::setSearchHistory(const SearchHistory &history)
{
    assign(m_searchHistory, history);
}

void PersistedState::rememberSearch(const QString &text)
{
    if (m_searchHistory.remember(text))
        markChanged();
}

void PersistedState::setAfterShowMode(int mode)
{
    assign(m_afterShowMode, mode);
}

void PersistedState::setReadingList(const ReadingList &list)
{
    const ReadMatrix matrix = ReadMatrix::fromReadingList(list);
    // An equal list still goes through when the matrix held differs from the one built from it.
    if (m_readingList == list && m_readMatrix == matrix)
        return;
    m_readingList = list;
    m_readMatrix = matrix;
    markChanged();
    Q_EMIT readingListChanged();
}

void PersistedState::expandReadingList()
{
    // Derived from the list already held, so no revision is counted and no signal sent.
    m_readMatrix = ReadMatrix::fromReadingList(m_readingList);
}

void PersistedState::setChapterRead(int book, int chapter, bool read)
{
    // The book is checked first, so chapterCount() is asked only about a book within range.
    if (book < 0 || book >= BookCatalogue::BookCount || chapter < 1 ||
        chapter > BookCatalogue::chapterCount(book)) {
        qWarning("PersistedState: no chapter %d in book %d", chapter, book);
        return;
    }
    if (read) {
        if (m_readMatrix.isChapterRead(book, chapter))
            return;
        MarkChapterRead(m_readMatrix, m_readingList, book, chapter);
    } else {
        if (m_readMatrix.place(book, chapter - 1) == ReadMatrix::Unread)
            return;
        // Places count from 0: chapter 3 is place 2.
        m_readMatrix.setPlace(book, chapter - 1, ReadMatrix::Unread);
        m_readingList = m_readMatrix.toReadingList();
    }
    markChanged();
    Q_EMIT readingListChanged();
}

void PersistedState::setResume(const ReadingResume &resume)
{
    assign(m_resume, resume);
}

void PersistedState::rememberTranslation(int slot)
{
    // Works on a copy, so that setResume() still has the old value to compare with.
    ReadingResume resume = m_resume;
    resume.translation = slot;
    setResume(resume);
}

void PersistedState::rememberBookViewPlace(int translation, int book, int page)
{
    ReadingResume resume = m_resume;
    resume.bookViewTranslation = translation;
    resume.bookViewBook = book;
    resume.bookViewPage = page;
    setResume(resume);
}

void PersistedState::rememberTextPassage(const Passage &passage)
{
    ReadingResume resume = m_resume;
    resume.textTranslation = passage.translation;
    resume.textBook = passage.book;
    resume.textChapter = passage.chapter;
    resume.textVerse = passage.verse;
    setResume(resume);
}
