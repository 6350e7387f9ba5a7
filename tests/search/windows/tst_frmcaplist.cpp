/*
 * Runs the heading list window through its own widgets, found by object name, and checks what it
 * lists, says, plays and opens. Translations are written once to a temporary folder, while state,
 * message sink and harness are built anew for each test. A choice in Combo1 fills List1, whose
 * item data name the heading; a search fills List2, whose item data are rows of List1. The open
 * buttons turn the chosen entry into a passage, which the tests read back from the text view or
 * from the recording navigator.
 */
#include "searchwindowfixture.h"

#include "frmcaplist.h"
#include "searchscopes.h"

#include "bookcatalogue.h"
#include "handcursorcheck.h"
#include "multibutton.h"
#include "recordingsink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace SearchWindowFixture;

// The heading list driven as the user drives it.
class TestFrmCapList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void load();
    void singleBook();
    void groupAllSortedWithSuffixAndCount();
    void groupRevelationOnly();
    void groupLetters();
    void translationChangeListsAgain();
    void openWithoutChoiceAsks();
    void openGroupEntryOfGenesis();
    void openSingleBookEntry();
    void bookViewButtons();
    void findByBeginning();
    void searchInList();
    void searchPartShownAndHidden();
    void headingRowsKeptWithSearchPart();
    void longHeadingsScrollSideways();
    void quickMenu();
    void oneInstance();

private:
    // The name and the type must both fit, otherwise findChild() returns null. The tests use the
    // result unchecked, so a widget renamed in the window must be renamed here too.
    template <typename T> T *child(const char *name) const
    {
        return m_list->findChild<T *>(QString::fromLatin1(name));
    }
    QStringList entries() const;
    QStringList sorted(QStringList texts) const;

    // Lives as long as the test object, so the files written by initTestCase() serve all tests;
    // the folder is removed with it.
    QTemporaryDir m_dir;
    TranslationTable m_table;
    // State, sink and harness are declared in the order they are built. The harness works on
    // *m_state and m_table by reference or copy, so both come before it.
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<Harness> m_harness;
    // Not owned here: the harness's windows hand it out in init(), and it is invalid once the
    // harness is gone.
    FrmCapList *m_list = nullptr;
};

// Qt Test calls this once before the tests. If a check fails here, the test functions are not run,
// since they would have no translations to list.
void TestFrmCapList::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

void TestFrmCapList::init()
{
    m_state = std::make_unique<PersistedState>();
    // The sink stands before the window opens, so load() can check that opening sends no message.
    m_sink = std::make_unique<RecordingSink>();
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    m_list = m_harness->windows->showHeadingList();
    // Lets the pending show and layout events run, because several tests read sizes and visibility
    // straight away.
    QCoreApplication::processEvents();
}

void TestFrmCapList::cleanup()
{
    // The harness goes first, as its windows were built on the state. That leaves m_list pointing
    // at nothing valid, hence the null right after it.
    m_harness.reset();
    m_list = nullptr;
    m_sink.reset();
    m_state.reset();
}

