/*
 * Turns the used slots of an annotation list into fixed-pitch rows for its window. collect() walks
 * the slots, skips entries that cannot be shown, resolves the character position to chapter and
 * verse through a lookup, and has formatLine() lay out the columns. Bookmarks and marked texts
 * then go through sortLines(), notes do not. Each row carries its slot number, the link back to
 * the entry once sorting has moved the row. The lookups are passed in as callables; forTable()
 * supplies those that work on a translation table.
 */
#include "annotationlisting.h"

#include "bookcatalogue.h"
#include "translationtable.h"
#include "verseindexcache.h"

#include <algorithm>
#include <memory>

namespace {

QString rightAligned(const QString &text, int width)
{
    // Padding first and then taking the right end serves short and long text alike: at width 3,
    // "7" becomes "  7" and "1234" becomes "234".
    return (QString(width, u' ') + text).right(width);
}

// Case and accents fold away, so that umlauts sort beside their base letters as German
// readers expect; ß counts as "ss".
QString sortKey(const QString &line)
{
    QString key;
    key.reserve(line.size());
    for (const QChar c : line) {
        if (c.unicode() < 0x80) {
            key.append(c.toLower());
        } else if (c == u'ß') {
            key.append(QStringLiteral("ss"));
        } else {
            QChar base = c;
            // Some letters need more than one step: U+01D6, a u with diaeresis and macron, first
            // yields ü and then u. Compatibility decompositions are not followed, so a superscript
            // two stays as it is.
            while (base.decompositionTag() == QChar::Canonical)
                base = base.decomposition().front();
            key.append(base.toCaseFolded());
        }
    }
    return key;
}

template <typename Entry> qint32 positionOf(const Entry &entry)
{
    // Marked texts name their place start, the other entries position. The choice has to fall at
    // compile time, since the branch for the missing member would not compile.
    if constexpr (std::is_same_v<Entry, MarkedTextEntry>)
        return entry.start;
    else
        return entry.position;
}

} // namespace

AnnotationListing::AnnotationListing(TitleLookup titles, ChapterLookup chapters)
    : m_titles(std::move(titles))
    , m_chapters(std::move(chapters))
{
}

AnnotationListing AnnotationListing::forTable(const TranslationTable &table,
                                              std::function<void(const QString &)> onReadFailure)
{
    // Shared ownership keeps the cache alive as long as the lookup that uses it, and copies of the
    // listing share the same cache.
    auto cache = std::make_shared<VerseIndexCache>(table, std::move(onReadFailure));
    // The title lookup holds a reference to the table, so the table must outlive the returned
    // listing.
    return AnnotationListing([&table](int translation) { return table.entry(translation).title; },
                             [cache](int translation, int book, qint32 position) {
                                 return cache->chapterAtPosition(translation, book, position);
                             });
}

QString AnnotationListing::formatLine(const QString &title, int book, ChapterVerse chapterVerse,
                                      const QString &text)
{
    QString line;
    // TextColumn is 36: the fields of 20, 7, 3 and 2 characters plus the four separators added
    // below, three spaces and a comma. A change to the layout must change both.
    line.reserve(TextColumn + text.size());
    line += (title + QString(TitleWidth, u' ')).left(TitleWidth);
    line += u' ';
    line += rightAligned(BookCatalogue::abbreviation(book), AbbreviationWidth);
    line += u' ';
    line += rightAligned(QString::number(chapterVerse.chapter), ChapterWidth);
    line += u',';
    line += rightAligned(QString::number(chapterVerse.verse), VerseWidth);
    line += u' ';
    // A list line is one line: each run of line breaks in the text shows as one space.
    bool inBreak = false;
    for (const QChar c : text) {
        const bool isBreak = c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
                             c == QChar::ParagraphSeparator || c == u'\v' || c == u'\f' ||
                             c == QChar(0x85);
        if (!isBreak)
            line += c;
        else if (!inBreak)
            line += u' ';
        inBreak = isBreak;
    }
    return line;
}

template <typename List> QList<AnnotationLine> AnnotationListing::collect(const List &list) const
{
    QList<AnnotationLine> result;
    for (int slot = 0; slot < List::SlotCount; ++slot) {
        if (!list.isUsed(slot))
            continue;
        const auto &entry = list.at(slot);
        // The book number is checked before the chapter lookup and the abbreviation use it.
        if (entry.book >= BookCatalogue::BookCount)
            continue;
        // The title is cut to its column before the blank test, because that is what the row would
        // show: one with text only after 20 spaces counts as having no title.
        const QString title =
            (m_titles(entry.translation) + QString(TitleWidth, u' ')).left(TitleWidth);
        if (FixedText::isBlank(title))
            continue;
        const ChapterVerse cv = m_chapters(entry.translation, entry.book, positionOf(entry));
        result.append({slot, formatLine(title, entry.book, cv, entry.text())});
    }
    return result;
}

QList<AnnotationLine> AnnotationListing::lines(const BookmarkList &list) const
{
    QList<AnnotationLine> result = collect(list);
    sortLines(&result);
    return result;
}

QList<AnnotationLine> AnnotationListing::lines(const MarkedTextList &list) const
{
    QList<AnnotationLine> result = collect(list);
    sortLines(&result);
    return result;
}

QList<AnnotationLine> AnnotationListing::lines(const NoteList &list) const
{
    return collect(list);
}

void AnnotationListing::sortLines(QList<AnnotationLine> *lines)
{
    struct Keyed
    {
        QString key;
        AnnotationLine line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(lines->size());
    // The key is computed once per line instead of in each comparison. It has to be built before
    // the line is moved away, which holds because braced initialisers are evaluated from left to
    // right.
    for (AnnotationLine &line : *lines)
        keyed.push_back({sortKey(line.text), std::move(line)});
    // "Ägypten" and "Agypten" share the key "agypten", so the exact text decides between them, and
    // identical rows fall back to the slot. As slots differ within a list no two rows compare
    // equal, and std::sort, which is not stable, still gives the same order each time.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (const int c = a.key.compare(b.key); c != 0)
            return c < 0;
        if (const int c = a.line.text.compare(b.line.text); c != 0)
            return c < 0;
        return a.line.slot < b.line.slot;
    });
    // keyed holds one element for each input line, so this refills all the lines moved from above.
    for (qsizetype i = 0; i < lines->size(); ++i)
        (*lines)[i] = std::move(keyed[size_t(i)].line);
}

QString AnnotationListing::bookmarkToolTip(const BookmarkEntry &entry)
{
    if (entry.book >= BookCatalogue::BookCount)
        return {};
    return BookCatalogue::shortName(entry.book) + QStringLiteral(" Position:") +
           QString::number(entry.position);
}

QString AnnotationListing::markedTextToolTip(const MarkedTextEntry &entry)
{
    if (entry.book >= BookCatalogue::BookCount)
        return {};
    return BookCatalogue::shortName(entry.book) + QStringLiteral(" StartPos:") +
           QString::number(entry.start) + QStringLiteral(" Länge:") + QString::number(entry.length);
}

QString AnnotationListing::notePassage(const NoteEntry &entry) const
{
    if (entry.book >= BookCatalogue::BookCount)
        return {};
    const ChapterVerse cv = m_chapters(entry.translation, entry.book, entry.position);
    // Nothing is padded or cut to columns here, unlike in formatLine(): chapter 119, verse 176
    // reads "119,176" in full.
    return FixedText::trimSpaces(m_titles(entry.translation)) + u' ' +
           BookCatalogue::abbreviation(entry.book) + u' ' + QString::number(cv.chapter) + u',' +
           QString::number(cv.verse);
}
