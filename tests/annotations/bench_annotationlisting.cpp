// The lines of a full list window (501 bookmarks, sorted), with three verse lookups:
//   bench_annotationlisting                 one pass each, as ctest runs it
//   bench_annotationlisting -median 5       steadier figures
#include "annotationlisting.h"
#include "listfileformat.h"
#include "listfixture.h"
#include "listimportplan.h"
#include "persistedstate.h"
#include "translationtable.h"
#include "versefixture.h"

#include <QTemporaryDir>
#include <QTest>

class BenchAnnotationListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void linesWithArithmeticLookup();
    void linesWithVerseIndexCache();
    void linesReadingEachEntrysIndex();
    void importFullNoteList();

private:
    static constexpr int VersesPerChapter = 30;

    QTemporaryDir m_dir;
    TranslationTable m_table;
    BookmarkList m_list;
};

void BenchAnnotationListing::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Two translations with a verse index for every book, about 36000 verses each.
    QList<int> books;
    for (int b = 0; b < BookCatalogue::BookCount; ++b)
        books.append(b);
    const QString a = m_dir.filePath(QStringLiteral("a.btd"));
    const QString b = m_dir.filePath(QStringLiteral("b.btd"));
    QVERIFY(VerseFixture::write(a, 0, QStringLiteral("Luther 1912"), books, VersesPerChapter));
    QVERIFY(VerseFixture::write(b, 1, QStringLiteral("Elberfelder 1905"), books, VersesPerChapter));
    m_table.assign({a, b});

    // Entries spread over the books, each at a verse of its book's first chapters.
    for (int k = 0; k < BookmarkList::SlotCount; ++k) {
        BookmarkEntry e;
        e.translation = quint8(k % 2);
        e.book = quint8((k * 7) % BookCatalogue::BookCount);
        const int chapter = 1 + k % BookCatalogue::chapterCount(e.book);
        e.position = VerseFixture::positionOf(VersesPerChapter, chapter, 1 + k % 30) + 1;
        e.description = ListFixture::textFor(QStringLiteral("Lesezeichen %1").arg(k), k, 100);
        m_list.set(k, e);
    }
}

void BenchAnnotationListing::linesWithArithmeticLookup()
{
    const AnnotationListing listing(
        [this](int t) { return m_table.entry(t).title; },
        [](int, int, qint32 position) {
            const int verse = position / 10;
            return ChapterVerse{verse / VersesPerChapter + 1, verse % VersesPerChapter + 1};
        });
    QList<AnnotationLine> lines;
    QBENCHMARK
    {
        lines = listing.lines(m_list);
    }
    QCOMPARE(lines.size(), 501);
}

void BenchAnnotationListing::linesWithVerseIndexCache()
{
    // As a window fills its list: a new listing, so every book's index is read once.
    QList<AnnotationLine> lines;
    QBENCHMARK
    {
        lines = AnnotationListing::forTable(m_table).lines(m_list);
    }
    QCOMPARE(lines.size(), 501);
    const QList<AnnotationLine> arithmetic =
        AnnotationListing(
            [this](int t) { return m_table.entry(t).title; },
            [](int, int, qint32 position) {
                const int verse = (position - 1) / 10;
                return ChapterVerse{verse / VersesPerChapter + 1, verse % VersesPerChapter + 1};
            })
            .lines(m_list);
    QCOMPARE(lines, arithmetic);
}

void BenchAnnotationListing::linesReadingEachEntrysIndex()
{
    // Without the cache: one read of the verse index per entry.
    const AnnotationListing listing(
        [this](int t) { return m_table.entry(t).title; },
        [this](int t, int book, qint32 position) {
            return m_table.chapterAtPosition(t, book, position).valueOr({});
        });
    QList<AnnotationLine> lines;
    QBENCHMARK
    {
        lines = listing.lines(m_list);
    }
    QCOMPARE(lines.size(), 501);
}

void BenchAnnotationListing::importFullNoteList()
{
    const QByteArray bytes =
        ListFileFormat::encodeList(ListFixture::make<NoteList>(ListFixture::range(0, 250)));
    PersistedState state;
    QBENCHMARK
    {
        const ListImportPlan plan =
            ListImportPlan::fromBytes(ListFileKind::Notes, bytes, bytes.size());
        state.notes().clearAll();
        plan.replace(state);
    }
    QCOMPARE(state.notes().usedCount(), 251);
}

QTEST_GUILESS_MAIN(BenchAnnotationListing)
#include "bench_annotationlisting.moc"
