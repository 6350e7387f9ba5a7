/*
 * Checks how AnnotationListing turns bookmark, marked-text and note lists into the lines of a list
 * window. Most tests fill a list, pass it through a listing whose titles and verse come from plain
 * lambdas, and compare the slots, order or columns of the lines that come back. The last two tests
 * replace the lambdas by a TranslationTable that has read a verse file written to a temporary
 * folder, so titles and verse lookups run through real data. Lists, files and listings are locals
 * of the test that uses them, so the tests do not depend on their order.
 */
#include "annotationlisting.h"
#include "listfixture.h"
#include "recordingsink.h"
#include "translationtable.h"
#include "versefixture.h"

#include <QTemporaryDir>
#include <QTest>

// The lines of the list windows: their fixed columns, which slots they show, their order.
class TestAnnotationListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test
    // itself: it fills the table of rows, and the slot of the same name without the ending then
    // runs once per row.
    void formatLine_data();
    void formatLine();
    void lineBreaksShowAsSpaces_data();
    void lineBreaksShowAsSpaces();
    void listedSlots();
    void bookmarkAndMarkedLinesAreSorted_data();
    void bookmarkAndMarkedLinesAreSorted();
    void notesKeepSlotOrder();
    void lookupGetsTheEntryPosition();
    void selectionTexts();
    void realVerseIndexes();
    void unreadableFileReportsOncePerBook();
};

namespace {

// The title lambda uses QStringList::value, which returns an empty string for a number outside the
// list, so a translation beyond the given titles simply has no title. The verse lambda ignores
// translation, book and position, so the chapter and verse columns are equal on all lines and
// cannot influence the order. Both lambdas hold copies, so the listing may outlive the arguments.
AnnotationListing fixedListing(const QStringList &titles, ChapterVerse cv = {3, 16})
{
    return AnnotationListing([titles](int t) { return titles.value(t); },
                             [cv](int, int, qint32) { return cv; });
}

// Translation and book are narrowed to quint8, so callers must stay within 0 to 255; a book of 256
// would silently become book 0.
BookmarkEntry bookmark(int translation, int book, const QString &text, qint32 position = 0)
{
    BookmarkEntry e;
    e.translation = quint8(translation);
    e.book = quint8(book);
    e.position = position;
    e.description = text;
    return e;
}

} // namespace

void TestAnnotationListing::formatLine_data()
{
    // Names and types here must match the QFETCH calls in formatLine, and the values of a row must
    // follow the order in which the columns are added. Qt Test checks both only at run time.
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("expected");
    //                                       0         1         2         3
    //                                       0123456789012345678901234567890123456
    QTest::newRow("short-title") << "Luther 1912" << 0 << 1 << 1
                                 << "Luther 1912           1.Mose   1, 1 Anfang";
    // The title has 28 characters and keeps the first 20, columns 0 to 19. Column 20 stays blank,
    // so a cut title never touches the abbreviation.
    QTest::newRow("title-cut-at-20") << "Elberfelder Übersetzung 1905" << 42 << 3 << 16
                                     << "Elberfelder Übersetz     Joh   3,16 Anfang";
    // A title that fills its field exactly is neither cut nor extended. The abbreviation is
    // right-aligned to end in column 27, so the three letters of Rut start in column 25.
    QTest::newRow("title-of-exactly-20")
        << "Menge-Bibel 1939 neu" << 7 << 4 << 22 << "Menge-Bibel 1939 neu     Rut   4,22 Anfang";
    // Seven characters fill the abbreviation field completely, columns 21 to 27.
    QTest::newRow("widest-abbreviation")
        << "L" << 51 << 5 << 28 << "L                    1.Thess   5,28 Anfang";
    // The chapter is right-aligned in columns 29 to 31 and the verse in columns 33 and 34, with
    // the comma fixed in column 32. Chapter 150 therefore uses its whole field, while verse 6 gets
    // a leading space.
    QTest::newRow("three-digit-chapter")
        << "L" << 18 << 150 << 6 << "L                         Ps 150, 6 Anfang";
    // The verse field has two columns. Verse 176 loses its leading digit and shows as 76, so the
    // text column does not move.
    QTest::newRow("three-digit-verse-shows-last-two")
        << "L" << 18 << 119 << 176 << "L                         Ps 119,76 Anfang";
    // Cutting 100 to two digits leaves 00. The zeros stay; only verses below 10 are padded with a
    // space.
    QTest::newRow("verse-100-shows-00")
        << "L" << 18 << 119 << 100 << "L                         Ps 119,00 Anfang";
    QTest::newRow("chapter-999-fits")
        << "L" << 18 << 999 << 9 << "L                         Ps 999, 9 Anfang";
    // The same rule with three columns: 1000 keeps its last three digits and shows as 000.
    QTest::newRow("chapter-1000-shows-last-three")
        << "L" << 18 << 1000 << 9 << "L                         Ps 000, 9 Anfang";
}

