/*
 * Builds one small translation file from an in-memory bible and reads it back through the title,
 * text, heading, verse and page readers. The main concern is that positions stored in the file
 * agree with the text a QTextDocument ends up holding. initTestCase writes the file, and the later
 * tests read it through the shared path, so they depend on that first step. The last test instead
 * reads an external file named by an environment variable and checks well-known totals.
 */
#include "bookbuilder.h"
#include "translationbuilder.h"

#include "bibletextfile.h"
#include "bookcatalogue.h"
#include "booktext.h"
#include "btdformat.h"
#include "recordingsink.h"
#include "rtfreader.h"
#include "sectionrecords.h"
#include "translationtable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

SourceEntry verse(int chapter, int number, const QString &text)
{
    return {SourceEntry::Verse, chapter, number, text};
}

// Headings carry chapter and verse 0, so readers of the entries have to look at the kind before
// using the numbers.
SourceEntry heading(const QString &text)
{
    return {SourceEntry::Heading, 0, 0, text};
}

// Genesis with headings at a chapter start and inside a chapter, and John with long verses
// so that its pages break inside paragraphs.
SourceBible sampleBible()
{
    SourceBible bible;
    bible.title = QStringLiteral("Prüfbibel");
    // Books are indexed from 0 in biblical order, so 0 is Genesis and 42 is John.
    SourceBook &gen = bible.books[0];
    // The entries cover special cases: verse 2,2 has no text, one heading holds braces and a
    // backslash, which RTF treats as syntax, and the last verse holds a dash and a euro sign,
    // which lie outside Latin-1.
    gen.entries = {heading(QStringLiteral("Die Schöpfung")),
                   verse(1, 1, QStringLiteral("Am Anfang schuf Gott Himmel und Erde.")),
                   verse(1, 2, QStringLiteral("Und die Erde war wüst und leer.")),
                   heading(QStringLiteral("Das Paradies")),
                   verse(2, 1, QStringLiteral("So wurden vollendet Himmel und Erde.")),
                   verse(2, 2, QString()),
                   heading(QStringLiteral("Mitten im Kapitel: Grüße {und} \\ Zeichen")),
                   verse(2, 3, QStringLiteral("Und Gott segnete den siebenten Tag – €."))};
    SourceBook &john = bible.books[42];
    for (int c = 1; c <= 3; ++c) {
        // A phrase such as "Wort 1,1 " has 9 characters, so twelve copies without the last space
        // give 107. Across 120 verses that makes nearly 14,000 characters, enough for the several
        // pages that pagesCoverTextOnce demands.
        for (int v = 1; v <= 40; ++v)
            john.entries.append(
                verse(c, v, QStringLiteral("Wort %1,%2 ").arg(c).arg(v).repeated(12).trimmed()));
    }
    return bible;
}

} // namespace

class TestTranslationBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void recordsPointIntoText_data();
    void recordsPointIntoText();
    void pagesCoverTextOnce_data();
    void pagesCoverTextOnce();
    void loadBookTextSizes_data();
    void loadBookTextSizes();
    void loadFailureLeavesDocument();
    void bookWithoutHeadingsOpensQuietly();
    void emptySourceIsRefused();
    void worldEnglishBible();

private:
    // Holds the built file for the whole run and deletes it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
};

