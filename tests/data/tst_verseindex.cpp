/*
 * Asks a verse index which verse, record or heading a text position belongs to, using tables of
 * positions set on, just before and just behind the boundaries. The index is built from records in
 * ascending position, with headings and the book's text as optional extras. When the text is
 * given, a chapter's title and the headings under it count to the chapter they introduce; without
 * it they count to the verse before. An index with no records answers 1,1 for a verse and -1 for a
 * record.
 */
#include "verseindex.h"

#include <QTest>

// The position questions of a book's records, on a tiny book laid out as our data files are:
// a title line, a "Kapitel N" line, headings, and one paragraph per verse that starts with its
// number.
class TestVerseIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void containingVerse_data();
    void containingVerse();
    void containingVerseOfRecordsOnly_data();
    void containingVerseOfRecordsOnly();
    void chapterAtPosition_data();
    void chapterAtPosition();
    void firstRecordFromAndAfter_data();
    void firstRecordFromAndAfter();
    void headingNumberAt_data();
    void headingNumberAt();
    void leadInNeedsALineBreakBeforeTheChapter();
};

namespace {

using Records = QList<VerseIndexRecord>;

VerseIndexRecord rec(int chapter, int verse, qint32 position)
{
    // Chapter and verse are narrowed to eight bits, so the numbers passed in must stay within 0 to
    // 255.
    return {quint8(chapter), quint8(verse), position};
}

// Psalm 22 ends, Psalm 23 begins under its title and a heading; a heading stands inside 23.
const QString PsalmText = QStringLiteral("Die Psalmen\n"
                                         "Kapitel 22\n"
                                         "1 Mein Gott, mein Gott.\n"
                                         "2 Des Tages rufe ich.\n"
                                         "Kapitel 23\n"
                                         "Der gute Hirte\n"
                                         "1 Der HERR ist mein Hirte.\n"
                                         "Trost\n"
                                         "2 Er weidet mich.");

qint32 at(const QString &what)
{
    // Gives the first match, or -1 when there is none, so the wording searched for must not occur
    // earlier in the text. The verses start at 23, 47, 95 and 128, and the title line of chapter
    // 23 at 69.
    return qint32(PsalmText.indexOf(what));
}

VerseIndex psalms(bool withText)
{
    // Positions are looked up in the text, so records and headings keep matching it when its
    // wording changes; the two variants differ just in whether the index gets the text.
    const Records verses{rec(22, 1, at("1 Mein")), rec(22, 2, at("2 Des")), rec(23, 1, at("1 Der")),
                         rec(23, 2, at("2 Er"))};
    const QList<HeadingRecord> headings{{QStringLiteral("Der gute Hirte"), at("Der gute")},
                                        {QStringLiteral("Trost"), at("Trost")}};
    return withText ? VerseIndex(verses, headings, PsalmText) : VerseIndex(verses, headings);
}

// Genesis-like, records only: a preface of chapter 0, then 1:1 1:2 2:1 2:2.
Records recordsWithPreface()
{
    return {rec(0, 0, 10), rec(1, 1, 20), rec(1, 2, 40), rec(2, 1, 60), rec(2, 2, 80)};
}

} // namespace

// Makes the list usable as a test data column. It has to stand outside the unnamed namespace,
// because it specialises a template of Qt's own.
Q_DECLARE_METATYPE(Records)

