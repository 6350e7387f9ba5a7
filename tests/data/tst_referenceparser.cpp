/*
 * Runs typed Bible references through ReferenceParser and compares the book, chapter and verses it
 * finds, or the German hint it gives when it refuses. Each data function fills a table and its
 * partner checks one row at a time, asking ok() before it touches the parsed value. Two further
 * checks close the circle: the catalogue's own spellings must lead back to their book, and a
 * reference written out as text must parse to the same place again.
 */
#include "referenceparser.h"

#include "bookcatalogue.h"

#include <QTest>

// What readers type into the reference field, German and English, and what must be refused.
class TestReferenceParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goodReferences_data();
    void goodReferences();
    void badReferences_data();
    void badReferences();
    void everyCatalogueNameIsItsBook();
    void writtenBack_data();
    void writtenBack();
};

namespace {
// Book numbers count from 0 in catalogue order, so Genesis is 0 and the book after Korinther1 is
// Korinther1 + 1. They must match the order in BookCatalogue.
constexpr int Genesis = 0, Josua = 5, Richter = 6, Koenige1 = 10, Psalm = 18, Hoheslied = 21,
              Markus = 40, Johannes = 42, Roemer = 44, Korinther1 = 45, Philipper = 49,
              Johannes1 = 61, Judas = 64, Offenbarung = 65;
}

void TestReferenceParser::goodReferences_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("book");
    // A book typed alone gives chapter 1, so good rows have no chapter 0. In the two verse columns
    // 0 means "none": verse 0 is a whole chapter, lastVerse 0 a single verse or no verse.
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("lastVerse");

    QTest::newRow("abbreviation-comma-verse") << "Joh 3,16" << Johannes << 3 << 16 << 0;
    QTest::newRow("short-name-chapter") << "Johannes 3" << Johannes << 3 << 0 << 0;
    QTest::newRow("psalm-abbreviation") << "Ps 23" << Psalm << 23 << 0 << 0;
    QTest::newRow("numbered-with-dot-and-range") << "1. Kor 13,4-7" << Korinther1 << 13 << 4 << 7;
    // The digit before the letters belongs to the book name, the digits after them are the
    // chapter: 1 | Kor | 13.
    QTest::newRow("no-blanks-at-all") << "1Kor13" << Korinther1 << 13 << 0 << 0;
    QTest::newRow("revelation-abbreviation") << "Offb 22" << Offenbarung << 22 << 0 << 0;
    QTest::newRow("catalogue-short-name") << "1.Koenige 3,5" << Koenige1 << 3 << 5 << 0;
    QTest::newRow("catalogue-abbreviation-umlaut") << "1.Kön 8" << Koenige1 << 8 << 0 << 0;
    QTest::newRow("umlaut-left-out") << "1 Kon 8" << Koenige1 << 8 << 0 << 0;
    QTest::newRow("umlaut-as-oe") << "Roemer 8,28" << Roemer << 8 << 28 << 0;
    QTest::newRow("umlaut-written") << "Römer 8,28" << Roemer << 8 << 28 << 0;
    QTest::newRow("lower-case") << "joh 3,16" << Johannes << 3 << 16 << 0;
    QTest::newRow("blanks-around-comma") << "  Joh 3 , 16 " << Johannes << 3 << 16 << 0;
    QTest::newRow("en-dash-range") << "Joh 3,16–18" << Johannes << 3 << 16 << 18;
    // A range that ends where it starts is stored as a single verse, so lastVerse is 0 and not 16.
    QTest::newRow("range-of-one-verse") << "Joh 3,16-16" << Johannes << 3 << 16 << 0;
    // Here the dot parts chapter and verse, while in "1. Kor" it belongs to the book number.
    QTest::newRow("dot-as-verse-separator") << "Joh 3.16" << Johannes << 3 << 16 << 0;
    QTest::newRow("book-only-opens-chapter-1") << "Genesis" << Genesis << 1 << 0 << 0;
    QTest::newRow("number-before-john") << "1 Joh 4,8" << Johannes1 << 4 << 8 << 0;
    QTest::newRow("start-of-a-name") << "Offenb 1" << Offenbarung << 1 << 0 << 0;
    // "Jo" begins both Josua (5) and Johannes (42); the lower book number wins. One letter more,
    // as in "Joh 3,16", gives Johannes.
    QTest::newRow("short-start-first-in-order") << "Jo 1" << Josua << 1 << 0 << 0;
    // The same rule with a number in front: 1. Könige (10) comes before 1. Korinther (45).
    QTest::newRow("number-and-letter") << "1K 2" << Koenige1 << 2 << 0 << 0;
    // In a book with a single chapter a lone number is the verse, so this is chapter 1, verse 5.
    QTest::newRow("one-chapter-book-verse") << "Jud 5" << Judas << 1 << 5 << 0;
    QTest::newRow("long-form-with-blank") << "Hohes Lied 2" << Hoheslied << 2 << 0 << 0;
    QTest::newRow("roman-number") << "II Kor 5,17" << Korinther1 + 1 << 5 << 17 << 0;
    QTest::newRow("de-markus") << "Mk 1,1" << Markus << 1 << 1 << 0;
    QTest::newRow("de-richter") << "Ri 6" << Richter << 6 << 0 << 0;
    QTest::newRow("en-john-colon") << "John 3:16" << Johannes << 3 << 16 << 0;
    QTest::newRow("en-numbered-range") << "1 Cor 13:4-7" << Korinther1 << 13 << 4 << 7;
    QTest::newRow("en-psalms") << "Psalms 23" << Psalm << 23 << 0 << 0;
    QTest::newRow("en-revelation") << "Rev 22:21" << Offenbarung << 22 << 21 << 0;
    QTest::newRow("en-song-of-songs") << "Song of Songs 2:1" << Hoheslied << 2 << 1 << 0;
    QTest::newRow("en-philippians") << "Phil 4:13" << Philipper << 4 << 13 << 0;
    QTest::newRow("en-genesis") << "Gen 1:1" << Genesis << 1 << 1 << 0;
}