void TestAnnotationListing::formatLine()
{
    QFETCH(QString, title);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, expected);
    // The text is padded to 100 characters, the width of a stored description, because formatLine
    // must pass the field on unchanged, trailing spaces included.
    const QString text = QStringLiteral("Anfang").leftJustified(100);
    const QString line = AnnotationListing::formatLine(title, book, {chapter, verse}, text);
    // The rows spell out the line only up to the end of the word, so the expected value is padded
    // to the full length: the text column plus 100.
    QCOMPARE(line, expected.leftJustified(AnnotationListing::TextColumn + 100));
    QCOMPARE(line.mid(AnnotationListing::TextColumn), text); // the field as stored, full width
}

void TestAnnotationListing::lineBreaksShowAsSpaces_data()
{
    // Each row gives a note and what its text column should show. A run of breaks counts as one:
    // CR LF gives a single space, and so does CR LF CR LF around an empty line.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("crlf") << "Zeile 1\r\nZeile 2"
                          << "Zeile 1 Zeile 2";
    QTest::newRow("lf") << "Zeile 1\nZeile 2"
                        << "Zeile 1 Zeile 2";
    QTest::newRow("cr") << "Zeile 1\rZeile 2"
                        << "Zeile 1 Zeile 2";
    QTest::newRow("blank-line-between") << "A\r\n\r\nB"
                                        << "A B";
    // U+2028 and U+2029 are the Unicode line and paragraph separators. They count as breaks like
    // CR and LF.
    QTest::newRow("unicode-separators") << QStringLiteral("A\u2028B\u2029C") << "A B C";
    QTest::newRow("break-at-end") << "Ende\r\n"
                                  << "Ende ";
    QTest::newRow("no-break") << "Ein Satz"
                              << "Ein Satz";
}

void TestAnnotationListing::lineBreaksShowAsSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Notes are used here because their text may contain line breaks. The entry goes through the
    // whole path of set and lines, not directly to formatLine.
    NoteList notes;
    NoteEntry e;
    e.translation = 0;
    e.note = text;
    notes.set(0, e);
    const QList<AnnotationLine> lines = fixedListing({QStringLiteral("L")}).lines(notes);
    QCOMPARE(lines.size(), 1);
    // The stored note is padded with spaces to its field width, so both sides are trimmed before
    // they are compared.
    QCOMPARE(lines[0].text.mid(AnnotationListing::TextColumn).trimmed(), shown.trimmed());
    // A break in the note must not disturb the columns before the text: the line still begins with
    // the title.
    QVERIFY(lines[0].text.startsWith(QStringLiteral("L ")));
}

