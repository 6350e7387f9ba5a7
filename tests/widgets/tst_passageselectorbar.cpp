/*
 * Runs the passage selector bar inside its real windows, once in the text view and once in the
 * book view for the tests fed by bothWindows(). A data row names the window, open() builds it at
 * the first passage and returns its bar, and the test then chooses entries, clicks buttons or
 * types. Results are read from bar->selection() and from the combo boxes, which must agree, and
 * from the calls the recording navigator noted. The windows are built on the state, table and
 * guard this class holds, so cleanup() takes them down before init() replaces the state.
 */
#include "viewfixture.h"

#include "frmbook.h"
#include "multibutton.h"
#include "passageselectorbar.h"
#include "selectorsyncguard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The expected column of translationChangeKeepsPassage holds Passage values, which QTest stores
// and fetches through their metatype.
Q_DECLARE_METATYPE(Passage)

// The selector bar as the two reading windows use it: each row runs in the text view and in
// the book view, driven through the bar the window carries.
class TestPassageSelectorBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests, so the table it fills is shared by every row and a test must
    // leave it unchanged.
    void initTestCase()
    {
        // A failure in initTestCase keeps Qt Test from running the test functions, so none of them
        // meets an empty table.
        QVERIFY(m_dir.isValid());
        QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
    }

    // Called before each data row, not just each function, so no row inherits persisted state or
    // messages. The guard, position and navigator of the book view are plain members and do live
    // on from row to row.
    void init()
    {
        m_state = std::make_unique<PersistedState>();
        m_sink = std::make_unique<RecordingSink>();
    }

    // Also runs after a failed row. A row opens one window at most, so at least one of the first
    // two pointers is empty, and resetting it does nothing. Both windows go before the sink.
    void cleanup()
    {
        m_book.reset();
        m_harness.reset();
        m_sink.reset();
    }

    void objectNames_data() { bothWindows(); }
    void objectNames()
    {
        QFETCH(QString, window);
        PassageSelectorBar *bar = open(window);
        const QWidget *frame = bar->window();
        // Pairs each object name with the control it must belong to. The two buttons come from the
        // bar's accessors, so their names are checked independently of a lookup by name.
        const std::pair<const char *, QWidget *> named[] = {
            {"Combo6", bar->findChild<QComboBox *>(QStringLiteral("Combo6"))},
            {"Combo1", bar->findChild<QComboBox *>(QStringLiteral("Combo1"))},
            {"Quickmenu1", bar->bookQuickMenu()},
            {"Combo2", bar->findChild<QComboBox *>(QStringLiteral("Combo2"))},
            {"Combo3", bar->findChild<QComboBox *>(QStringLiteral("Combo3"))},
            {"Combo4", bar->findChild<QComboBox *>(QStringLiteral("Combo4"))},
            {"Quickmenu2", bar->headingQuickMenu()}};
        // The search starts at the top-level window, not at the bar: a second widget of the same
        // name anywhere in it makes the count 2 and fails the row.
        for (const auto &[name, control] : named) {
            const auto found = frame->findChildren<QWidget *>(QString::fromLatin1(name));
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first(), control);
        }
    }

    void chosenBookResetsChapterAndVerse_data() { bothWindows(); }
    void chosenBookResetsChapterAndVerse()
    {
        QFETCH(QString, window);
        PassageSelectorBar *bar = open(window);
        // List entries count from 0, chapters and verses from 1: entries 4 and 9 are chapter 5,
        // verse 10.
        bar->chooseChapter(4);
        bar->chooseVerse(9);
        QCOMPARE(bar->selection().passage(), Passage::at(0, 0, 5, 10));

        bar->chooseBook(1);
        // Exodus opens at its first chapter and verse; its lists are its own.
        QCOMPARE(bar->selection().passage(), Passage::at(0, 1, 1, 1));
        // Combo2 holds the chapters and Combo3 the verses. Both must have been refilled for the
        // new book, not merely set back to their first entry.
        QCOMPARE(bar->findChild<QComboBox *>(QStringLiteral("Combo2"))->count(), 2);
        QCOMPARE(bar->selection().chapterCount(), 2);
        QCOMPARE(bar->findChild<QComboBox *>(QStringLiteral("Combo3"))->count(), 2);
        QCOMPARE(bar->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex(), 1);
    }

    // Six rows, three cases in two windows. The entries are list positions from 0, the expected
    // passage counts from 1 in translation 1: entry 4 is verse 5, and as chapter 1 ends at verse 3
    // there, verse 3 is expected.
    void translationChangeKeepsPassage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("chapterEntry");
        QTest::addColumn<int>("verseEntry");
        QTest::addColumn<Passage>("expected");

        for (const char *window : {"text-view", "book-view"}) {
            const QString w = QString::fromLatin1(window);
            QTest::addRow("%s-in-both", window) << w << 1 << 1 << Passage::at(1, 0, 2, 2);
            QTest::addRow("%s-verse-beyond-new-chapter", window)
                << w << 0 << 4 << Passage::at(1, 0, 1, 3);
            // Chapter 8 of eight: the new translation has two, the last one stays.
            QTest::addRow("%s-chapter-beyond-new-list", window)
                << w << 7 << 0 << Passage::at(1, 0, 2, 1);
        }
    }
    void translationChangeKeepsPassage()
    {
        QFETCH(QString, window);
        QFETCH(int, chapterEntry);
        QFETCH(int, verseEntry);
        QFETCH(Passage, expected);
        PassageSelectorBar *bar = open(window);
        bar->chooseChapter(chapterEntry);
        bar->chooseVerse(verseEntry);
        // The entry is looked up by the translation slot stored as its data, so the test does not
        // depend on the order of the list.
        bar->chooseTranslation(bar->findChild<QComboBox *>(QStringLiteral("Combo6"))->findData(1));
        QCOMPARE(bar->selection().passage(), expected);
        QCOMPARE(bar->findChild<QComboBox *>(QStringLiteral("Combo2"))->count(), 2);
        // The lists must show what the selection says, otherwise the reader would see another
        // passage than the one loaded.
        QCOMPARE(bar->findChild<QComboBox *>(QStringLiteral("Combo2"))->currentIndex(),
                 expected.chapterEntry());
        QCOMPARE(bar->findChild<QComboBox *>(QStringLiteral("Combo3"))->currentIndex(),
                 expected.verseEntry());

        // And back: the passage exists in the first translation as it stands.
        bar->chooseTranslation(bar->findChild<QComboBox *>(QStringLiteral("Combo6"))->findData(0));
        // The way back starts from the shortened passage, not from the first choice: the row that
        // began at verse 5 and was cut to 3 returns to verse 3.
        QCOMPARE(bar->selection().passage(), Passage::at(0, 0, expected.chapter, expected.verse));
    }

    // One heading leads to a different verse in each window, so the rows carry the verse instead
    // of using bothWindows().
    void headingSelection_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("verse");
        // The text view names the verse the heading stands in, the book view the verse its
        // page goes on with.
        QTest::newRow("text-view") << QStringLiteral("text-view") << 3;
        QTest::newRow("book-view") << QStringLiteral("book-view") << 4;
    }
    void headingSelection()
    {
        QFETCH(QString, window);
        QFETCH(int, verse);
        PassageSelectorBar *bar = open(window);
        // "Öl und Wasser" stands in chapter 1 between verses 3 and 4.
        bar->chooseHeading(1);
        QCOMPARE(bar->selection().headingEntry(), 1);
        QCOMPARE(bar->selection().passage(), Passage::at(0, 0, 1, verse));
        QCOMPARE(bar->findChild<QComboBox *>(QStringLiteral("Combo4"))->toolTip(),
                 QStringLiteral("Ausgewähltes Tema : Öl und Wasser"));

        // A chosen verse brings the heading above it along, without navigating again.
        bar->chooseChapter(2);
        // Chapter entry 2 with verse entry 0 is 3:1, which moves the heading from entry 1 to entry
        // 2.
        bar->chooseVerse(0);
        QCOMPARE(bar->selection().headingEntry(), 2);
        QCOMPARE(bar->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentText(),
                 QStringLiteral("Die lange Reise"));
        // The guard must be released once the selectors are in step again.
        QVERIFY(!guardOf(window).isSet());

        // An entry beyond the list is not chosen.
        bar->chooseHeading(3);
        // Headings count from 0 too, so entry 3 is one past the end and entry 2 stays chosen.
        QCOMPARE(bar->selection().headingEntry(), 2);
    }

    void quickMenuButtons_data() { bothWindows(); }
    void quickMenuButtons()
    {
        QFETCH(QString, window);
        PassageSelectorBar *bar = open(window);
        RecordingNavigator &navigator = navigatorOf(window);
        // The book view's navigator outlives the row, so its log is emptied before calls are
        // counted.
        navigator.quickMenus.clear();

        // The recording navigator answers with this entry in place of a reader's choice; -1 stands
        // for a menu closed without one.
        navigator.bookChoice = 1;
        bar->bookQuickMenu()->click();
        QCOMPARE(navigator.quickMenus.size(), 1);
        // Each button must hand over its own combo box. The current entry is still 0, Genesis,
        // because the menu is asked before the choice takes effect.
        QCOMPARE(navigator.quickMenus.last().selector,
                 bar->findChild<QComboBox *>(QStringLiteral("Combo1")));
        QCOMPARE(navigator.quickMenus.last().currentEntry, 0);
        QCOMPARE(navigator.quickMenus.last().colourLimit, Navigator::AllBooksColoured);
        QCOMPARE(bar->selection().passage(), Passage::at(0, 1, 1, 1));

        navigator.headingChoice = 0;
        bar->headingQuickMenu()->click();
        QCOMPARE(navigator.quickMenus.last().selector,
                 bar->findChild<QComboBox *>(QStringLiteral("Combo4")));
        // The heading menu must be asked for Exodus, the book chosen a moment ago, not for the one
        // the window was opened with.
        QCOMPARE(navigator.quickMenus.last().book, Passage::at(0, 1));
        // "Die Söhne", Exodus 1 between verses 1 and 2.
        QCOMPARE(bar->selection().headingEntry(), 0);
        QCOMPARE(bar->selection().chapterEntry(), 0);
        // Taken from the bar rather than written out, because the two windows settle on different
        // verses for the same heading.
        const Passage chosen = bar->selection().passage();

        // Closed without a choice: everything stays.
        navigator.bookChoice = -1;
        navigator.headingChoice = -1;
        bar->bookQuickMenu()->click();
        bar->headingQuickMenu()->click();
        // Two calls from before and two now: the menus were opened again, although nothing was
        // chosen.
        QCOMPARE(navigator.quickMenus.size(), 4);
        QCOMPARE(bar->selection().passage(), chosen);
        QCOMPARE(bar->selection().headingEntry(), 0);
    }

    // The result is the book's position in canonical order from 0, or -1 when no name fits. Where
    // several fit the first wins, so "Jo" gives 5 and it takes "Joh" to reach 42.
    void typingPicksBookByStartOfName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("book");
        QTest::newRow("abbreviation-start") << "Joh" << 42;
        QTest::newRow("number-and-letter-without-dot") << "1K" << 10;
        QTest::newRow("number-dot-letter") << "1.K" << 10;
        QTest::newRow("canonical-order-decides") << "Jo" << 5;
        QTest::newRow("umlaut-as-written") << "Rö" << 44;
        QTest::newRow("lower-case") << "offe" << 65;
        QTest::newRow("number-alone") << "2" << 1;
        QTest::newRow("no-book") << "Xy" << -1;
    }
    // bookStartingWith is static and needs no window, so these rows run once and not per window.
    void typingPicksBookByStartOfName()
    {
        QFETCH(QString, typed);
        QFETCH(int, book);
        QCOMPARE(PassageSelectorBar::bookStartingWith(typed), book);
    }

    void typingInBookSelector_data() { bothWindows(); }
    void typingInBookSelector()
    {
        QFETCH(QString, window);
        PassageSelectorBar *bar = open(window);
        QComboBox *books = bar->findChild<QComboBox *>(QStringLiteral("Combo1"));
        books->setFocus();
        // The keys arrive one by one. By the rule tested above "2" alone already means book 1, and
        // the "m" must continue that entry instead of starting a new search.
        QTest::keyClicks(books, QStringLiteral("2m"));
        QCOMPARE(bar->bookIndex(), 1);
        QCOMPARE(books->currentText(), QStringLiteral("2.Mose"));
        // The keyboard stays where the reader is typing, through the load of the book.
        QCOMPARE(bar->window()->focusWidget(), books);
    }

    // A passage from elsewhere names a translation slot the window does not list (a list
    // entry made with a translation since removed): the window opens it in the translation
    // it has chosen, without a message.
    void passageInUnlistedTranslation_data() { bothWindows(); }
    void passageInUnlistedTranslation()
    {
        QFETCH(QString, window);
        PassageSelectorBar *bar = open(window);
        // Slot 5 is the unlisted one; book, chapter and verse do exist in the translation the
        // window shows.
        const Passage wanted = Passage::at(5, 1, 2, 1);
        if (window == u"text-view") {
            // Climbs from the bar to the text view around it; w ends as null if there is none,
            // which the check below catches.
            QWidget *w = bar;
            while (w && !qobject_cast<FrmTxt *>(w))
                w = w->parentWidget();
            QVERIFY(w);
            qobject_cast<FrmTxt *>(w)->showPassage(wanted);
        } else {
            m_book->OpenBookViewAt(wanted);
        }
        // Only the slot is exchanged, 5 for 0, while Exodus 2:1 is kept.
        QCOMPARE(bar->selection().passage(), Passage::at(0, 1, 2, 1));
        QVERIFY(m_sink->messages.isEmpty());
    }

    void referenceFieldInTextViewOnly_data() { bothWindows(); }
    void referenceFieldInTextViewOnly()
    {
        QFETCH(QString, window);
        PassageSelectorBar *bar = open(window);
        const bool text = window == u"text-view";
        // Compared in both directions: the field must be there in the text view and missing in the
        // book view. The second search covers the whole window, so a field outside the bar is
        // noticed too.
        QCOMPARE(bar->findChild<QLineEdit *>(QStringLiteral("ReferenceField")) != nullptr, text);
        QCOMPARE(bar->window()->findChildren<QWidget *>(QStringLiteral("ReferenceField")).size(),
                 text ? 1 : 0);
    }

