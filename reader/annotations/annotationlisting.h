#pragma once

#include "bookmarklist.h"
#include "markedtextlist.h"
#include "notelist.h"
#include "sectionrecords.h"

#include <QList>
#include <QString>

#include <functional>

class TranslationTable;

// One line of a list window and the slot it stands for.
struct AnnotationLine
{
    int slot = -1;
    QString text;

    friend bool operator==(const AnnotationLine &, const AnnotationLine &) = default;
};

// The lines of the bookmark, marked-text and note windows. A line is a fixed-pitch row:
//
//   columns 0-19 translation title, 21-27 book abbreviation (right-aligned),
//   29-31 chapter and 33-34 verse (right-aligned, "ccc,vv"), from 36 the stored text.
//
// A slot is listed when it is in use, its translation has a title and its book exists;
// the others keep their slots unseen.
class AnnotationListing
{
public:
    static constexpr int TitleWidth = 20;
    static constexpr int AbbreviationWidth = 7;
    static constexpr int ChapterWidth = 3;
    static constexpr int VerseWidth = 2;
    static constexpr int TextColumn =
        TitleWidth + AbbreviationWidth + ChapterWidth + VerseWidth + 4;

    using TitleLookup = std::function<QString(int translation)>;
    using ChapterLookup = std::function<ChapterVerse(int translation, int book, qint32 position)>;

    AnnotationListing(TitleLookup titles, ChapterLookup chapters);

    // The program's lookups: titles of the table, chapters from the verse indexes of its files.
    // Each book's index is read once per listing, so make a new one for each fill; a book whose
    // index cannot be read hands the data reader's message to onReadFailure, once.
    static AnnotationListing forTable(const TranslationTable &table,
                                      std::function<void(const QString &)> onReadFailure = {});

    // Numbers too wide for their columns keep their last digits: verse 176 shows as "76".
    static QString formatLine(const QString &title, int book, ChapterVerse chapterVerse,
                              const QString &text);

    // The lines in the order the window shows them: bookmarks and marked texts sorted by the
    // whole line, notes in slot order.
    QList<AnnotationLine> lines(const BookmarkList &list) const;
    QList<AnnotationLine> lines(const MarkedTextList &list) const;
    QList<AnnotationLine> lines(const NoteList &list) const;

    // The sorted windows' order: letters before case and accents ("Ägypten" beside
    // "Agypten", before "B"), then the exact text, then the slot.
    static void sortLines(QList<AnnotationLine> *lines);

    // What selecting a line shows: the bookmark's and marked text's tooltips, the note's
    // passage label.
    static QString bookmarkToolTip(const BookmarkEntry &entry);
    static QString markedTextToolTip(const MarkedTextEntry &entry);
    QString notePassage(const NoteEntry &entry) const;

private:
    template <typename List> QList<AnnotationLine> collect(const List &list) const;

    TitleLookup m_titles;
    ChapterLookup m_chapters;
};