void TestAnnotationListing::listedSlots()
{
    // Translation 1 has a title, 2 has none, 3 only spaces, 4 text beyond column 20 only.
    const QStringList titles = {QString(), QStringLiteral("Luther 1912"), QString(),
                                QStringLiteral("     "),
                                QString(20, u' ') + QStringLiteral("spät")};
    // Slots 0 and 7 are meant to appear. Each of the others breaks one condition: a title with
    // visible text in its first 20 characters, a description that is not blank, or a book from 0
    // to 65. Translation 200 lies beyond the title list and so has an empty title.
    BookmarkList list;
    list.set(0, bookmark(1, 0, QStringLiteral("gezeigt")));
    list.set(1, bookmark(2, 0, QStringLiteral("Übersetzung fehlt")));
    list.set(2, bookmark(1, 0, QStringLiteral("    ")));
    list.set(3, bookmark(3, 0, QStringLiteral("Titel aus Leerzeichen")));
    list.set(4, bookmark(4, 0, QStringLiteral("Titel zu spät")));
    list.set(5, bookmark(1, 66, QStringLiteral("kein Buch")));
    list.set(6, bookmark(1, 255, QStringLiteral("kein Buch")));
    // Book 65 is the last valid book; 66 in slot 5 is the first one refused.
    list.set(7, bookmark(1, 65, QStringLiteral("auch gezeigt")));
    list.set(8, bookmark(200, 1, QStringLiteral("Slot jenseits der Tabelle")));

    const QList<AnnotationLine> lines = fixedListing(titles).lines(list);
    QList<int> slots;
    for (const AnnotationLine &l : lines)
        slots.append(l.slot);
    // Slot 7 comes before slot 0 although its book number is higher. Lines are ordered as
    // displayed, and the right-aligned "Offb" has more leading spaces than "1.Mose".
    QCOMPARE(slots, (QList<int>{7, 0}));
    // Nine slots were set, but the blank description in slot 2 counts as free, which leaves eight.
    QCOMPARE(list.usedCount(), 8); // unlisted entries keep their slots
}

void TestAnnotationListing::bookmarkAndMarkedLinesAreSorted_data()
{
    // The order column lists slot numbers in the sequence in which their lines should appear. {2,
    // 1, 0, 3} means that the entry of slot 2 comes first.
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("books");
    QTest::addColumn<QList<int>>("order");
    const QStringList one = {QStringLiteral("Luther")};
    // Entries go to slots 0, 1, 2, ... in the given order.
    QTest::newRow("by-title-first")
        << QStringList{QStringLiteral("Zürcher"), QStringLiteral("Elberfelder")}
        << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QList<int>{0, 0}
        << QList<int>{1, 0};
    // "Ps" is padded with more spaces than "1.Mose" and a space sorts before a digit, so book 18
    // precedes book 0. The order follows the visible line, not the book number.
    QTest::newRow("right-aligned-abbreviations")
        << one << QStringList{QStringLiteral("x"), QStringLiteral("x")} << QList<int>{0, 18}
        << QList<int>{1, 0};
    QTest::newRow("case-does-not-count")
        << one << QStringList{QStringLiteral("beten"), QStringLiteral("Abend")} << QList<int>{0, 0}
        << QList<int>{1, 0};
    // Ä sorts directly after A and before B. A comparison by character code would put it behind Z.
    QTest::newRow("umlaut-beside-its-letter")
        << one
        << QStringList{QStringLiteral("Babel"), QStringLiteral("Ägypten"),
                       QStringLiteral("Agypten"), QStringLiteral("Zorn")}
        << QList<int>{0, 0, 0, 0} << QList<int>{2, 1, 0, 3};
    // Groß is ordered as Gross, so the sequence is Gross, Grost, Grosz. By character code ß would
    // come after s and move Groß to the end.
    QTest::newRow("sharp-s-as-ss")
        << one
        << QStringList{QStringLiteral("Grosz"), QStringLiteral("Groß"), QStringLiteral("Grost")}
        << QList<int>{0, 0, 0} << QList<int>{1, 2, 0};
    // Two lines with the same text need a fixed sequence, and the lower slot comes first.
    QTest::newRow("same-line-by-slot")
        << one << QStringList{QStringLiteral("gleich"), QStringLiteral("gleich")}
        << QList<int>{0, 0} << QList<int>{0, 1};
}

