/*
 * Fixture files go into a temporary directory that the caller owns, and an imported bible is
 * examined by read-only walks over the entries of its books. The functions that take a whole bible
 * add up what the book functions find. Nothing here fails a test by itself: a miss shows as an
 * empty string, nullptr or -1, which the calling test has to check.
 */
#pragma once

// Helpers shared by the importer tests: fixture files and counting a SourceBible.

#include "sourcebible.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

namespace ImportTest {

// Replaces a file of the same name. The local QFile closes, and so flushes, on return, before an
// importer opens the path.
inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

// The nth entry (0-based) of a verse in a book, nullptr if there is none.
inline const SourceEntry *verse(const SourceBook &book, int chapter, int verse, int nth = 0)
{
    for (const SourceEntry &e : book.entries) {
        if (e.kind == SourceEntry::Verse && e.chapter == chapter && e.verse == verse) {
            if (nth == 0)
                return &e;
            // Only matching entries count down, so nth = 1 finds the second part of a split verse
            // even if a heading stands between the parts.
            --nth;
        }
    }
    return nullptr;
}

// For tests that look at the neighbours of a verse. Of a split verse it gives the first part.
inline int verseIndex(const SourceBook &book, int chapter, int verse)
{
    for (int i = 0; i < book.entries.size(); ++i) {
        const SourceEntry &e = book.entries.at(i);
        if (e.kind == SourceEntry::Verse && e.chapter == chapter && e.verse == verse)
            return i;
    }
    return -1;
}

inline int count(const SourceBook &book, SourceEntry::Kind kind)
{
    int n = 0;
    for (const SourceEntry &e : book.entries)
        n += e.kind == kind ? 1 : 0;
    return n;
}

inline int count(const SourceBible &bible, SourceEntry::Kind kind)
{
    int n = 0;
    for (const SourceBook &book : bible.books)
        n += count(book, kind);
    return n;
}

// Counts distinct chapter numbers among the verses; a chapter that has only headings does not
// count.
inline int chapterCount(const SourceBook &book)
{
    QSet<int> chapters;
    for (const SourceEntry &e : book.entries) {
        if (e.kind == SourceEntry::Verse)
            chapters.insert(e.chapter);
    }
    return int(chapters.size());
}

inline int chapterCount(const SourceBible &bible)
{
    int n = 0;
    for (const SourceBook &book : bible.books)
        n += chapterCount(book);
    return n;
}

inline int bookCount(const SourceBible &bible)
{
    int n = 0;
    for (const SourceBook &book : bible.books)
        n += book.isEmpty() ? 0 : 1;
    return n;
}

inline int verseCount(const SourceBook &book, int chapter)
{
    int n = 0;
    for (const SourceEntry &e : book.entries)
        n += e.kind == SourceEntry::Verse && e.chapter == chapter ? 1 : 0;
    return n;
}

// The first entry text that breaks the rules of SourceEntry::text (plain, single spaces,
// trimmed, no line breaks, no markup), or an empty string.
inline QString badText(const SourceBible &bible)
{
    for (const SourceBook &book : bible.books) {
        for (const SourceEntry &e : book.entries) {
            const QString &t = e.text;
            // An empty text passes, because empty verses are allowed. U+FFFF is a Unicode
            // noncharacter and cannot belong to a real text.
            if (t.contains(u'<') || t.contains(u'\n') || t.contains(u'\r') || t.contains(u'\t') ||
                t.contains(QLatin1String("  ")) || t != t.trimmed() || t.contains(QChar(0xFFFF)))
                return QStringLiteral("%1:%2 [%3]").arg(e.chapter).arg(e.verse).arg(t);
        }
    }
    return QString();
}

} // namespace ImportTest
