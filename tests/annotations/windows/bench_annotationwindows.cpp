/*
 * Measures how long each of the three list windows takes to open when its store is full.
 * initTestCase prepares the translation tables once, openFilled_data crosses three kinds with two
 * tables into six rows, and openFilled fills the stores before the timed block begins. The line
 * count taken in the last pass is checked afterwards, so a window that opened without its lines
 * cannot pass as a fast one.
 */
#include "windowfixture.h"

#include "frmbookmark.h"
#include "frmbookmtxt.h"
#include "frmnotetext.h"

#include <QListWidget>
#include <QTest>

// Opening a list window with full lists: construction, reading the verse indexes, building
// and sorting the lines and showing the window. With LESEPULT_BENCH_FOLDER naming a folder of
// full translations, the entries are spread over all their books as well.
class BenchAnnotationWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openFilled_data();
    void openFilled();

private:
    QTemporaryDir m_dir;
    TranslationTable m_table;
    // Stays empty unless the environment variable names a folder; openFilled then skips the rows
    // ending in -all-books.
    TranslationTable m_fullTable;
};

void BenchAnnotationWindows::initTestCase()
{
    QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
    const QString folder = qEnvironmentVariable("LESEPULT_BENCH_FOLDER");
    if (!folder.isEmpty())
        m_fullTable.assign(TranslationTable::discover(folder));
}

void BenchAnnotationWindows::openFilled_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("full");
    for (bool full : {false, true}) {
        const char *suffix = full ? "-all-books" : "";
        QTest::addRow("bookmarks-500%s", suffix) << int(AnnotationKind::Bookmarks) << full;
        QTest::addRow("marked-texts-500%s", suffix) << int(AnnotationKind::MarkedTexts) << full;
        QTest::addRow("notes-251%s", suffix) << int(AnnotationKind::Notes) << full;
    }
}

void BenchAnnotationWindows::openFilled()
{
    QFETCH(int, kind);
    QFETCH(bool, full);
    // Skipping here also keeps an empty translation list away from the modulo by its size below.
    if (full && m_fullTable.isEmpty())
        QSKIP("LESEPULT_BENCH_FOLDER names no folder of translations");
    const TranslationTable &table = full ? m_fullTable : m_table;
    const QList<TranslationTable::SelectorItem> translations = table.selectorItems();
    RecordingSink sink;
    PersistedState state;
    for (int i = 0; i < 500; ++i) {
        // 7919 shares no factor with 500, so each number from 0 to 499 comes up once but out of
        // order (0, 419, 338, ...), which leaves the sorting real work to do.
        const QString text = QStringLiteral("Beschreibung %1").arg((i * 7919) % 500);
        const int translation = translations[i % translations.size()].slot;
        // 13 shares no factor with 66, so the steps 0, 13, 26, 39, 52, 65, 12 reach all 66 books
        // before repeating.
        const int book = full ? (i * 13) % 66 : 0;
        state.bookmarks().add(Entries::bookmark(translation, book, i * 11, text));
        state.markedTexts().add(Entries::marked(translation, book, i * 11, 20, text));
        state.notes().add(Entries::note(translation, book, i * 11, text));
    }
    WindowFixture fixture(state, table);
    int lines = 0;
    // The window lives inside the block, so destroying it counts in each pass too, while filling
    // the stores stays outside the measurement.
    QBENCHMARK
    {
        std::unique_ptr<AnnotationListWindow> window;
        if (AnnotationKind(kind) == AnnotationKind::Bookmarks)
            window = std::make_unique<FrmBookmark>(fixture.context);
        else if (AnnotationKind(kind) == AnnotationKind::MarkedTexts)
            window = std::make_unique<FrmBookmTxt>(fixture.context);
        else
            window = std::make_unique<FrmNotetext>(fixture.context);
        window->show();
        QCoreApplication::processEvents();
        lines = window->list()->count();
    }
    // All 500 notes are offered to the store, but 251 is as many as the window lists.
    QCOMPARE(lines, AnnotationKind(kind) == AnnotationKind::Notes ? 251 : 500);
}

QTEST_MAIN(BenchAnnotationWindows)
#include "bench_annotationwindows.moc"