void TestAnnotationListing::bookmarkAndMarkedLinesAreSorted()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, books);
    QFETCH(QList<int>, order);
    BookmarkList bookmarks;
    MarkedTextList marked;
    for (int i = 0; i < texts.size(); ++i) {
        // With several titles, entry i belongs to translation i; with one title, all entries share
        // translation 0, so only book and text can decide the order.
        const int translation = titles.size() > 1 ? i : 0;
        bookmarks.set(i, bookmark(translation, books[i], texts[i]));
        MarkedTextEntry m;
        m.translation = quint8(translation);
        m.book = quint8(books[i]);
        m.description = texts[i];
        marked.set(i, m);
    }
    const AnnotationListing listing = fixedListing(titles);
    // Both lists hold the same translations, books and texts, so one expected order serves for
    // both.
    for (const QList<AnnotationLine> &lines : {listing.lines(bookmarks), listing.lines(marked)}) {
        QList<int> slots;
        for (const AnnotationLine &l : lines)
            slots.append(l.slot);
        QCOMPARE(slots, order);
    }
}

void TestAnnotationListing::notesKeepSlotOrder()
{
    // In slot order 2, 4, 9 the texts run backwards through the alphabet, and slot 9 is filled
    // before slot 4. Neither sorting by text nor keeping the order of insertion would give the
    // expected result.
    NoteList notes;
    NoteEntry e;
    e.translation = 0;
    e.note = QStringLiteral("Zuletzt");
    notes.set(2, e);
    e.note = QStringLiteral("Anfang");
    notes.set(9, e);
    e.note = QStringLiteral("Mitte");
    notes.set(4, e);
    const QList<AnnotationLine> lines = fixedListing({QStringLiteral("L")}).lines(notes);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].slot, 2);
    QCOMPARE(lines[1].slot, 4);
    QCOMPARE(lines[2].slot, 9);
    // A note line carries the full field of 512 characters, padding included, even for a short
    // note.
    QCOMPARE(lines[2].text.size(), AnnotationListing::TextColumn + 512);
}

void TestAnnotationListing::lookupGetsTheEntryPosition()
{
    // Marked texts look up their start; bookmarks and notes their position.
    QList<QList<qint32>> calls;
    const AnnotationListing listing([](int) { return QStringLiteral("L"); },
                                    [&calls](int translation, int book, qint32 position) {
                                        calls.append({translation, book, position});
                                        // Any position can be recognised in the output: 11976
                                        // becomes chapter 119, verse 76, and 303 becomes chapter
                                        // 3, verse 3.
                                        return ChapterVerse{position / 100, position % 100};
                                    });
    MarkedTextEntry m;
    m.translation = 5;
    m.book = 18;
    m.start = 11976;
    m.length = 40;
    m.description = QStringLiteral("Psalm");
    MarkedTextList marked;
    marked.set(3, m);
    const QList<AnnotationLine> lines = listing.lines(marked);
    // Exactly one lookup per entry, with the start of the marked text. The length of 40 plays no
    // part in it.
    QCOMPARE(calls, (QList<QList<qint32>>{{5, 18, 11976}}));
    QCOMPARE(lines[0].text.mid(29, 6), QStringLiteral("119,76"));

    calls.clear();
    NoteEntry n;
    n.translation = 1;
    n.book = 2;
    n.position = 303;
    // A passage is running text: no padding between title, abbreviation and verse, unlike the
    // columns of a line.
    QCOMPARE(listing.notePassage(n), QStringLiteral("L 3.Mose 3,3"));
    QCOMPARE(calls, (QList<QList<qint32>>{{1, 2, 303}}));
}

void TestAnnotationListing::selectionTexts()
{
    // The tool tips use the full book name and the raw position without a verse lookup, which is
    // why these functions need no listing object.
    QCOMPARE(AnnotationListing::bookmarkToolTip(bookmark(0, 42, QStringLiteral("x"), 1234)),
             QStringLiteral("Johannes Position:1234"));
    MarkedTextEntry m;
    m.book = 10;
    // A negative start is printed as it is, neither clamped nor refused.
    m.start = -5;
    m.length = 30000;
    QCOMPARE(AnnotationListing::markedTextToolTip(m),
             QStringLiteral("1.Koenige StartPos:-5 Länge:30000"));
    NoteEntry n;
    n.translation = 1;
    n.book = 65;
    const AnnotationListing listing =
        fixedListing({QString(), QStringLiteral("  Menge 1939  ")}, {22, 21});
    // The title loses its outer spaces here, and the abbreviation is used instead of the full
    // name.
    QCOMPARE(listing.notePassage(n), QStringLiteral("Menge 1939 Offb 22,21"));
    // Book 66 is the first number past the valid range. Both functions answer it with an empty
    // string.
    n.book = 66;
    QVERIFY(listing.notePassage(n).isEmpty());
    QVERIFY(AnnotationListing::bookmarkToolTip(bookmark(0, 66, QStringLiteral("x"))).isEmpty());
}