// Gives the rows in the order shown, so comparing with a fixed list checks the sorting along with
// the texts.
QStringList TestFrmCapList::entries() const
{
    QStringList texts;
    auto *list = child<QListWidget>("List1");
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Sorts a copy by the rule object of the window's module. A list that is already in order comes
// back unchanged, so comparing it with its sorted self proves the order; the stable sort keeps
// equal headings where they were.
QStringList TestFrmCapList::sorted(QStringList texts) const
{
    std::stable_sort(texts.begin(), texts.end(), HeadingListRules::lessThan);
    return texts;
}

void TestFrmCapList::load()
{
    QCOMPARE(m_list->windowTitle(), QStringLiteral("Überschriften-Liste"));
    auto *scope = child<QComboBox>("Combo1");
    // 66 books take entries 0 to 65 and nine groups take 66 to 74, which makes 75. Nothing is
    // chosen at first (-1), and so List1 is empty below.
    QCOMPARE(scope->count(), 75);
    QCOMPARE(scope->currentIndex(), -1);
    QCOMPARE(scope->itemText(0), BookCatalogue::shortName(0));
    // A book entry carries the file's book number as its data, which need not equal its row.
    QCOMPARE(scope->itemData(65).toInt(), BookCatalogue::fileBookNumber(65));
    QCOMPARE(scope->itemText(66), QStringLiteral("Alles"));
    QCOMPARE(scope->itemText(74), QStringLiteral("Prophetisches Buch NT"));
    QCOMPARE(scope->toolTip(), QStringLiteral("Auswahl Buch"));
    auto *translation = child<QComboBox>("Combo2");
    QCOMPARE(translation->currentText(), QStringLiteral("Suchbibel"));
    QCOMPARE(child<QListWidget>("List1")->count(), 0);
    QCOMPARE(child<MultiButton>("Quickmenu1")->toolTip(),
             QStringLiteral("Quickmenu (Auswahl Buch)"));
    QCOMPARE(child<QLineEdit>("Text1")->toolTip(), QStringLiteral("Finden"));
    QCOMPARE(child<QLineEdit>("Text2")->toolTip(), QStringLiteral("Suchen in Liste"));
    QCOMPARE(child<MultiButton>("Command2")->toolTip(), QStringLiteral("suchen"));
    QCOMPARE(child<QCheckBox>("Check1")->text(), QStringLiteral("Suche anzeigen"));
    QVERIFY(child<QListWidget>("List2")->font().underline());
    // The hand on the table's controls and on the links of the matches.
    const QString faults = handCursorFaults(m_list, {QStringLiteral("List2")});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY(HandCursor::isShownBy(child<QListWidget>("List2")));
    QVERIFY(m_harness->sounds.isEmpty());
    QVERIFY(m_sink->messages.isEmpty());
}

void TestFrmCapList::singleBook()
{
    // Setting the index is enough to fill the list; no button is needed. By character code "Ä"
    // would come after "D", so the expected order also shows that umlauts are sorted by a rule of
    // their own.
    child<QComboBox>("Combo1")->setCurrentIndex(0);
    QCOMPARE(entries(),
             QStringList({QStringLiteral("Ägypten und Abram"), QStringLiteral("Der Garten (Eden)"),
                          QStringLiteral("Die Schöpfung")}));
    auto *list = child<QListWidget>("List1");
    // Item data: the heading's index in the book's table.
    QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), 2);
    QCOMPARE(list->item(1)->data(Qt::UserRole).toInt(), 1);
    QCOMPARE(list->item(2)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(m_list->windowTitle(), QStringLiteral("Überschriften-Liste [Einträge: 3]"));
    // Compared before the next choice, so the record holds the one sound of the first listing.
    QCOMPARE(m_harness->sounds, QList<int>({631}));
    // A book without headings lists nothing and says nothing.
    child<QComboBox>("Combo1")->setCurrentIndex(3);
    QCOMPARE(list->count(), 0);
    QCOMPARE(m_list->windowTitle(), QStringLiteral("Überschriften-Liste [Einträge: 0]"));
    QVERIFY(m_sink->messages.isEmpty());
}

