/*
 * Drives the windows FrmWSE, FrmRegister and FrmKurzel through their child widgets and checks the
 * titles, lists and texts that result. Before each test, init() sets the shared register,
 * translations, navigator and message list back to a known state. RecordingNavigator notes which
 * passages the register window asks to open, and RecordingSink notes the messages, so the tests
 * compare requests. The widgets are found by object name, so renaming one in a window breaks the
 * tests that look it up.
 */
#include "frmkurzel.h"
#include "frmregister.h"
#include "frmwse.h"

#include "bibleregister.h"
#include "handcursorcheck.h"
#include "multibutton.h"
#include "recordingnavigator.h"
#include "recordingsink.h"
#include "translationtable.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// A flat form of a recorded opening, short enough to write in a data row. The defaulted comparison
// is what lets QTEST compare whole lists of them.
struct Opening
{
    QString view;
    int slot, book, chapter, verse;
    bool operator==(const Opening &) const = default;
};

// What the register asked of the navigator, as selector entries (chapter - 1, verse - 1).
QList<Opening> openingsOf(const RecordingNavigator &navigator)
{
    QList<Opening> openings;
    // Text view openings are listed before book view openings whatever their real order, so the
    // result cannot tell which kind of view was asked for first.
    for (const RecordingNavigator::Opening &text : navigator.textViewOpenings) {
        const Passage &p = text.passage;
        openings.append(
            {QStringLiteral("text"), p.translation, p.book, p.chapterEntry(), p.verseEntry()});
    }
    for (const Passage &p : navigator.bookViewOpenings) {
        openings.append(
            {QStringLiteral("book"), p.translation, p.book, p.chapterEntry(), p.verseEntry()});
    }
    return openings;
}

// The search runs on the release of the last key typed.
void typeInto(QLineEdit *edit, const QString &text)
{
    // setText() sends no key event, so the release is sent by hand. A release types nothing, and
    // the choice of key leaves the text as it is.
    edit->setText(text);
    QTest::keyRelease(edit, Qt::Key_A);
}

} // namespace

// The three reference windows driven as a user drives them.
class TestReferenceWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void explanationsListTheFileAndFindByBeginning();
    void explanationsWithoutFile();
    void registerListsCountsAndFinds();
    void registerShowsTheVerseInTheChosenTranslation();
    void registerOpensTheViews_data();
    void registerOpensTheViews();
    void registerWithoutSelectionAsksForOne();
    void abbreviationsAreSortedInTwoColumns();
    void buttonsAndHandCursor();

private:
    QTemporaryDir m_dir;
    BibleRegister m_register;
    TranslationTable m_translations;
    // Held by pointer so that init() can put a fresh one in its place; openings recorded by an
    // earlier test would otherwise still be in the lists.
    std::unique_ptr<RecordingNavigator> m_navigator;
    RecordingSink m_sink;
};

void TestReferenceWindows::init()
{
    // The records are unsorted on purpose, and the one without a keyword gets no line. In the
    // window row 0 is Abendmahl (record 2), row 1 Jenseits (record 3) and row 2 Liebe (record 0).
    // File book 67 stands for a number without a book.
    m_register.setRecords(
        {{QStringLiteral("Liebe"), 32, QStringLiteral("Die Liebe ist langmütig, 1.Kor"), 13, 4},
         {QString(), 39, QStringLiteral("ohne Stichwort"), 1, 1},
         {QStringLiteral("Abendmahl"), 37, QStringLiteral("Das Brot, Mt"), 26, 26},
         {QStringLiteral("Jenseits"), 67, QStringLiteral("kein Buch"), 2, 3}});
    m_translations.clear();
    // If the variable names no existing file the table stays empty, and the test that needs a
    // verse text is skipped.
    const QString web = qEnvironmentVariable("LESEPULT_WEB_BTD");
    if (QFile::exists(web))
        m_translations.assign({web});
    m_navigator = std::make_unique<RecordingNavigator>();
    m_sink.messages.clear();
}