void TestAnnotationListing::realVerseIndexes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("psalmen.btd"));
    QVERIFY(VerseFixture::write(path, 3, QStringLiteral("Psalter 1912"), {18, 42}, 176));
    TranslationTable table;
    table.assign({path});
    // The file was written for translation 3 and must have landed there. Otherwise the entries
    // would have no title and the listing would be empty.
    QVERIFY(table.inUse(3));

    BookmarkList list;
    // One past the value of positionOf must still resolve to the same verse, so the lookup has to
    // find the verse that contains a position and not only exact matches.
    list.set(0,
             bookmark(3, 18, QStringLiteral("Lamed"), VerseFixture::positionOf(176, 119, 176) + 1));
    list.set(
        1, bookmark(3, 42, QStringLiteral("Gott liebt"), VerseFixture::positionOf(176, 3, 16) + 1));
    list.set(2, bookmark(3, 18, QStringLiteral("Anfang"), 0));
    const QList<AnnotationLine> lines = AnnotationListing::forTable(table).lines(list);
    QCOMPARE(lines.size(), 3);
    // The expected slot order is 2, 0, 1: the more deeply indented Ps precedes Joh, and within Ps
    // chapter 1 precedes 119. Position 0 resolves to 1,1, and verse 176 shows as 76.
    QCOMPARE(lines[0].text.left(36), QStringLiteral("Psalter 1912              Ps   1, 1 "));
    QCOMPARE(lines[1].text.left(36), QStringLiteral("Psalter 1912              Ps 119,76 "));
    QCOMPARE(lines[2].text.left(36), QStringLiteral("Psalter 1912             Joh   3,16 "));
}

void TestAnnotationListing::unreadableFileReportsOncePerBook()
{
    // A translation whose file has no verse index for the book: the read reports its failure,
    // once for all entries of that book in one fill, and the lines show 1,1.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("leer.btd"));
    // The index covers book 0 only, so the five entries of book 1 cannot be resolved while the
    // entry of book 0 can.
    QVERIFY(VerseFixture::write(path, 0, QStringLiteral("Ohne Verse"), {0}, 3));
    TranslationTable table;
    table.assign({path});
    BookmarkList list;
    for (int i = 0; i < 5; ++i)
        list.set(i, bookmark(0, 1, QStringLiteral("Exodus %1").arg(i), 100 * i));
    list.set(5, bookmark(0, 0, QStringLiteral("Genesis"), 11));
    RecordingSink sink;
    QStringList failures;
    const QList<AnnotationLine> lines =
        AnnotationListing::forTable(table, [&failures](const QString &message) {
            failures.append(message);
        }).lines(list);
    QCOMPARE(lines.size(), 6);
    // Five entries of book 1 give one message, so a failed read has to be remembered as well as a
    // successful one.
    QCOMPARE(failures, QStringList{QStringLiteral("Keine Daten !")});
    QVERIFY(sink.messages.isEmpty()); // the core shows nothing itself
    QCOMPARE(lines[0].slot, 5);       // 1.Mose sorts before 2.Mose
    // The failure in book 1 does not spoil the lookup in book 0: position 11 still resolves to
    // 1,2.
    QCOMPARE(lines[0].text.mid(29, 6), QStringLiteral("  1, 2"));
    for (int i = 1; i < 6; ++i)
        QCOMPARE(lines[i].text.mid(29, 6), QStringLiteral("  1, 1"));
}

// The guiless main creates only a QCoreApplication, so the test needs no display. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAnnotationListing)
#include "tst_annotationlisting.moc"
