// How long it takes to read a whole translation: every book's text, headings and verse index,
// read, checked, decompressed and decoded as the views do it.
#include "bibletextfile.h"
#include "bookcatalogue.h"
#include "booktext.h"
#include "btdformat.h"
#include "rtfreader.h"
#include "sectionrecords.h"

#include <QFile>
#include <QTest>
#include <QTextDocument>

// Times three depths of reading a translation: raw sections with their records, plain text drawn
// from the RTF, and full documents built for display. initTestCase() fetches the path that the
// three benchmarks share. Each of them walks the books in catalogue order and turns every book
// into its position in the file.
class BenchReadBible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sectionsAndRecords();
    void plainTexts();
    void documents();

private:
    QString m_path;
};

void BenchReadBible::initTestCase()
{
    m_path = qEnvironmentVariable("LESEPULT_WEB_BTD");
    // Skipping here skips the benchmarks too, so a machine without the file reports no failure.
    if (m_path.isEmpty() || !QFile::exists(m_path))
        QSKIP("set LESEPULT_WEB_BTD to a whole translation");
}

void BenchReadBible::sectionsAndRecords()
{
    qint64 bytes = 0;
    QBENCHMARK
    {
        bytes = 0;
        for (int b = 0; b < BookCatalogue::BookCount; ++b) {
            const int pos = BookCatalogue::fileBookNumber(b) - 1;
            bytes += BibleTextFile::readSection(m_path, pos, BtdFormat::RichText).bytes.size();
            // A failed read adds 0 here, so only the total checked at the end can show it.
            bytes += SectionRecords::readHeadings(m_path, pos).valueOr({}).size();
            bytes += SectionRecords::readVerseIndex(m_path, pos).valueOr({}).size();
        }
    }
    QVERIFY(bytes > 1000000);
}

void BenchReadBible::plainTexts()
{
    qsizetype chars = 0;
    QBENCHMARK
    {
        chars = 0;
        for (int b = 0; b < BookCatalogue::BookCount; ++b) {
            const int pos = BookCatalogue::fileBookNumber(b) - 1;
            chars += RtfReader::plainText(
                         BibleTextFile::readSection(m_path, pos, BtdFormat::RichText).bytes)
                         .size();
            // The results are dropped: these two reads are here for their time only.
            SectionRecords::readHeadings(m_path, pos);
            SectionRecords::readVerseIndex(m_path, pos);
        }
    }
    QVERIFY(chars > 3000000);
}

void BenchReadBible::documents()
{
    QBENCHMARK
    {
        for (int b = 0; b < BookCatalogue::BookCount; ++b) {
            // A fresh document for each book, so building and destroying it is timed too.
            QTextDocument document;
            QVERIFY(BookText::load(m_path, BookCatalogue::fileBookNumber(b) - 1, &document,
                                   BtdFormat::PagesSmall, false));
        }
    }
}

QTEST_MAIN(BenchReadBible)
#include "bench_readbible.moc"
