/*
 * Runs the multi-search window as a user would: ticks books, starts searches, stops them and opens
 * what was found. tick() and searchFor() prepare most tests; the search runs inside the click on
 * the start button, so the results can be read as soon as searchFor() returns. Tests that must act
 * during a search hook into the keepAlive signal, which the window sends while it works. Each
 * result carries its place in its item data, and the open buttons hand that place to a text view
 * or to the recording navigator. State, sink and harness are rebuilt for every test and data row.
 */
#include "searchwindowfixture.h"

#include "counterdisplay.h"
#include "frmfind.h"

#include "handcursorcheck.h"
#include "multibutton.h"
#include "recordingsink.h"
#include "searchmatch.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace SearchWindowFixture;

// The multi-search window driven as the user drives it.
class TestFrmFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void load();
    // Qt Test calls a function with the ending _data for its rows and does not run it as a test;
    // the function of the same name then runs once per row.
    void presets_data();
    void presets();
    void anotherPresetRemovesTicks();
    void noTicksSaysSo();
    void threeMatches();
    void enterStartsSearch();
    void resultShownWithMatchSelected();
    void lastVerseOfBook();
    void limitStopsAt10000();
    void cancelKeepsWhatWasFound();
    void resultOpensTextViewAtVerse();
    void enterAndDoubleClickOpenHit_data();
    void enterAndDoubleClickOpenHit();
    void windowGrowsWithItsLists();
    void bookViewButton();
    void searchTextLimit();
    void lowerPartShownAndHidden();
    void longBookNamesFit_data();
    void translationTitlesShownWhole();
    void longBookNamesFit();
    void oneInstance();
    void closeDuringSearch();
    void buttonsAndHandCursor();

private:
    // Shows the window or returns the one already open, so the tests also use it to ask for the
    // window again.
    FrmFind *open();
    template <typename T> T *child(const char *name) const
    {
        return m_find->findChild<T *>(QString::fromLatin1(name));
    }
    void tick(int first, int last);
    void searchFor(const QString &text, int translationEntry = 0);

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<RecordingSink> m_sink;
    // Built on *m_state, so it has to be destroyed before the state is.
    std::unique_ptr<Harness> m_harness;
    FrmFind *m_find = nullptr;
};

void TestFrmFind::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

// Runs before every data row as well, so ticks, history and recorded sounds never carry over from
// one row to the next.
void TestFrmFind::init()
{
    m_state = std::make_unique<PersistedState>();
    m_sink = std::make_unique<RecordingSink>();
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    m_find = open();
}

void TestFrmFind::cleanup()
{
    // Takes the window down while the state it was built on still exists. After
    // closeDuringSearch() the window is already gone, and m_find is simply set to null.
    m_harness.reset();
    m_find = nullptr;
    m_sink.reset();
    m_state.reset();
}

FrmFind *TestFrmFind::open()
{
    FrmFind *find = m_harness->windows->showMultiSearch();
    // Shows and lays out the window before a test measures it or sends keys to it.
    QCoreApplication::processEvents();
    return find;
}

// Both ends count: tick(0, 1) ticks two books and tick(65, 65) just one. Ticks already set stay,
// so a test that needs a clean start takes the preset "Keins" first.
void TestFrmFind::tick(int first, int last)
{
    auto *list = child<QListWidget>("List1");
    for (int k = first; k <= last; ++k)
        list->item(k)->setCheckState(Qt::Checked);
}

// Sets the translation on every call, going back to the first one unless told otherwise. The text
// is put in whole, with its blanks and without key events; the check boxes are left as the test
// set them.
void TestFrmFind::searchFor(const QString &text, int translationEntry)
{
    child<QComboBox>("Combo3")->setCurrentIndex(translationEntry);
    child<QComboBox>("Combo1")->setEditText(text);
    QTest::mouseClick(child<MultiButton>("Command1"), Qt::LeftButton);
}