void TestFrmCapList::groupAllSortedWithSuffixAndCount()
{
    child<QComboBox>("Combo1")->setCurrentIndex(66);
    const QString gen = BookCatalogue::shortName(0);
    // The book's short name in brackets tells apart headings from different books. "ermahnung"
    // stands between "Die" and "Gruß", so small and capital letters are sorted together.
    const QString expected[] = {
        QStringLiteral("Ägypten und Abram [%1]").arg(gen),
        QStringLiteral("Ausblick [%1]").arg(BookCatalogue::shortName(65)),
        QStringLiteral("Auszug [%1]").arg(BookCatalogue::shortName(1)),
        QStringLiteral("Babylon [%1]").arg(BookCatalogue::shortName(65)),
        QStringLiteral("Das Evangelium [%1]").arg(BookCatalogue::shortName(44)),
        QStringLiteral("Der Garten (Eden) [%1]").arg(gen),
        QStringLiteral("Die Schöpfung [%1]").arg(gen),
        QStringLiteral("ermahnung [%1]").arg(BookCatalogue::shortName(64)),
        QStringLiteral("Gruß [%1]").arg(BookCatalogue::shortName(44)),
        QStringLiteral("Zeugen [%1]").arg(BookCatalogue::shortName(65)),
    };
    const QStringList texts = entries();
    QCOMPARE(texts, QStringList(std::begin(expected), std::end(expected)));
    // Checks the window's order against the rule itself, besides the fixed list above.
    QCOMPARE(texts, sorted(texts));
    // The caption counts the headings of all books together.
    QCOMPARE(m_list->windowTitle(), QStringLiteral("Überschriften-Liste [Einträge: 10]"));
    auto *list = child<QListWidget>("List1");
    // In a group the data hold book * 1000 + heading: 65002 is book 65, heading 2. Heading numbers
    // must stay below 1000 or they would run into the book part. Book 0 adds nothing, so "Die
    // Schöpfung" has plain 0.
    QCOMPARE(list->item(1)->data(Qt::UserRole).toInt(), 65 * 1000 + 2); // Ausblick
    QCOMPARE(list->item(6)->data(Qt::UserRole).toInt(), 0);             // Die Schöpfung
    // Listing a group plays no sound, unlike the single book in singleBook().
    QVERIFY(m_harness->sounds.isEmpty());
}

void TestFrmCapList::groupRevelationOnly()
{
    // The last group holds one book, yet its entries keep the suffix: it depends on the kind of
    // scope and not on the number of books.
    child<QComboBox>("Combo1")->setCurrentIndex(74);
    const QString suffix =
        QStringLiteral(" [") + BookCatalogue::shortName(65) + QStringLiteral("]");
    QCOMPARE(entries(),
             QStringList({QStringLiteral("Ausblick") + suffix, QStringLiteral("Babylon") + suffix,
                          QStringLiteral("Zeugen") + suffix}));
}

void TestFrmCapList::groupLetters()
{
    child<QComboBox>("Combo1")->setCurrentIndex(73); // Briefe: Romans and Jude
    // The count is checked first, since the loop below would pass on an empty list. Book 44 gives
    // two headings and book 64 gives one.
    QCOMPARE(entries().size(), 3);
    for (const QString &text : entries()) {
        QVERIFY(text.endsWith(QStringLiteral("[") + BookCatalogue::shortName(44) + "]") ||
                text.endsWith(QStringLiteral("[") + BookCatalogue::shortName(64) + "]"));
    }
}

void TestFrmCapList::translationChangeListsAgain()
{
    child<QComboBox>("Combo1")->setCurrentIndex(0);
    // An empty search text takes over all entries, which puts three lines in List2 for the
    // translation change to remove.
    m_list->searchInList(QString());
    QCOMPARE(child<QListWidget>("List2")->count(), 3);
    // Drops the sound of the first listing, so the comparison below sees what the change of
    // translation plays.
    m_harness->sounds.clear();
    // Grenzbibel has no Genesis: the reader says so, the list is empty.
    child<QComboBox>("Combo2")->setCurrentIndex(1);
    QCOMPARE(child<QListWidget>("List1")->count(), 0);
    QCOMPARE(child<QListWidget>("List2")->count(), 0);
    QCOMPARE(m_sink->texts(), QStringList({QStringLiteral("Keine Daten !")}));
    QCOMPARE(m_harness->sounds, QList<int>({631, 630}));
    // Combo1 was not touched meanwhile. Going back lists Genesis again, so the scope chosen
    // outlives a translation that lacks the book.
    child<QComboBox>("Combo2")->setCurrentIndex(0);
    QCOMPARE(child<QListWidget>("List1")->count(), 3);
}