private:
    // Called from the _data functions. The names must match the comparison in open(), where
    // everything other than "text-view" leads to the book view.
    static void bothWindows()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("text-view") << QStringLiteral("text-view");
        QTest::newRow("book-view") << QStringLiteral("book-view");
    }

    // The window opened at Genesis 1:1 of the first translation; its selector bar.
    PassageSelectorBar *open(const QString &window)
    {
        PassageSelectorBar *bar = nullptr;
        if (window == u"text-view") {
            m_harness = std::make_unique<ViewFixture::Harness>(*m_state, m_table);
            FrmTxt *view = m_harness->open(0, 0, 0, 0);
            bar = view ? view->findChild<PassageSelectorBar *>() : nullptr;
        } else {
            // The book view works with this class's own guard, position and navigator, while the
            // text view uses those of its harness. guardOf() and navigatorOf() hide that
            // difference.
            m_book =
                std::make_unique<FrmBook>(*m_state, m_table, m_bookGuard, m_position, m_navigator);
            m_book->show();
            m_book->OpenBookViewAt(Passage::at(0, 0, 1, 1));
            bar = m_book->controls().selectorBar;
        }
        // QVERIFY returns without a value on failure, which a function returning a pointer cannot
        // do. Inside the lambda that return ends only the lambda.
        [&] { QVERIFY(bar); }();
        return bar;
    }

    // For the text view this reads m_harness, so open() must have run in the same row; the same
    // holds for guardOf().
    RecordingNavigator &navigatorOf(const QString &window)
    {
        return window == u"text-view" ? m_harness->navigator : m_navigator;
    }

    SelectorSyncGuard &guardOf(const QString &window)
    {
        return window == u"text-view" ? m_harness->views->context().guard : m_bookGuard;
    }

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<ViewFixture::Harness> m_harness;
    SelectorSyncGuard m_bookGuard;
    BookViewPosition m_position;
    RecordingNavigator m_navigator;
    // Declared last and so destroyed first, ahead of the navigator, position, guard and table it
    // was built with.
    std::unique_ptr<FrmBook> m_book;
};

QTEST_MAIN(TestPassageSelectorBar)
#include "tst_passageselectorbar.moc"