void TestTranslationBuilder::initTestCase()
{
    TranslationBuilder::Options options;
    options.translationNumber = 4;
    const auto bytes = TranslationBuilder::build(sampleBible(), options);
    QVERIFY2(bytes.ok(), qPrintable(bytes.error()));
    m_path = m_dir.filePath(QStringLiteral("pruef.btd"));
    QFile f(m_path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(*bytes);
    // Closing flushes buffered bytes, so that readTitle, which opens the file again by its path,
    // sees the whole file.
    f.close();
    const auto info = BibleTextFile::readTitle(m_path);
    QVERIFY(info.has_value());
    QCOMPARE(info->title, QStringLiteral("Prüfbibel"));
    QCOMPARE(info->translationNumber, 4);
}

void TestTranslationBuilder::recordsPointIntoText_data()
{
    QTest::addColumn<int>("book");
    QTest::newRow("genesis") << 0;
    QTest::newRow("john") << 42;
}

void TestTranslationBuilder::recordsPointIntoText()
{
    QFETCH(int, book);
    // The sink is not passed to anything; it collects messages while it exists, so it has to be
    // created before the first read.
    RecordingSink sink;
    const int pos = BookCatalogue::fileBookNumber(book) - 1;
    QTextDocument document;
    QVERIFY(BookText::load(m_path, pos, &document, BtdFormat::PagesSmall, true));
    const QString text = document.toPlainText();
    // Stored positions count characters of the plain text. Both ways of getting that text must
    // agree, or the same position would mean different places.
    QCOMPARE(RtfReader::plainText(BibleTextFile::readSection(m_path, pos, 256).bytes), text);

    const SourceBible bible = sampleBible();
    const SourceBook &source = bible.books[book];
    const auto verses = SectionRecords::readVerseIndex(m_path, pos).valueOr({});
    const auto headings = SectionRecords::readHeadings(m_path, pos).valueOr({});
    // The source mixes headings and verses in one list, while the file returns two. Separate
    // counters walk both lists in source order.
    qsizetype v = 0, h = 0;
    for (const SourceEntry &e : source.entries) {
        if (e.kind == SourceEntry::Heading) {
            QVERIFY(h < headings.size());
            QCOMPARE(headings[h].text.trimmed(), e.text);
            QCOMPARE(text.mid(headings[h].position, e.text.size()), e.text);
            ++h;
        } else {
            QVERIFY(v < verses.size());
            QCOMPARE(int(verses[v].chapter), e.chapter);
            QCOMPARE(int(verses[v].verse), e.verse);
            // For the empty verse 2,2 this must yield nothing, although a heading follows
            // directly; the heading must not leak into the verse.
            QCOMPARE(SectionRecords::verseText(text, verses, v), e.text);
            // The caret of a chosen verse stands on its number.
            QVERIFY(text.mid(verses[v].position).startsWith(QString::number(e.verse)));
            ++v;
        }
    }
    // The loop proves that no record is missing; these two comparisons prove that none is left
    // over.
    QCOMPARE(v, verses.size());
    QCOMPARE(h, headings.size());
    QVERIFY(sink.messages.isEmpty());

    // A chapter line stands before each chapter's first verse, behind its headings.
    if (book == 0) {
        // headings[1] is "Das Paradies", which opens chapter 2, and the caption must come earlier
        // in the text than it does. A missing caption gives -1 and fails the first check.
        const int chapter2 = text.indexOf(BookBuilder::chapterCaption(2));
        QVERIFY(chapter2 > 0);
        QVERIFY(chapter2 < headings[1].position);
    }
}

void TestTranslationBuilder::pagesCoverTextOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("small") << int(BtdFormat::PagesSmall);
    QTest::newRow("medium") << int(BtdFormat::PagesMedium);
    QTest::newRow("large") << int(BtdFormat::PagesLarge);
}

void TestTranslationBuilder::pagesCoverTextOnce()
{
    QFETCH(int, kind);
    const int pos = BookCatalogue::fileBookNumber(42) - 1;
    QTextDocument document;
    QVERIFY(BookText::load(m_path, pos, &document, kind, false));
    const QString text = document.toPlainText();
    // A failed read becomes an empty table, which the size check then rejects.
    const auto pages = SectionRecords::readPageTable(m_path, pos, kind).valueOr({});
    QVERIFY(pages.size() > 3);
    QString joined;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages[i].page, int(i + 1));
        // The length joined so far is where the next page must begin. If page 1 covers 500
        // characters, page 2 must start at 500; 499 would be an overlap and 501 a gap.
        QCOMPARE(pages[i].position, qint32(joined.size()));
        // An empty page would slip through the position check, because it adds nothing to the
        // joined text.
        QVERIFY(pages[i].length > 0);
        joined += text.mid(pages[i].position, pages[i].length);
    }
    QCOMPARE(joined, text);
}