void TestFrmCapList::openWithoutChoiceAsks()
{
    // Both open buttons must refuse in the same way. The sink is emptied on each round, so one
    // message means one per click.
    for (const char *name : {"Command3_0", "Command3_2"}) {
        m_sink->clear();
        QTest::mouseClick(child<MultiButton>(name), Qt::LeftButton);
        QCOMPARE(m_sink->messages.size(), 1);
        QCOMPARE(m_sink->messages[0].text,
                 QStringLiteral("Bitte markieren Sie vorher einen Eintrag in der Liste !"));
        QCOMPARE(m_sink->messages[0].icon, MessageSink::Icon::Information);
    }
    // A list without a chosen entry asks too.
    child<QComboBox>("Combo1")->setCurrentIndex(0);
    // Takes away the current row while the list stays filled: having entries must not count as
    // having chosen one.
    child<QListWidget>("List1")->setCurrentRow(-1);
    m_sink->clear();
    QTest::mouseClick(child<MultiButton>("Command3_0"), Qt::LeftButton);
    QCOMPARE(m_sink->messages.size(), 1);
    // The message replaces the opening: no text view appears and no window is recorded in
    // afterShown.
    QVERIFY(!m_harness->activeTextView());
    QVERIFY(m_harness->afterShown.isEmpty());
}

void TestFrmCapList::openGroupEntryOfGenesis()
{
    child<QComboBox>("Combo1")->setCurrentIndex(66);
    auto *list = child<QListWidget>("List1");
    // "Der Garten (Eden)" is Genesis' heading 1: item data 1, book 0.
    list->setCurrentRow(5);
    QCOMPARE(list->item(5)->data(Qt::UserRole).toInt(), 1);
    QTest::mouseClick(child<MultiButton>("Command3_0"), Qt::LeftButton);
    QCoreApplication::processEvents();
    FrmTxt *view = m_harness->activeTextView();
    // Stops the test when no view was opened, before the pointer is used below.
    QVERIFY(view);
    QCOMPARE(view->bookIndex(), 0);
    // The text view's heading selector follows the table order: heading 1 is its entry 1, although
    // the sorted list has it in row 5.
    auto *headings = view->findChild<QComboBox *>(QStringLiteral("Combo4"));
    QCOMPARE(headings->currentIndex(), 1);
    QCOMPARE(headings->currentText(), QStringLiteral("Der Garten (Eden)"));
    QCOMPARE(m_harness->afterShown, QList<QWidget *>({m_list}));
}

void TestFrmCapList::openSingleBookEntry()
{
    child<QComboBox>("Combo1")->setCurrentIndex(65);
    auto *list = child<QListWidget>("List1");
    // The data are 1 here as well, but with a single book the book comes from Combo1. Read by the
    // group rule, this entry would open Genesis instead of book 65.
    list->setCurrentRow(1); // Babylon, heading 1 of Revelation
    // Without a group there is no suffix, so the tool tip is the bare heading.
    QCOMPARE(list->toolTip(), QStringLiteral("Babylon"));
    // From the search part's button.
    QTest::mouseClick(child<MultiButton>("Command3_2"), Qt::LeftButton);
    QCoreApplication::processEvents();
    FrmTxt *view = m_harness->activeTextView();
    QVERIFY(view);
    QCOMPARE(view->bookIndex(), 65);
    QCOMPARE(view->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentText(),
             QStringLiteral("Babylon"));
}

void TestFrmCapList::bookViewButtons()
{
    QVERIFY(child<MultiButton>("Command3_1")->isEnabled());
    QVERIFY(child<MultiButton>("Command3_3")->isEnabled());
    child<QComboBox>("Combo1")->setCurrentIndex(73);
    // The three letters' headings sort as "Das Evangelium", "ermahnung", "Gruß". Row 2 has data 44
    // * 1000 + 1 = 44001, which gives book 44, heading 1 in the expected passage.
    child<QListWidget>("List1")->setCurrentRow(2); // Gruß [Röm]
    QTest::mouseClick(child<MultiButton>("Command3_1"), Qt::LeftButton);
    QTest::mouseClick(child<MultiButton>("Command3_3"), Qt::LeftButton);
    // One opening per button, both with the same passage: the upper and the lower button share one
    // choice.
    QCOMPARE(m_harness->navigator.bookViewOpenings,
             QList<Passage>({Passage::atHeading(0, 44, 1), Passage::atHeading(0, 44, 1)}));
}