void TestVerseIndex::containingVerse_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    // Without the text the lead-in of a chapter is not known: it counts to the verse before.
    QTest::addColumn<int>("chapterWithoutText");
    QTest::addColumn<int>("verseWithoutText");

    QTest::newRow("book-title-before-first-record") << 0 << 22 << 1 << 22 << 1;
    QTest::newRow("at-first-verse") << int(at("1 Mein")) << 22 << 1 << 22 << 1;
    QTest::newRow("at-verse-own-start") << int(at("2 Des")) << 22 << 2 << 22 << 2;
    QTest::newRow("just-before-verse-start") << int(at("2 Des")) - 1 << 22 << 1 << 22 << 1;
    QTest::newRow("inside-verse") << int(at("rufe")) << 22 << 2 << 22 << 2;
    // Position 68 is the line break that closes 22:2 and still belongs to that verse; the lead-in
    // of chapter 23 begins one further on.
    QTest::newRow("line-end-of-chapter-last-verse")
        << int(at("Kapitel 23")) - 1 << 22 << 2 << 22 << 2;
    // 69 lies between the records at 47 and 95. With the text it counts forward to 23:1, without
    // it back to 22:2.
    QTest::newRow("start-of-chapter-title") << int(at("Kapitel 23")) << 23 << 1 << 22 << 2;
    QTest::newRow("inside-chapter-title") << int(at("Kapitel 23")) + 8 << 23 << 1 << 22 << 2;
    QTest::newRow("heading-under-chapter-title") << int(at("Hirte\n1")) << 23 << 1 << 22 << 2;
    QTest::newRow("at-chapter-first-verse") << int(at("1 Der")) << 23 << 1 << 23 << 1;
    // A heading inside a chapter is no lead-in: this one at 122 follows the start of 23:1, so it
    // stays with that verse even when the text is known.
    QTest::newRow("heading-inside-chapter-keeps-verse-before")
        << int(at("Trost")) << 23 << 1 << 23 << 1;
    QTest::newRow("behind-last-verse-start") << int(PsalmText.size()) << 23 << 2 << 23 << 2;
}

void TestVerseIndex::containingVerse()
{
    QFETCH(int, position);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(int, chapterWithoutText);
    QFETCH(int, verseWithoutText);
    QCOMPARE(psalms(true).containingVerse(position), (ChapterVerse{chapter, verse}));
    QCOMPARE(psalms(false).containingVerse(position),
             (ChapterVerse{chapterWithoutText, verseWithoutText}));
}

void TestVerseIndex::containingVerseOfRecordsOnly_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");

    QTest::newRow("before-first-record-takes-first") << recordsWithPreface() << 3 << 0 << 1 << 1;
    // The record found is the preface, number 0, but its chapter 0 and verse 0 are reported as
    // 1:1.
    QTest::newRow("inside-chapter-0-reports-1-1") << recordsWithPreface() << 15 << 0 << 1 << 1;
    QTest::newRow("exactly-at-record") << recordsWithPreface() << 40 << 2 << 1 << 2;
    QTest::newRow("just-before-record") << recordsWithPreface() << 39 << 1 << 1 << 1;
    QTest::newRow("inside-last-verse") << recordsWithPreface() << 500 << 4 << 2 << 2;
    QTest::newRow("no-records") << Records{} << 5 << -1 << 1 << 1;
    QTest::newRow("single-record") << Records{rec(3, 7, 0)} << 0 << 0 << 3 << 7;
}

void TestVerseIndex::containingVerseOfRecordsOnly()
{
    QFETCH(Records, records);
    QFETCH(int, position);
    QFETCH(int, record);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    const VerseIndex index(records);
    // The record number is checked as well as the verse, since 1:1 can mean no record at all, the
    // preface, or verse 1:1 itself.
    QCOMPARE(index.containingRecord(position), qsizetype(record));
    QCOMPARE(index.containingVerse(position), (ChapterVerse{chapter, verse}));
}

// chapterAtPosition() takes the last record at or before the position, as containingVerse() does
// without the text, but differs ahead of the first one: there it says 1,1, whereas
// containingVerse() names the first record, such as 22:1 at position 0 of the psalms.
void TestVerseIndex::chapterAtPosition_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");

    const Records three{rec(1, 1, 10), rec(1, 2, 20), rec(2, 1, 30)};
    QTest::newRow("position-0") << three << 0 << 1 << 1;
    QTest::newRow("at-first-verse") << three << 10 << 1 << 1;
    QTest::newRow("inside-first-verse") << three << 15 << 1 << 1;
    QTest::newRow("at-verse-own-start-names-it") << three << 20 << 1 << 2;
    QTest::newRow("just-before-verse-start") << three << 19 << 1 << 1;
    QTest::newRow("just-after-verse-start") << three << 21 << 1 << 2;
    QTest::newRow("behind-last-start") << three << 31 << 2 << 1;
    QTest::newRow("far-behind") << three << 100000 << 2 << 1;
    QTest::newRow("no-records") << Records{} << 7 << 1 << 1;
    QTest::newRow("chapter-0-read-as-1") << Records{rec(0, 0, 0), rec(1, 1, 5)} << 3 << 1 << 1;
    // Before a first record of a later verse the list still says 1,1.
    QTest::newRow("before-first-record-is-1-1") << Records{rec(3, 7, 10)} << 4 << 1 << 1;
}