void TestFrmFind::load()
{
    QCOMPARE(m_find->windowTitle(), QStringLiteral("Multisuche"));
    auto *list = child<QListWidget>("List1");
    QCOMPARE(list->count(), 66);
    QCOMPARE(list->item(0)->text(), BookCatalogue::longName(0));
    QCOMPARE(list->item(65)->text(), BookCatalogue::longName(65));
    // Row 39 is the first book of the New Testament. Its data are the book number used in the
    // files, which is looked up separately from the row.
    QCOMPARE(list->item(39)->data(Qt::UserRole).toInt(), BookCatalogue::fileBookNumber(39));
    for (int k = 0; k < 66; ++k)
        QCOMPARE(list->item(k)->checkState(), Qt::Unchecked);
    auto *presets = child<QComboBox>("Combo2");
    QCOMPARE(presets->count(), 10);
    // The preset shown agrees with the ticks: "Keins", and no book ticked.
    QCOMPARE(presets->currentText(), QStringLiteral("Keins"));
    auto *translations = child<QComboBox>("Combo3");
    QCOMPARE(translations->count(), 2);
    QCOMPARE(translations->currentText(), QStringLiteral("Suchbibel"));
    QCOMPARE(translations->itemData(1).toInt(), 1);
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Standby"));
    QVERIFY(child<QLabel>("InfoLabel")->font().bold());
    // There is nothing to cancel before a search has started.
    QVERIFY(!child<MultiButton>("Command2")->isEnabled());
    QCOMPARE(child<MultiButton>("Command1")->text(), QStringLiteral("Suchen     "));
    QCOMPARE(child<QCheckBox>("Check1_0")->text(), QStringLiteral("Gross/klein"));
    QCOMPARE(child<QCheckBox>("Check1_0")->toolTip(),
             QStringLiteral("Gross/kleinschreibung unterscheidung"));
    QCOMPARE(child<QCheckBox>("Check1_1")->toolTip(), QStringLiteral("als Wort suchen"));
    QCOMPARE(child<QCheckBox>("Check2")->text(), QStringLiteral("Sucherfolge anzeigen"));
    QCOMPARE(child<CounterDisplay>("CounterDisplay")->toolTip(),
             QStringLiteral("Fortschrittsanzeige"));
    // The inner width of 132 is also the value fill() has when the bar is full; the other tests
    // compare with it.
    QCOMPARE(child<CounterDisplay>("CounterDisplay")->contentsRect().size(), QSize(132, 17));
    QCOMPARE(child<QListWidget>("List2")->toolTip(),
             QStringLiteral("Hier klicken um Text anzuzeigen"));
    QVERIFY(child<QListWidget>("List2")->font().underline());
    QCOMPARE(child<QPlainTextEdit>("Text1")->toolTip(),
             QStringLiteral("Vers in dem der Suchtext gefunden würde"));
}

void TestFrmFind::presets_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("Alles") << 0 << 0 << 65;
    // With -1 at both ends the range holds no row, so no tick is expected.
    QTest::newRow("Keins") << 1 << -1 << -1;
    QTest::newRow("Altes Testament") << 2 << 0 << 38;
    QTest::newRow("Neues Testament") << 3 << 39 << 65;
    // From here on the six groups cover the books without gap or overlap: 0-16, 17-21, 22-38,
    // 39-43, 44-64 and 65.
    QTest::newRow("Geschichtsbücher AT") << 4 << 0 << 16;
    QTest::newRow("Poetische Bücher") << 5 << 17 << 21;
    QTest::newRow("Prophetische Bücher AT") << 6 << 22 << 38;
    QTest::newRow("Geschichtsbücher NT") << 7 << 39 << 43;
    QTest::newRow("Briefe") << 8 << 44 << 64;
    QTest::newRow("Prophetisches Buch NT") << 9 << 65 << 65;
}