void TestTranslationBuilder::loadBookTextSizes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("points");
    // The values must match the column types exactly, hence 10.0 and not 10 for a qreal column.
    QTest::newRow("small") << 16384 << 10.0;
    QTest::newRow("medium") << -32768 << 12.0;
    QTest::newRow("large") << 65536 << 14.0;
    // A kind that matches none of the three rows above is expected to get the 10 points of the
    // small size.
    QTest::newRow("headings-kind-as-small") << 4096 << 10.0;
}

void TestTranslationBuilder::loadBookTextSizes()
{
    QFETCH(int, kind);
    QFETCH(qreal, points);
    QTextDocument document;
    QVERIFY(BookText::load(m_path, BookCatalogue::fileBookNumber(0) - 1, &document, kind, false));
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it)
            QCOMPARE(it.fragment().charFormat().fontPointSize(), points);
    }
    // Keeping the size leaves the title larger than the verses.
    QTextDocument kept;
    QVERIFY(BookText::load(m_path, BookCatalogue::fileBookNumber(0) - 1, &kept, kind, true));
    QVERIFY(kept.begin().begin().fragment().charFormat().fontPointSize() > 12);
}

void TestTranslationBuilder::loadFailureLeavesDocument()
{
    RecordingSink sink;
    QTextDocument document;
    // Existing content makes it visible if a failed load clears the document or fills it partly.
    document.setPlainText(QStringLiteral("vorher"));
    // Exodus is not in the sample.
    const auto loaded =
        BookText::load(m_path, BookCatalogue::fileBookNumber(1) - 1, &document, 16384, false);
    QVERIFY(!loaded);
    QCOMPARE(document.toPlainText(), QStringLiteral("vorher"));
    QCOMPARE(loaded.error(), QStringLiteral("Keine Daten !"));
    // The failure comes back in the result alone; showing a message is left to the caller.
    QVERIFY(sink.messages.isEmpty());
}

void TestTranslationBuilder::bookWithoutHeadingsOpensQuietly()
{
    RecordingSink sink;
    const auto headings =
        SectionRecords::readHeadings(m_path, BookCatalogue::fileBookNumber(42) - 1);
    // Having no headings is a valid state: the result must be ok and empty, not an error.
    QVERIFY(headings.ok());
    QVERIFY(headings->isEmpty());
    QVERIFY(sink.messages.isEmpty());
}

void TestTranslationBuilder::emptySourceIsRefused()
{
    QVERIFY(!TranslationBuilder::build(SourceBible(), {}).ok());
}

void TestTranslationBuilder::worldEnglishBible()
{
    const QString web = qEnvironmentVariable("LESEPULT_WEB_BTD");
    if (web.isEmpty() || !QFile::exists(web))
        QSKIP("set LESEPULT_WEB_BTD to a translation built from the engWEB2015eb module");
    RecordingSink sink;
    int chapters = 0;
    int books = 0;
    for (int b = 0; b < BookCatalogue::BookCount; ++b) {
        const auto verses =
            SectionRecords::readVerseIndex(web, BookCatalogue::fileBookNumber(b) - 1).valueOr({});
        books += verses.isEmpty() ? 0 : 1;
        // Restarting at 0 for each book matters after one-chapter books: Obadiah ends in chapter 1
        // and Jonah begins with chapter 1, which would otherwise go uncounted.
        int last = 0;
        for (const VerseIndexRecord &r : verses) {
            if (r.chapter != last)
                ++chapters;
            last = r.chapter;
        }
        // Index 18 is the Psalms; Psalm 119 is the longest chapter, so a verse lost from a long
        // chapter shows here.
        if (b == 18) {
            const int psalm119 =
                int(std::count_if(verses.cbegin(), verses.cend(),
                                  [](const VerseIndexRecord &r) { return r.chapter == 119; }));
            QCOMPARE(psalm119, 176);
        }
    }
    QCOMPARE(books, 66);
    QCOMPARE(chapters, 1189);
    QVERIFY(sink.messages.isEmpty());
}

// The tests lay text out in QTextDocument with fonts, so they need a GUI application object.
QTEST_MAIN(TestTranslationBuilder)
#include "tst_translationbuilder.moc"