void TestReferenceParser::goodReferences()
{
    QFETCH(QString, typed);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(int, lastVerse);
    const auto parsed = ReferenceParser::parse(typed);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error()));
    // Comparing names instead of numbers makes a failure print the two books in readable form.
    QCOMPARE(BookCatalogue::shortName(parsed->book), BookCatalogue::shortName(book));
    QCOMPARE(parsed->chapter, chapter);
    QCOMPARE(parsed->verse, verse);
    QCOMPARE(parsed->lastVerse, lastVerse);
}

void TestReferenceParser::badReferences_data()
{
    QTest::addColumn<QString>("typed");
    // Only a fragment is compared, so the rest of the wording may change without breaking the row.
    QTest::addColumn<QString>("hint"); // a part of the hint the reader sees

    QTest::newRow("empty") << "   "
                           << "Bitte eine Stelle eingeben";
    QTest::newRow("unknown-book") << "Xyz 3,16"
                                  << "Kein Buch „Xyz“";
    QTest::newRow("only-numbers") << "3,16"
                                  << "Kein Buch";
    QTest::newRow("chapter-beyond-book") << "Joh 22"
                                         << "Johannes hat 21 Kapitel";
    // Zero gets the same hint as a chapter past the end, because the chapter count answers both.
    QTest::newRow("chapter-zero") << "Ps 0"
                                  << "Psalm hat 150 Kapitel";
    // With a comma the first number is a chapter again, unlike "Jud 5", so 2 is out of range here.
    QTest::newRow("one-chapter-book-chapter-two") << "Jud 2,1"
                                                  << "Judas hat nur ein Kapitel";
    QTest::newRow("verse-zero") << "Joh 3,0"
                                << "Vers 0";
    QTest::newRow("backward-range") << "Joh 3,18-16"
                                    << "rückwärts";
    // A range stays within one chapter. The text is refused as a whole, not cut down to "Joh
    // 3,16".
    QTest::newRow("range-into-next-chapter") << "Joh 3,16-4,2"
                                             << "Keine Stelle erkannt";
    QTest::newRow("letters-after-verse") << "Joh 3,16abc"
                                         << "Keine Stelle erkannt";
    // Five digits do not count as a chapter at all, so the hint differs from the one for "Joh 22",
    // which names the chapter count.
    QTest::newRow("huge-number") << "Joh 99999"
                                 << "Keine Stelle erkannt";
    QTest::newRow("en-chapter-beyond") << "Rev 23"
                                       << "Offenbarung hat 22 Kapitel";
}

void TestReferenceParser::badReferences()
{
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    const auto parsed = ReferenceParser::parse(typed);
    QVERIFY(!parsed.ok());
    QVERIFY2(parsed.error().contains(hint), qPrintable(parsed.error()));
    QVERIFY(parsed.error().size() < 60); // a hint beside the field, not a message
}

void TestReferenceParser::everyCatalogueNameIsItsBook()
{
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        // bookOf() gives one number per spelling, so if a catalogue change lets two books share a
        // name or abbreviation, one of them fails here. The same goes for a short form that is
        // caught by another book.
        QCOMPARE(ReferenceParser::bookOf(BookCatalogue::shortName(book)), book);
        QCOMPARE(ReferenceParser::bookOf(BookCatalogue::abbreviation(book)), book);
        QCOMPARE(ReferenceParser::bookOf(ReferenceParser::citationName(book)), book);
    }
}

void TestReferenceParser::writtenBack_data()
{
    QTest::addColumn<QString>("typed");
    // The written form is German whatever was typed: full book name, a blank after the number's
    // dot, and a comma before the verse.
    QTest::addColumn<QString>("written");

    QTest::newRow("verse") << "joh 3:16"
                           << "Johannes 3,16";
    QTest::newRow("chapter") << "Ps 23"
                             << "Psalm 23";
    QTest::newRow("numbered-range") << "1kor13,4-7"
                                    << "1. Korinther 13,4-7";
    QTest::newRow("umlaut-restored") << "1 Kings 3"
                                     << "1. Könige 3";
    QTest::newRow("acts-in-full") << "Apg 2"
                                  << "Apostelgeschichte 2";
}

void TestReferenceParser::writtenBack()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const auto parsed = ReferenceParser::parse(typed);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error()));
    QCOMPARE(ReferenceParser::toString(*parsed), written);
    // What is written back reads back as the same place.
    QCOMPARE(*ReferenceParser::parse(written), *parsed);
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestReferenceParser)
#include "tst_referenceparser.moc"
