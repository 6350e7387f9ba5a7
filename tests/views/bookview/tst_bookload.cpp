/*
 * Loads a book from a real translation file and checks the text, the verse index and the page
 * table that come back. initTestCase() builds a small Bible in memory, has TranslationBuilder turn
 * it into bytes and writes them once to a temporary directory. The tests then call
 * BookLoad::load(), which fills the given QTextDocument and returns the rest as a LoadedBook.
 * Failures show up in its problems list, with the document, pages and index left empty.
 */
#include "bookload.h"

#include "btdformat.h"
#include "translationbuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// Genesis long enough for several pages at every size, with two headings; Exodus empty.
SourceBible genesisOnly()
{
    // Six chapters of 20 verses make 120 verse entries, and the headings before chapters 1 and 4
    // make two; readsTextRecordsAndPages() counts on both numbers.
    SourceBible bible;
    bible.title = QStringLiteral("Ladebibel");
    QList<SourceEntry> &gen = bible.books[0].entries;
    for (int c = 1; c <= 6; ++c) {
        // A heading carries chapter 0 and verse 0 and stands in the list right before the verses
        // it introduces.
        if (c == 1 || c == 4)
            gen.append({SourceEntry::Heading, 0, 0, QStringLiteral("Teil %1").arg(c)});
        for (int v = 1; v <= 20; ++v)
            gen.append(
                {SourceEntry::Verse, c, v,
                 QStringLiteral("Und sie zogen durch das Land, Tag um Tag, Vers %1.").arg(v)});
    }
    return bible;
}

} // namespace

class TestBookLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests, which share the file and must leave it unchanged.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("lade.btd"));
        const auto bytes = TranslationBuilder::build(genesisOnly(), {});
        // Has to come before *bytes is used below, as a failed build has no bytes to write.
        QVERIFY(bytes.ok());
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(*bytes), bytes->size());
    }

    void readsTextRecordsAndPages()
    {
        QTextDocument text;
        const LoadedBook book = BookLoad::load(m_path, 0, BtdFormat::PagesMedium, &text);
        QCOMPARE(book.problems, QStringList());
        QVERIFY(text.toPlainText().contains(QStringLiteral("Tag um Tag, Vers 20.")));
        QCOMPARE(book.index.verses().size(), 120);
        QCOMPARE(book.index.headings().size(), 2);
        QVERIFY(book.index.knowsLeadIns());
        QVERIFY(book.pages.size() > 1);
        QCOMPARE(book.pages.first().page, 1);
        const PageBreakRecord &last = book.pages.last();
        // QTextDocument counts the closing paragraph separator that even an empty document has, so
        // the last page must end one character before characterCount().
        QCOMPARE(last.position + last.length, text.characterCount() - 1);
    }

    // The font size picks the page table that fits the text's point size.
    void largerFontTakesMorePages()
    {
        QTextDocument small;
        QTextDocument large;
        const LoadedBook few = BookLoad::load(m_path, 0, BtdFormat::PagesSmall, &small);
        const LoadedBook many = BookLoad::load(m_path, 0, BtdFormat::PagesLarge, &large);
        QVERIFY(few.problems.isEmpty() && many.problems.isEmpty());
        QVERIFY(many.pages.size() > few.pages.size());
        // The size changes only where the pages break, never the text itself.
        QCOMPARE(small.toPlainText(), large.toPlainText());
    }

    // Every part fails alike; the message comes once, nothing of the book before stays, and
    // no page shows.
    void unreadableBookGivesOneProblem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("problem");
        // The reader words every failure it expects as missing data.
        const QString noData = QStringLiteral("Keine Daten !");
        QTest::newRow("missing-file") << QStringLiteral("fehlt.btd") << 0 << noData;
        // The file is readable, but book 1, Exodus, was given no entries.
        QTest::newRow("book-not-in-translation") << QStringLiteral("lade.btd") << 1 << noData;
        QTest::newRow("file-grown-since-start") << QStringLiteral("gewachsen.btd") << 0 << noData;
    }
    void unreadableBookGivesOneProblem()
    {
        QFETCH(QString, file);
        QFETCH(int, book);
        QFETCH(QString, problem);
        const QString path = m_dir.filePath(file);
        if (file == QLatin1String("gewachsen.btd")) {
            // QFile::copy() does not overwrite, so an older copy has to go first. The extra byte
            // is added to a copy because the other tests still need the intact file.
            QFile::remove(path);
            QVERIFY(QFile::copy(m_path, path));
            QFile grown(path);
            QVERIFY(grown.open(QIODevice::Append));
            // One byte more than the builder wrote is enough to have the file rejected. The file
            // is closed at the end of this block, so the byte is on disk before load() runs.
            QCOMPARE(grown.write("x"), 1);
        }
        // The document starts with text, so that isEmpty() below proves that a failed load clears
        // it.
        QTextDocument text(QStringLiteral("Der Text des Buches davor"));
        const LoadedBook loaded = BookLoad::load(path, book, BtdFormat::PagesMedium, &text);
        QCOMPARE(loaded.problems, QStringList{problem});
        QVERIFY(text.isEmpty());
        QVERIFY(loaded.pages.isEmpty());
        QVERIFY(loaded.index.isEmpty());
    }

private:
    // Deletes the directory with all files in it when the test object goes.
    QTemporaryDir m_dir;
    QString m_path;
};

QTEST_MAIN(TestBookLoad)
#include "tst_bookload.moc"