void TestFrmCapList::findByBeginning()
{
    child<QComboBox>("Combo1")->setCurrentIndex(66);
    auto *list = child<QListWidget>("List1");
    auto *find = child<QLineEdit>("Text1");
    find->setFocus();
    // Typed small, found with a capital: the beginning is compared without regard to case. Cutting
    // the entry to seven letters leaves out the book suffix.
    QTest::keyClicks(find, QStringLiteral("ba"));
    QCOMPARE(list->currentItem()->text().left(7), QStringLiteral("Babylon"));
    // Both letters have to go first, since the field keeps its text and "aus" would otherwise be
    // added to "ba".
    QTest::keyClick(find, Qt::Key_Backspace);
    QTest::keyClick(find, Qt::Key_Backspace);
    QTest::keyClicks(find, QStringLiteral("aus"));
    QCOMPARE(list->currentItem()->text().left(8), QStringLiteral("Ausblick"));
    // The field now holds "ausZ". "aus" fitted two headings and chose the first; the further
    // letter moves the choice on to "Auszug".
    QTest::keyClicks(find, QStringLiteral("Z"));
    QCOMPARE(list->currentItem()->text().left(6), QStringLiteral("Auszug"));
    // A beginning no heading has leaves the choice.
    QTest::keyClicks(find, QStringLiteral("qq"));
    QCOMPARE(list->currentItem()->text().left(6), QStringLiteral("Auszug"));
    QCOMPARE(list->toolTip(), list->currentItem()->text());
}