void TestVerseIndex::chapterAtPosition()
{
    QFETCH(Records, records);
    QFETCH(int, position);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QCOMPARE(VerseIndex(records).chapterAtPosition(position), (ChapterVerse{chapter, verse}));
}

void TestVerseIndex::firstRecordFromAndAfter_data()
{
    // The from column is the first record at or behind the position, the after column the first
    // one strictly behind it. At 40 that gives records 2 and 3; at 39 both are 2 and at 41 both
    // are 3.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("after");

    QTest::newRow("before-first-record") << 0 << 0 << 0;
    QTest::newRow("at-record") << 40 << 2 << 3;
    QTest::newRow("just-before-record") << 39 << 2 << 2;
    QTest::newRow("just-after-record") << 41 << 3 << 3;
    QTest::newRow("at-last-record") << 80 << 4 << -1;
    QTest::newRow("behind-last-record") << 81 << -1 << -1;
    // Searching from position + 1 would overflow here, so the strict search must not rely on
    // adding to the position.
    QTest::newRow("largest-position") << std::numeric_limits<qint32>::max() << -1 << -1;
}

void TestVerseIndex::firstRecordFromAndAfter()
{
    QFETCH(int, position);
    QFETCH(int, from);
    QFETCH(int, after);
    const VerseIndex index(recordsWithPreface());
    QCOMPARE(index.firstRecordFrom(position), qsizetype(from));
    QCOMPARE(index.firstRecordAfter(position), qsizetype(after));
    QCOMPARE(VerseIndex().firstRecordFrom(position), qsizetype(-1));
}

void TestVerseIndex::headingNumberAt_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("number");

    // The number counts the headings that start strictly before the position: at 12 it is 0, at 13
    // it is 1. A verse, in contrast, already holds its own first position.
    QTest::newRow("before-first-heading") << 5 << 0;
    QTest::newRow("at-first-heading-not-yet-inside") << 12 << 0;
    QTest::newRow("one-after-first-heading") << 13 << 1;
    QTest::newRow("between") << 50 << 1;
    QTest::newRow("after-last-heading") << 1000 << 3;
}

void TestVerseIndex::headingNumberAt()
{
    QFETCH(int, position);
    QFETCH(int, number);
    const QList<HeadingRecord> headings{
        {QStringLiteral("A"), 12}, {QStringLiteral("B"), 70}, {QStringLiteral("C"), 90}};
    QCOMPARE(VerseIndex({}, headings).headingNumberAt(position), number);
    QCOMPARE(VerseIndex().headingNumberAt(position), 0);
}

void TestVerseIndex::leadInNeedsALineBreakBeforeTheChapter()
{
    // A chapter that goes on in the same paragraph has no lead-in: the rule stays as it is.
    const QString text = QStringLiteral("1 Eins. 1 Zwei.");
    // The second verse starts at 8 and the character at 7 is a space, not a line break, so 7 stays
    // with 1:1 although the text is given.
    const VerseIndex index({rec(1, 1, 0), rec(2, 1, 8)}, {}, text);
    QCOMPARE(index.containingVerse(7), (ChapterVerse{1, 1}));
    QCOMPARE(index.containingVerse(8), (ChapterVerse{2, 1}));
}

QTEST_GUILESS_MAIN(TestVerseIndex)
#include "tst_verseindex.moc"