void TestReferenceWindows::explanationsListTheFileAndFindByBeginning()
{
    QFile file(m_dir.filePath("wse.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The byte C4 is Ä in Windows-1252. The blank third line counts as an entry, so the title says
    // 4 and Ägypten is in row 3.
    file.write("Aaron: Bruder des Mose\r\nAbba: Vater\r\n\r\n\xC4gypten: Land am Nil\r\n");
    file.close();
    FrmWSE window(m_dir.path());
    QCOMPARE(window.windowTitle(), QStringLiteral("Wort und Sacherklärung - Einträge:4"));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    auto *find = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(text->toPlainText(), QStringLiteral("Aaron: Bruder des Mose"));

    typeInto(find, QStringLiteral("AB"));
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(text->toPlainText(), QStringLiteral("Abba: Vater"));
    typeInto(find, QStringLiteral("ägy"));
    QCOMPARE(list->currentRow(), 3);
    typeInto(find, QStringLiteral("xy"));
    // Without a match the selection is cleared here, whereas the register window keeps its
    // selection.
    QVERIFY(list->selectedItems().isEmpty());
}

void TestReferenceWindows::explanationsWithoutFile()
{
    QTemporaryDir empty;
    FrmWSE window(empty.path());
    // The missing file is reported in the title, and the window still opens, with an empty list.
    QCOMPARE(window.windowTitle(), QStringLiteral("Die Datei wse.dat wurde nicht gefunden? "));
    QCOMPARE(window.findChild<QListWidget *>(QStringLiteral("List1"))->count(), 0);
}

void TestReferenceWindows::registerListsCountsAndFinds()
{
    FrmRegister window(m_register, m_translations, *m_navigator);
    // The title counts all 4 records, although one of them has no line in the list.
    QCOMPARE(window.windowTitle(), QStringLiteral("Bibelregister - Einträge:4"));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    QCOMPARE(list->count(), 3); // the blank keyword has no line
    QCOMPARE(list->item(0)->text(), QStringLiteral("Abendmahl - Das Brot, Mt 26,26"));

    auto *find = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    typeInto(find, QStringLiteral("li"));
    // selectedRecord() gives the index in the register and not the row: Liebe is in row 2 but is
    // record 0.
    QCOMPARE(window.selectedRecord(), 0);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
             QStringLiteral("1.Korinther 13,4"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Bibelregister - 1.Korinther 13,4"));
    // No line begins with it: the selection stays.
    typeInto(find, QStringLiteral("zz"));
    QCOMPARE(window.selectedRecord(), 0);
}

void TestReferenceWindows::registerShowsTheVerseInTheChosenTranslation()
{
    if (m_translations.isEmpty())
        QSKIP("LESEPULT_WEB_BTD is not built");
    FrmRegister window(m_register, m_translations, *m_navigator);
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    list->setCurrentRow(2); // Abendmahl, Jenseits, Liebe
    auto *text = window.findChild<QTextEdit *>(QStringLiteral("RichTextBox1"));
    // The window marks the chosen verse in the text. The selection must hold words of verse 4, and
    // the words of verse 5 show that it does not run on.
    const QString selected = text->textCursor().selectedText();
    QVERIFY2(selected.contains(QStringLiteral("Love is patient")), qPrintable(selected));
    QVERIFY(!selected.contains(QStringLiteral("doesn't behave itself inappropriately")));
    QVERIFY(m_sink.messages.isEmpty());
}

void TestReferenceWindows::registerOpensTheViews_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("view");
    QTest::addColumn<QList<Opening>>("openings");
    // Selector entries count from 0: 1.Korinther 13,4 is book 45, chapter entry 12, verse entry 3.
    QTest::newRow("text-view") << 2 << 0 << QList<Opening>{{"text", 0, 45, 12, 3}};
    // One click on the book view button asks for the same passage twice, and both requests are
    // expected.
    QTest::newRow("book-view-twice")
        << 0 << 1 << QList<Opening>{{"book", 0, 39, 25, 25}, {"book", 0, 39, 25, 25}};
    // Book 67 has no index, so the request falls back to book 0, while chapter 2 and verse 3 are
    // kept as the entries 1 and 2.
    QTest::newRow("unknown-book-opens-the-first") << 1 << 0 << QList<Opening>{{"text", 0, 0, 1, 2}};
}

void TestReferenceWindows::registerOpensTheViews()
{
    QFETCH(int, row);
    QFETCH(int, view);
    FrmRegister window(m_register, m_translations, *m_navigator);
    window.findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(row);
    // The view column is the last part of the button's name: Command3_0 opens the text view,
    // Command3_1 the book view.
    window.findChild<MultiButton *>(QStringLiteral("Command3_%1").arg(view))->click();
    QTEST(openingsOf(*m_navigator), "openings");
    // The window is noted once, even in the row where the book view is opened twice.
    QCOMPARE(m_navigator->afterShown, QList<QWidget *>{&window});
}

void TestReferenceWindows::registerWithoutSelectionAsksForOne()
{
    FrmRegister window(m_register, m_translations, *m_navigator);
    // Nothing is selected when the register window opens, so the click must lead to one message
    // and no opening.
    window.findChild<MultiButton *>(QStringLiteral("Command3_0"))->click();
    QCOMPARE(m_sink.messages.size(), 1);
    QCOMPARE(m_sink.messages[0].text,
             QStringLiteral("Bitte markieren Sie vorher einen Eintrag in der Liste !"));
    QVERIFY(openingsOf(*m_navigator).isEmpty());
    QVERIFY(m_navigator->afterShown.isEmpty());
}

void TestReferenceWindows::abbreviationsAreSortedInTwoColumns()
{
    FrmKurzel window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Abkürzungen der biblischen Bücher"));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    QCOMPARE(list->count(), 66);
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    // QStringList::sort() compares character codes, not German dictionary order, and the leading
    // blanks of an entry count: a blank comes before digits and letters.
    QStringList sorted = lines;
    sorted.sort();
    QCOMPARE(lines, sorted);
    QVERIFY(lines.contains(QStringLiteral("  Röm - Brief an die Römer")));
    // Wrapping is what carries the entries over into another column.
    QVERIFY(list->isWrapping());
}

void TestReferenceWindows::buttonsAndHandCursor()
{
    FrmRegister registerWindow(m_register, m_translations, *m_navigator);
    QCOMPARE(registerWindow.findChild<MultiButton *>(QStringLiteral("Command3_1"))->buttonType(),
             int(MultiButton::Flat));
    const QString faults = handCursorFaults(&registerWindow);
    // The faults come back as text, so a failure prints them; an empty text means that none were
    // found.
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    FrmKurzel abbreviations;
    QVERIFY(
        HandCursor::isShownBy(abbreviations.findChild<MultiButton *>(QStringLiteral("Command1"))));
}

QTEST_MAIN(TestReferenceWindows)
#include "tst_referencewindows.moc"