void TestFrmFind::presets()
{
    QFETCH(int, entry);
    QFETCH(int, first);
    QFETCH(int, last);
    auto *combo = child<QComboBox>("Combo2");
    // Chosen from the drop-down, as the user does.
    combo->setFocus();
    // Picking from the open list takes the path of a real choice. In the row "Keins" the entry is
    // already the current one, so no index changes, and the sound is still expected: the window
    // must react to the pick itself.
    combo->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView *popup = combo->view();
    popup->setCurrentIndex(combo->model()->index(entry, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(combo->currentIndex(), entry);
    auto *list = child<QListWidget>("List1");
    for (int k = 0; k < 66; ++k) {
        const bool ticked = k >= first && k <= last;
        // The row number goes into the message, since one loop checks all 66 books.
        QVERIFY2((list->item(k)->checkState() == Qt::Checked) == ticked,
                 qPrintable(QString::number(k)));
    }
    // One sound for the choice, however many ticks it sets.
    QCOMPARE(m_harness->sounds, QList<int>({630}));
}

void TestFrmFind::anotherPresetRemovesTicks()
{
    auto *list = child<QListWidget>("List1");
    m_find->choosePreset(8);
    // A preset states the whole selection. This tick lies outside both groups and must be gone
    // after the next choice, just like the ticks of "Briefe".
    list->item(3)->setCheckState(Qt::Checked); // a tick of the user's own
    m_find->choosePreset(9);
    for (int k = 0; k < 66; ++k)
        QCOMPARE(list->item(k)->checkState() == Qt::Checked, k == 65);
    // "Briefe" again: exactly 44 to 64.
    m_find->choosePreset(8);
    for (int k = 0; k < 66; ++k)
        QCOMPARE(list->item(k)->checkState() == Qt::Checked, k >= 44 && k <= 64);
}

void TestFrmFind::noTicksSaysSo()
{
    // A search before: its lines must not stand beside the hint as if they were found now.
    tick(0, 0);
    searchFor(QStringLiteral("Gott"));
    QCOMPARE(child<QListWidget>("List2")->count(), 3);
    m_find->choosePreset(1); // "Keins"
    // Drops the sounds of the first search and of the preset, leaving the one that goes with the
    // hint.
    m_harness->sounds.clear();
    searchFor(QStringLiteral("Gott"));
    QCOMPARE(child<QLabel>("InfoLabel")->text(), FrmFind::NoBookChosen);
    QCOMPARE(child<QListWidget>("List2")->count(), 0);
    // The refused search must leave the buttons as at rest, ready for another try, and the bar
    // empty.
    QVERIFY(child<MultiButton>("Command1")->isEnabled());
    QVERIFY(!child<MultiButton>("Command2")->isEnabled());
    QCOMPARE(m_harness->sounds, QList<int>({630}));
    QCOMPARE(child<CounterDisplay>("CounterDisplay")->fill(), 0);
}

void TestFrmFind::threeMatches()
{
    tick(0, 0);
    searchFor(QStringLiteral("Gott"));
    // Genesis has "Gott" twice and "gott" once.
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gefunden: 3"));
    auto *results = child<QListWidget>("List2");
    QCOMPARE(results->count(), 3);
    // An entry is the book's abbreviation, chapter and verse, two blanks, and then the verse with
    // its own number in front, which is why the 1 appears again.
    QCOMPARE(results->item(0)->text(),
             BookCatalogue::abbreviation(0) +
                 QStringLiteral("1,1  1 Am Anfang schuf Gott Himmel und Erde."));
    QVERIFY(results->item(1)->text().startsWith(BookCatalogue::abbreviation(0) + "2,1  "));
    // The book fills the lowest byte, and the two numbers of 2,2 sit above it: 0 + 512 + 131072 =
    // 131584.
    QCOMPARE(results->item(2)->data(Qt::UserRole).toInt(), 0 + 256 * 2 + 65536 * 2);
    QCOMPARE(child<CounterDisplay>("CounterDisplay")->fill(), 132);
    QCOMPARE(m_find->lastSearchText(), QStringLiteral("Gott"));
    // The text searched last stands first in the history and is offered in the selector at once.
    QCOMPARE(m_state->searchHistory().at(0), QStringLiteral("Gott"));
    QCOMPARE(child<QComboBox>("Combo1")->itemText(0), QStringLiteral("Gott"));

    // Case matters when asked for.
    child<QCheckBox>("Check1_0")->setChecked(true);
    searchFor(QStringLiteral("Gott"));
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gefunden: 2"));
}

void TestFrmFind::enterStartsSearch()
{
    // All books are ticked, so the single match also shows that "redete" occurs in one verse of
    // the whole translation.
    m_find->choosePreset(0);
    auto *field = child<QComboBox>("Combo1");
    field->setEditText(QStringLiteral("redete"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gefunden: 1"));
    // The progress bar is full after all 66 books.
    QCOMPARE(child<CounterDisplay>("CounterDisplay")->fill(), 132);
}

void TestFrmFind::resultShownWithMatchSelected()
{
    tick(0, 1);
    searchFor(QStringLiteral("  gott  "));
    // "  gott  " as typed finds nothing (the blanks are part of it)...
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gefunden: 0"));
    // Genesis has three matches and Exodus one. The small "g" typed finds the capital one too, as
    // the check box for case is off.
    searchFor(QStringLiteral("gott"));
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gefunden: 4"));
    auto *results = child<QListWidget>("List2");
    auto *text = child<QPlainTextEdit>("Text1");
    // Entry 0 is chosen and shown at the end of the search.
    QCOMPARE(results->currentRow(), 0);
    QCOMPARE(text->toPlainText(), results->item(0)->text());
    // The selection shows the word as it stands in the verse and not as it was typed.
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Gott"));
    // Another entry: Exodus.
    results->setCurrentRow(3);
    QVERIFY(text->toPlainText().startsWith(BookCatalogue::abbreviation(1) + "1,1  "));
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Gott"));
    // Showing a result gives the text field the focus. Where the application has no active window
    // there is no focus widget at all, and the check lets that pass.
    QVERIFY(text->hasFocus() || !QApplication::focusWidget());
}

void TestFrmFind::lastVerseOfBook()
{
    tick(65, 65);
    searchFor(QStringLiteral("Gott"));
    auto *results = child<QListWidget>("List2");
    QCOMPARE(results->count(), 1);
    // No further verse follows to mark the end of this one. Comparing the full text shows that it
    // is neither cut short nor carried on too far.
    QCOMPARE(results->item(0)->text(),
             BookCatalogue::abbreviation(65) +
                 QStringLiteral("22,21  21 Die Gnade des Herrn Jesus sei mit allen. Gott"));
}

void TestFrmFind::limitStopsAt10000()
{
    // Leviticus brings 9999 matches and Numbers the 10000th, where the search stops. The label
    // then says "> 9999", as the true number is no longer known.
    tick(2, 4);
    searchFor(QStringLiteral("Amen"), 1);
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gefunden: > 9999"));
    auto *results = child<QListWidget>("List2");
    QCOMPARE(results->count(), 10000);
    // The 10000th match is Numbers' only one; Deuteronomy is not searched.
    int book = -1, chapter = 0, verse = 0;
    // Reads the place back from the data, because the entry's text would not give the book as a
    // number.
    SearchMatch::unpackItemData(results->item(9999)->data(Qt::UserRole).toInt(), &book, &chapter,
                                &verse);
    QCOMPARE(book, 3);
    // Leviticus finished, Numbers stopped inside: 1 of 3 books on the bar.
    QCOMPARE(child<CounterDisplay>("CounterDisplay")->fill(), 132 / 3);
    QCOMPARE(m_find->searchTranslation(), 1);
}

void TestFrmFind::cancelKeepsWhatWasFound()
{
    m_find->choosePreset(0);
    // With no waiting time between signals the handler gets its turn early, well before the limit
    // of 10000 would end the search by itself.
    m_find->setKeepAliveInterval(std::chrono::milliseconds(0));
    auto *results = child<QListWidget>("List2");
    auto *cancel = child<MultiButton>("Command2");
    int keepAlives = 0;
    bool enabledDuringSearch = false;
    bool startDisabled = false;
    connect(m_find, &FrmFind::keepAlive, this, [&] {
        ++keepAlives;
        // Waits for 50 results, so that there is something to keep, and for an enabled button, as
        // a disabled one would ignore the click.
        if (results->count() >= 50 && cancel->isEnabled()) {
            enabledDuringSearch = true;
            // Noted here and checked after the search, because a failed check would leave just the
            // handler and let the search run on.
            startDisabled = !child<MultiButton>("Command1")->isEnabled() &&
                            !child<QListWidget>("List1")->isEnabled() &&
                            !child<QComboBox>("Combo1")->isEnabled();
            // The button's release sets the flag.
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    searchFor(QStringLiteral("Amen"), 1);
    QVERIFY(enabledDuringSearch);
    QVERIFY(startDisabled);
    QVERIFY(keepAlives > 0);
    const int found = results->count();
    // At least 50 shows that the results stayed, and fewer than 10000 that the cancel ended the
    // search and not the limit.
    QVERIFY(found >= 50);
    QVERIFY(found < 10000);
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gefunden: %1").arg(found));
    QVERIFY(!cancel->isEnabled());
    QVERIFY(child<MultiButton>("Command1")->isEnabled());
    // The flag does not outlive the search: the next one runs to its end.
    m_find->setKeepAliveInterval(std::chrono::milliseconds(20));
    // The handler uses local variables of this test and would press the button again in the next
    // search, so it is taken off first.
    disconnect(m_find, &FrmFind::keepAlive, this, nullptr);
    // Clears the 66 ticks of the first search; Numbers alone has one match, which a leftover
    // cancel flag would lose.
    m_find->choosePreset(1);
    tick(3, 3);
    searchFor(QStringLiteral("Amen"), 1);
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gefunden: 1"));
}

void TestFrmFind::resultOpensTextViewAtVerse()
{
    tick(0, 0);
    searchFor(QStringLiteral("Gott"));
    auto *results = child<QListWidget>("List2");
    // Nothing without a chosen entry.
    results->setCurrentRow(-1);
    QTest::mouseClick(child<MultiButton>("Command3_0"), Qt::LeftButton);
    QVERIFY(!m_harness->activeTextView());
    QVERIFY(m_harness->afterShown.isEmpty());

    results->setCurrentRow(2); // Genesis 2:2
    QTest::mouseClick(child<MultiButton>("Command3_0"), Qt::LeftButton);
    QCoreApplication::processEvents();
    FrmTxt *view = m_harness->activeTextView();
    QVERIFY(view);
    QCOMPARE(view->translationSlot(), 0);
    QCOMPARE(view->bookIndex(), 0);
    QCOMPARE(view->findChild<QComboBox *>(QStringLiteral("Combo2"))->currentText(),
             QStringLiteral("2"));
    QCOMPARE(view->findChild<QComboBox *>(QStringLiteral("Combo3"))->currentText(),
             QStringLiteral("2"));
    // The search window itself is recorded in afterShown, and once: the earlier click without a
    // choice added nothing.
    QCOMPARE(m_harness->afterShown, QList<QWidget *>({m_find}));
}

void TestFrmFind::enterAndDoubleClickOpenHit_data()
{
    // Both rows expect the same outcome; they differ in how the result is opened.
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("enter") << true;
    QTest::newRow("double-click") << false;
}

void TestFrmFind::enterAndDoubleClickOpenHit()
{
    QFETCH(bool, byEnter);
    tick(0, 0);
    searchFor(QStringLiteral("Gott"));
    auto *results = child<QListWidget>("List2");
    results->setCurrentRow(2); // Genesis 2:2
    if (byEnter) {
        // The end of the search moved the focus to the verse text, so the list needs it back
        // before Enter can reach it.
        results->setFocus();
        QTest::keyClick(results, Qt::Key_Return);
    } else {
        const QRect line = results->visualItemRect(results->item(2));
        // The clicks go to the viewport, which receives an item view's mouse events; the line's
        // rectangle is given in its coordinates too.
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, line.center());
        QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, line.center());
    }
    QCoreApplication::processEvents();
    FrmTxt *view = m_harness->activeTextView();
    QVERIFY(view);
    QCOMPARE(view->findChild<QComboBox *>(QStringLiteral("Combo2"))->currentText(),
             QStringLiteral("2"));
    QCOMPARE(view->findChild<QComboBox *>(QStringLiteral("Combo3"))->currentText(),
             QStringLiteral("2"));
}

void TestFrmFind::windowGrowsWithItsLists()
{
    // The result list lies in the lower part, which has to be shown before its size means
    // anything.
    child<QCheckBox>("Check2")->setChecked(true);
    QWidget *frame = m_find->parentWidget();
    auto *results = child<QListWidget>("List2");
    auto *books = child<QListWidget>("List1");
    const int resultsHigh = results->height();
    const int booksHigh = books->height();
    frame->resize(frame->width() + 200, frame->height() + 150);
    QCoreApplication::processEvents();
    // The design height is 7875 / 15 - 30 = 495, and the content takes up the whole 150 added to
    // the frame, giving 645.
    QCOMPARE(m_find->height(), 7875 / 15 - 30 + 150);
    QVERIFY(results->height() > resultsHigh);
    QVERIFY(results->width() > 400);
    // The book list may stay as it is, since the extra height can go to the results alone, but it
    // must not shrink.
    QVERIFY(books->height() >= booksHigh);
    // Smaller than the design it does not get.
    frame->resize(100, 100);
    QCoreApplication::processEvents();
    QCOMPARE(m_find->height(), 7875 / 15 - 30);
    QCOMPARE(m_find->width(), FrmFind::ContentWidth);
}

void TestFrmFind::bookViewButton()
{
    auto *button = child<MultiButton>("Command3_1");
    QVERIFY(button->isEnabled());
    tick(1, 1);
    searchFor(QStringLiteral("redete"));
    QTest::mouseClick(button, Qt::LeftButton);
    // Exodus 1:1, twice, no heading.
    QCOMPARE(m_harness->navigator.bookViewOpenings,
             QList<Passage>({Passage::at(0, 1, 1, 1), Passage::at(0, 1, 1, 1)}));
    QCOMPARE(m_harness->afterShown, QList<QWidget *>({m_find}));
}

void TestFrmFind::searchTextLimit()
{
    auto *field = child<QComboBox>("Combo1");
    field->setFocus();
    field->setEditText(QString());
    // Real key events are needed here, as the limit is tested for typing. 99 letters leave room
    // for one more, so of "bcd" the "b" gets in and the rest is dropped.
    QTest::keyClicks(field, QStringLiteral("a").repeated(99));
    QCOMPARE(field->currentText().size(), 99);
    QTest::keyClicks(field, QStringLiteral("bcd"));
    QCOMPARE(field->currentText(), QStringLiteral("a").repeated(99) + QStringLiteral("b"));
    // Editing keys still work at the limit.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->currentText().size(), 99);
}

void TestFrmFind::lowerPartShownAndHidden()
{
    auto *check = child<QCheckBox>("Check2");
    QWidget *frame = m_find->parentWidget();
    QVERIFY(frame);
    QVERIFY(!check->isChecked());
    QVERIFY(!child<QWidget>("Frame2")->isVisible());
    const int low = frame->height();
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(child<QWidget>("Frame2")->isVisible());
    // The lower part adds (7875 - 4050) / 15 = 255 to the frame; the content goes from 240 to 495
    // and back.
    QCOMPARE(frame->height() - low, (7875 - 4050) / 15);
    QCOMPARE(m_find->height(), 7875 / 15 - 30);
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(frame->height(), low);
    QCOMPARE(m_find->height(), 4050 / 15 - 30);
    // The upper part fits what is left.
    QVERIFY(child<QWidget>("Frame1")->minimumSizeHint().height() +
                child<QWidget>("Infoliste")->minimumSizeHint().height() <=
            m_find->height());
}

void TestFrmFind::longBookNamesFit_data()
{
    QTest::addColumn<QString>("searchText");

    QTest::newRow("no-history") << QString();
    QTest::newRow("short-search-text") << QStringLiteral("Licht");
    // 30 letters three times make 90, a long text that still keeps below the limit of 100 in the
    // search field.
    QTest::newRow("long-search-text")
        << QStringLiteral("und Gott sprach es werde Licht").repeated(3);
}

void TestFrmFind::longBookNamesFit()
{
    QFETCH(QString, searchText);
    // The history fills Combo1 when the window opens.
    m_harness.reset();
    m_state->rememberSearch(searchText);
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    m_find = open();
    m_find->layout()->activate();

    auto *list = child<QListWidget>("List1");
    QVERIFY(list->isVisible());
    // The width of the widest book name. It is compared with the viewport, which leaves out frame
    // and scroll bar and so is the room the names really have.
    const int needed = list->sizeHintForColumn(0);
    QVERIFY2(needed <= list->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(list->viewport()->width())));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // The window keeps its width; the search text scrolls in its field.
    QCOMPARE(m_find->width(), FrmFind::ContentWidth);
}

void TestFrmFind::translationTitlesShownWhole()
{
    auto *translations = child<QComboBox>("Combo3");
    QVERIFY(translations->count() >= 2);
    int widest = 0;
    for (int i = 0; i < translations->count(); ++i) {
        QCOMPARE(translations->itemData(i, Qt::ToolTipRole).toString(), translations->itemText(i));
        // Measured with the font of the drop-down itself, which may differ from the selector's.
        widest = std::max(widest, translations->view()->fontMetrics().horizontalAdvance(
                                      translations->itemText(i)));
    }
    // The drop-down shows each title whole, however narrow the selector is.
    QVERIFY(translations->view()->minimumWidth() > widest);
    QCOMPARE(translations->toolTip(), translations->currentText());
    // The selector can be too narrow for a title, so its tool tip has to follow the choice.
    translations->setCurrentIndex(1);
    QCOMPARE(translations->toolTip(), translations->itemText(1));
}

void TestFrmFind::oneInstance()
{
    QCOMPARE(open(), m_find);
    // Asking for a minimised window must bring back the same one, not leave it minimised or open a
    // second.
    m_find->parentWidget()->showMinimized();
    QCOMPARE(open(), m_find);
    QVERIFY(!m_find->parentWidget()->isMinimized());
    QCOMPARE(m_harness->area->subWindowList().size(), 1);
}

void TestFrmFind::closeDuringSearch()
{
    m_find->choosePreset(0);
    m_find->setKeepAliveInterval(std::chrono::milliseconds(0));
    // Turns null when the frame is deleted, which the checks after the search rely on; a plain
    // pointer could not tell.
    QPointer<QWidget> frame = m_find->parentWidget();
    bool closed = false;
    connect(m_find, &FrmFind::keepAlive, this, [&] {
        // The flag is tested first, so later signals neither close the frame again nor look up a
        // child of a closed window.
        if (!closed && child<QListWidget>("List2")->count() > 10) {
            closed = true;
            // Closes the window while its own search is still on the call stack, so the search
            // must be able to return before the objects go.
            frame->close();
        }
    });
    searchFor(QStringLiteral("Amen"), 1);
    QVERIFY(closed);
    // Carries out deletions queued with deleteLater(), which would otherwise wait for an event
    // loop to come round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frame);
    QVERIFY(m_harness->area->subWindowList().isEmpty());
}

void TestFrmFind::buttonsAndHandCursor()
{
    for (const char *name : {"Command1", "Command2", "Command3_0", "Command3_1"})
        QCOMPARE(child<MultiButton>(name)->buttonType(), int(MultiButton::Flat));
    QCOMPARE(child<MultiButton>("Command1")->picturePosition(), 1);
    QVERIFY(!child<MultiButton>("Command1")->pictureNormal().isNull());
    const QString faults = handCursorFaults(m_find, {QStringLiteral("List2")});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // Asked for separately, since the list's name is handed to the helper above as a case of its
    // own.
    QVERIFY(HandCursor::isShownBy(child<QListWidget>("List2")));
}

QTEST_MAIN(TestFrmFind)
#include "tst_frmfind.moc"