void TestFrmCapList::searchInList()
{
    child<QComboBox>("Combo1")->setCurrentIndex(66);
    auto *list = child<QListWidget>("List1");
    auto *results = child<QListWidget>("List2");
    m_list->setSearchShown(true);
    // Empty: every entry.
    QTest::mouseClick(child<MultiButton>("Command2"), Qt::LeftButton);
    // Searching for nothing is no error and leads to the full list.
    QCOMPARE(results->count(), list->count());
    // Enter in the field; the first result is chosen and chooses its entry.
    auto *field = child<QLineEdit>("Text2");
    // Written in capitals against headings in small letters, so any find shows that case is
    // ignored.
    field->setText(QStringLiteral("EN"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QStringList found;
    for (int i = 0; i < results->count(); ++i) {
        found.append(results->item(i)->text());
        // A result's data are its row in List1, and the text found there must be the same. The
        // link holds as long as List1 is not filled again.
        QCOMPARE(list->item(results->item(i)->data(Qt::UserRole).toInt())->text(), found.last());
    }
    QCOMPARE(found.size(), 5); // Ägypten, Garten, Evangelium, Zeugen, ermahnung
    QCOMPARE(found, sorted(found));
    QCOMPARE(results->currentRow(), 0);
    QCOMPARE(list->currentItem()->text(), found[0]);
    // Moving through the results moves the choice in List1 along, and the open buttons work from
    // that choice.
    results->setCurrentRow(3);
    QCOMPARE(list->currentItem()->text(), found[3]);
    // A new scope clears the results.
    child<QComboBox>("Combo1")->setCurrentIndex(0);
    QCOMPARE(results->count(), 0);
}

void TestFrmCapList::searchPartShownAndHidden()
{
    QWidget *frame = m_list->parentWidget();
    auto *check = child<QCheckBox>("Check1");
    QVERIFY(!check->isChecked());
    QVERIFY(!child<QWidget>("Frame2")->isVisible());
    // Design heights are divided by 15, less 30: 5625 / 15 - 30 = 345 without the search part and
    // 7605 / 15 - 30 = 477 with it.
    QCOMPARE(m_list->height(), 5625 / 15 - 30);
    const int low = frame->height();
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(child<QWidget>("Frame2")->isVisible());
    QCOMPARE(m_list->height(), 7605 / 15 - 30);
    // The surrounding frame must grow by exactly the content's difference, 1980 / 15 = 132, and
    // return to its old height afterwards.
    QCOMPARE(frame->height() - low, (7605 - 5625) / 15);
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(frame->height(), low);
    // The upper part must fit the low window, or its own minimum would keep the window from
    // shrinking back.
    QVERIFY(child<QWidget>("Frame1")->minimumSizeHint().height() <= m_list->height());
}

void TestFrmCapList::headingRowsKeptWithSearchPart()
{
    auto *list = child<QListWidget>("List1");
    child<QComboBox>("Combo1")->setCurrentIndex(66); // "Alles"
    // Without rows sizeHintForRow() returns -1, and the check for five visible rows would pass
    // without meaning anything.
    QVERIFY(list->count() > 0);
    // Carries out a pending layout now, so that the height read next is the final one.
    m_list->layout()->activate();
    const int rows = list->viewport()->height();
    QVERIFY(rows >= 5 * list->sizeHintForRow(0));

    QTest::mouseClick(child<QCheckBox>("Check1"), Qt::LeftButton);
    m_list->layout()->activate();
    // The window grows by the search part: the heading list keeps every row it had.
    QCOMPARE(list->viewport()->height(), rows);
    QTest::mouseClick(child<QCheckBox>("Check1"), Qt::LeftButton);
    m_list->layout()->activate();
    QCOMPARE(list->viewport()->height(), rows);
}

void TestFrmCapList::longHeadingsScrollSideways()
{
    auto *list = child<QListWidget>("List1");
    child<QComboBox>("Combo1")->setCurrentIndex(0);
    QVERIFY(list->count() > 0);
    // A heading wider than the list, between short ones.
    QVERIFY(list->count() >= 2);
    // Put straight into the widget and not listed by the window, so the test needs no such heading
    // in its translation files.
    list->insertItem(1,
                     QStringLiteral("Die Erschaffung von Himmel und Erde und alles was darin ist, "
                                    "und der siebente Tag, an dem Gott ruhte"));
    QCoreApplication::processEvents();
    // Makes sure the text really is too wide for the list; otherwise the scroll bar checks below
    // would say nothing about long headings.
    QVERIFY(list->fontMetrics().horizontalAdvance(list->item(1)->text()) >
            list->viewport()->width());
    QVERIFY(list->horizontalScrollBar()->isVisible());
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
}

void TestFrmCapList::quickMenu()
{
    auto *button = child<MultiButton>("Quickmenu1");
    QVERIFY(button->isEnabled());
    RecordingNavigator &navigator = m_harness->navigator;
    // The recording navigator answers with this entry in place of a user's pick from the menu.
    navigator.bookChoice = 74;
    QTest::mouseClick(button, Qt::LeftButton);
    // Over the scope selector; none chosen: 0; the heading list colours 66 entries.
    QCOMPARE(navigator.quickMenus.size(), 1);
    QCOMPARE(navigator.quickMenus[0].selector, child<QComboBox>("Combo1"));
    // Combo1 stands at -1 at this point, and the menu is given 0 in its place. The second click,
    // after the choice of 74, passes 74 on.
    QCOMPARE(navigator.quickMenus[0].currentEntry, 0);
    QCOMPARE(navigator.quickMenus[0].colourLimit, 66);
    QCOMPARE(child<QComboBox>("Combo1")->currentIndex(), 74);
    QCOMPARE(child<QListWidget>("List1")->count(), 3);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(navigator.quickMenus.last().currentEntry, 74);
}

void TestFrmCapList::oneInstance()
{
    child<QComboBox>("Combo1")->setCurrentIndex(0);
    // A second call returns the open window with its scope and entries kept, instead of filling a
    // new one.
    QCOMPARE(m_harness->windows->showHeadingList(), m_list);
    QCOMPARE(child<QListWidget>("List1")->count(), 3);
    QCOMPARE(m_harness->area->subWindowList().size(), 1);
}

// The moc file is included below because the Q_OBJECT class stands in this source file and not in
// a header.
QTEST_MAIN(TestFrmCapList)
#include "tst_frmcaplist.moc"
