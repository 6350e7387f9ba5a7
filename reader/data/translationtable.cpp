/*
 * Finds translation files in folders and puts each under the slot number its header carries, so
 * the slot does not depend on the listing order. discover() gives the paths, assign() reads the
 * headers into a fixed array, and the slot lookups then answer from memory, while
 * chapterAtPosition() goes on to a verse index.
 */
#include "translationtable.h"

#include "bibletextfile.h"
#include "bookcatalogue.h"
#include "verseindexcache.h"

#include <QDir>

QStringList TranslationTable::discover(const QString &folder)
{
    return discover(QStringList{folder});
}

QStringList TranslationTable::discover(const QStringList &folders)
{
    QStringList paths;
    for (const QString &folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.btd")}, QDir::Files, QDir::Name);
        for (const QFileInfo &file : files) {
            // Checked before each append, so the limit spans the folders: with 15 files in the
            // first and 8 in the second, the last 3 are left out.
            if (paths.size() == SlotCount)
                return paths;
            paths.append(file.absoluteFilePath());
        }
    }
    return paths;
}

void TranslationTable::assign(const QStringList &files)
{
    // Entries of an earlier assignment stay unless a file takes their slot; call clear() first for
    // a fresh table.
    m_damagedFile.clear();
    for (int i = 0; i < std::min<qsizetype>(files.size(), SlotCount); ++i) {
        if (files[i].isEmpty())
            break;
        const auto info = BibleTextFile::readTitle(files[i]);
        if (!info) {
            m_damagedFile = files[i];
            break;
        }
        const int n = info->translationNumber;
        if (n < 0 || n >= SlotCount)
            continue;
        m_entries[n] = {files[i], info->title, n};
    }
}

void TranslationTable::clear()
{
    m_entries = {};
    m_damagedFile.clear();
}

const TranslationEntry &TranslationTable::entry(int slot) const
{
    // Lets an invalid slot return a reference too. Its path and title are empty, so path() and
    // inUse() need no range check of their own.
    static const TranslationEntry none;
    if (slot < 0 || slot >= SlotCount)
        return none;
    return m_entries[slot];
}

QString TranslationTable::path(int slot) const
{
    return entry(slot).path;
}

bool TranslationTable::inUse(int slot) const
{
    return entry(slot).inUse();
}

bool TranslationTable::isEmpty() const
{
    return std::none_of(m_entries.cbegin(), m_entries.cend(),
                        [](const TranslationEntry &e) { return e.inUse(); });
}

QList<TranslationTable::SelectorItem> TranslationTable::selectorItems() const
{
    QList<SelectorItem> items;
    for (const TranslationEntry &e : m_entries) {
        if (e.inUse())
            items.append({e.title, e.slot});
    }
    return items;
}

Result<ChapterVerse> TranslationTable::chapterAtPosition(int slot, int bookIndex,
                                                         qint32 position) const
{
    // Filled by the cache's callback. A message turns the result into a failure whatever place
    // came back, since 1,1 is also a valid answer.
    QString failure;
    VerseIndexCache cache(*this, [&failure](const QString &message) { failure = message; });
    const ChapterVerse place = cache.chapterAtPosition(slot, bookIndex, position);
    if (!failure.isEmpty())
        return Result<ChapterVerse>::failure(failure);
    return place;
}

TranslationTable &TranslationTable::instance()
{
    static TranslationTable table;
    return table;
}
