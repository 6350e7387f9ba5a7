/*
 * Shows a real FrmReadList and checks that its columns, counters and footer agree with the reading
 * list in the state, whichever side changed first. Ticks go from the window into the state, and
 * marks made directly on the state must appear in the open window. Pages hold six books, so book
 * and column follow from page * 6 + column. Questions are answered through the sink, and the
 * openings they lead to are recorded by the fixture's navigator. The tip of the first opening
 * stays in the sink after make(), so tests that count messages clear it first.
 */
#include "windowfixture.h"

#include "frmreadlist.h"

#include "bookcatalogue.h"
#include "handcursorcheck.h"
#include "multibutton.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

// The reading-list window driven headless: pages, ticking, the wheel, the random choice and
// clearing.
class TestFrmReadList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tipOnFirstOpeningOnly();
    void pagesShowSixBooks_data();
    void pagesShowSixBooks();
    void tickingUpdatesFooterCountAndState();
    void openingShowsStoredTicks();
    void wheelTurnsPages_data();
    void wheelTurnsPages();
    void randomChoiceAsks_data();
    void randomChoiceAsks();
    void randomChoiceWithEverythingRead();
    void randomChoiceAlwaysOffered();
    void nextUnreadReadsOnInBibleOrder();
    void nextUnreadWithEverythingRead();
    void markedElsewhereShowsAtOnce();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void buttonsAndHandCursor();
    void textsShowWhole_data();
    void textsShowWhole();

private:
    // The chooser can be replaced so that a test fixes the draws. With the default one the choice
    // is left to the window.
    FrmReadList *make(RandomChapterChooser chooser = RandomChapterChooser());
    // Finds a control by its object name, such as "List1_0" for the first column. The result is
    // null when the name or the type does not match, and make() must have run before.
    template <typename T> T *child(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }

    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<FrmReadList> m_window;
    // Where the random choice opened the book view.
    const QList<Passage> &bookViewCalls() const { return m_fixture->navigator.bookViewOpenings; }
};

void TestFrmReadList::init()
{
    // The tip is shown once for all windows of the class, so without the reset only the first test
    // in the process would see it.
    FrmReadList::resetFirstOpening();
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_fixture = std::make_unique<WindowFixture>(*m_state, m_table);
}

void TestFrmReadList::cleanup()
{
    // The window is destroyed while the fixture and the state it was built on still exist.
    m_window.reset();
    m_fixture.reset();
    m_state.reset();
    m_sink.reset();
}

FrmReadList *TestFrmReadList::make(RandomChapterChooser chooser)
{
    // The window has no parent and belongs to m_window alone. A second call replaces and destroys
    // the earlier window.
    m_window = std::make_unique<FrmReadList>(m_fixture->context, nullptr, std::move(chooser));
    m_window->show();
    return m_window.get();
}

void TestFrmReadList::tipOnFirstOpeningOnly()
{
    make();
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("Tip"));
    QVERIFY(m_sink->messages[0].text.startsWith(QStringLiteral("In der Leseliste können Sie")));
    // Neither showing the same window again nor building a second one brings the tip back, so the
    // first opening is remembered outside the window object.
    m_window->hide();
    m_window->show();
    make();
    QCOMPARE(m_sink->messages.size(), 1);
}

void TestFrmReadList::pagesShowSixBooks_data()
{
    // Eleven pages of six hold the 66 books: page 0 has books 0 to 5, page 3 starts at book 18
    // with the Psalms, and page 10 ends at book 65.
    QTest::addColumn<int>("page");
    QTest::newRow("first") << 0;
    QTest::newRow("psalms") << 3;
    QTest::newRow("last-2petrus-to-revelation") << 10;
}

void TestFrmReadList::pagesShowSixBooks()
{
    QFETCH(int, page);
    make();
    // Moves the scroll bar and not showPage(), so the path from the bar to the page is covered as
    // well.
    child<QScrollBar>("HScroll1")->setValue(page);
    QCOMPARE(m_window->page(), page);
    QVERIFY(child<QScrollBar>("HScroll1")->isEnabled());
    for (int i = 0; i < 6; ++i) {
        // On page 3, for example, column 2 shows book 20.
        const int book = page * 6 + i;
        QCOMPARE(child<QLabel>(QStringLiteral("Label1_%1").arg(i))->text(),
                 BookCatalogue::shortName(book));
        const int chapters = BookCatalogue::chapterCount(book);
        // An exact count also finds rows left over from a longer book on the page shown before.
        QCOMPARE(child<QListWidget>(QStringLiteral("List1_%1").arg(i))->count(), chapters);
        QCOMPARE(child<QLabel>(QStringLiteral("Label2_%1").arg(i))->text(),
                 QStringLiteral("0/%1").arg(chapters));
        // The colour is read from the palette of the label, so the group colour has to be set
        // there for this check to see it.
        const QColor background =
            child<QLabel>(QStringLiteral("Label1_%1").arg(i))->palette().color(QPalette::Window);
        QCOMPARE(background, BookCatalogue::groupColor(book, false));
    }
}

// Chapter 150 of the Psalms is reading-list number 627.
void TestFrmReadList::tickingUpdatesFooterCountAndState()
{
    make();
    // Page 3 puts book 18 into the first column, List1_0.
    child<QScrollBar>("HScroll1")->setValue(3);
    auto *psalms = child<QListWidget>("List1_0");
    QCOMPARE(psalms->count(), 150);
    // Rows count from 0, so row 149 is chapter 150.
    QListWidgetItem *last = psalms->item(149);
    // Without scrolling, the last line would lie outside the visible part and the click below
    // would miss it. The rectangle is therefore taken only afterwards.
    psalms->scrollToItem(last);
    const QRect line = psalms->visualItemRect(last);
    // The check box lies at the line's left edge.
    QTest::mouseClick(psalms->viewport(), Qt::LeftButton, {},
                      QPoint(line.left() + line.height() / 2 + 2, line.center().y()));
    QCOMPARE(last->checkState(), Qt::Checked);
    QVERIFY(m_state->readingList().isRead(627));
    QCOMPARE(m_state->readingList().readCount(), 1);
    QCOMPARE(child<QLabel>("Label2_0")->text(), QStringLiteral("1/150"));
    // The footer counts over the whole list, while Label2_0 counts the chapters of its own book.
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gelesen 1 von 1208 Kapiteln"));

    // Taking the tick away through the item, without a mouse, shows that the window reacts to the
    // changed item and not to the click.
    last->setCheckState(Qt::Unchecked);
    QVERIFY(!m_state->readingList().isRead(627));
    QCOMPARE(child<QLabel>("Label2_0")->text(), QStringLiteral("0/150"));
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gelesen 0 von 1208 Kapiteln"));
}

void TestFrmReadList::openingShowsStoredTicks()
{
    // Set before make(), so the window has to read the stored marks while it opens. Chapters 2 and
    // 50 are rows 1 and 49.
    m_state->markChapterRead(0, 2);
    m_state->markChapterRead(0, 50);
    m_state->markChapterRead(5, 1);
    make();
    auto *genesis = child<QListWidget>("List1_0");
    QCOMPARE(genesis->item(1)->checkState(), Qt::Checked);
    QCOMPARE(genesis->item(49)->checkState(), Qt::Checked);
    // Row 0 stays open, which would fail if chapter numbers were used as row numbers.
    QCOMPARE(genesis->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(child<QLabel>("Label2_0")->text(), QStringLiteral("2/50"));
    QCOMPARE(child<QLabel>("Label2_5")->text(),
             QStringLiteral("1/%1").arg(BookCatalogue::chapterCount(5)));
    // Two chapters of book 0 and one of book 5 make three.
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gelesen 3 von 1208 Kapiteln"));
    // Marked from a text view while open: the window shows it at once.
    m_state->markChapterRead(0, 1);
    QCOMPARE(genesis->item(0)->checkState(), Qt::Checked);
}

void TestFrmReadList::wheelTurnsPages_data()
{
    // A wheel step is 120 units, negative towards the user. From page 4, -240 is two steps and
    // leads to page 6, while -60 is less than a step and turns nothing. The result stays within 0
    // and 10.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("toward-user-forward") << 0 << -120 << 1;
    QTest::newRow("away-back") << 4 << 120 << 3;
    QTest::newRow("two-steps") << 4 << -240 << 6;
    QTest::newRow("stays-at-last") << 10 << -120 << 10;
    QTest::newRow("stays-at-first") << 0 << 120 << 0;
    QTest::newRow("half-step-nothing") << 5 << -60 << 5;
}

void TestFrmReadList::wheelTurnsPages()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, expected);
    make();
    m_window->showPage(start);
    // Over a long column, which must not scroll itself.
    QWidget *over = child<QListWidget>("List1_1")->viewport();
    const QPointF at(10, 10);
    // The pixel delta is left empty, so the angle delta is all the window can go by.
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers at once, so the page can be checked on the next line. The event is
    // aimed at the list's viewport, and the window must still be the one to act on it.
    QApplication::sendEvent(over, &wheel);
    QCOMPARE(m_window->page(), expected);
    // Page 6 starts with book 36, so the label shows that the books were refilled and not just the
    // page number changed.
    QCOMPARE(child<QLabel>("Label1_0")->text(), BookCatalogue::shortName(expected * 6));
}

void TestFrmReadList::randomChoiceAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes-opens-book-view") << true;
    QTest::newRow("no-opens-nothing") << false;
}

void TestFrmReadList::randomChoiceAsks()
{
    QFETCH(bool, yes);
    // Book 42 (Johannes), its chapter index 2 of the unread ones.
    QList<int> draws = {42, 2};
    // The chooser asks twice, first for the book and then for the chapter. The result is kept
    // below the bound it passes, and 0 is given once the two draws are used up. The function holds
    // draws by reference, so it must not be called after this test function has returned.
    make(RandomChapterChooser([&draws](int bound) {
        const int value = draws.isEmpty() ? 0 : draws.takeFirst();
        return std::min(value, bound - 1);
    }));
    // Takes the tip out, so that the question is the only message counted.
    m_sink->clear();
    m_sink->answers = {yes};
    QTest::mouseClick(child<MultiButton>("Command1_0"), Qt::LeftButton);
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("Zufallsauswahl"));
    // Nothing is read yet, so index 2 among the unread chapters is chapter 3.
    QCOMPARE(m_sink->messages[0].text,
             QStringLiteral("Wollen Sie %1 Kapitel 3 lesen ?").arg(BookCatalogue::longName(42)));
    // The numbers are translation 0, book 42, chapter 3 and verse 1. The book view opens at the
    // start of the chapter.
    if (yes)
        QCOMPARE(bookViewCalls(), QList<Passage>{Passage::at(0, 42, 3, 1)});
    else
        QVERIFY(bookViewCalls().isEmpty());
}

void TestFrmReadList::randomChoiceWithEverythingRead()
{
    // With all flags set there is nothing left to draw from.
    ReadingList all;
    for (int n = 0; n < ReadingList::Size; ++n)
        all.setFlag(n, 1);
    m_state->setReadingList(all);
    make();
    m_sink->clear();
    QTest::mouseClick(child<MultiButton>("Command1_0"), Qt::LeftButton);
    // One notice and no question: the window finds out that nothing is unread before it would ask.
    QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Sie haben alle Kapitel gelesen ?!")});
    QVERIFY(bookViewCalls().isEmpty());
}

void TestFrmReadList::randomChoiceAlwaysOffered()
{
    make();
    // The state is empty here, so the clear button stays enabled even with nothing to clear.
    QVERIFY(child<MultiButton>("Command1_0")->isEnabled());
    QVERIFY(child<MultiButton>("Command1_1")->isEnabled());
}

void TestFrmReadList::nextUnreadReadsOnInBibleOrder()
{
    // Matthew 1 to 5 read; the active view shows the second translation.
    for (int chapter = 1; chapter <= 5; ++chapter)
        m_state->markChapterRead(39, chapter);
    // Becomes the first number of the expected passage, so the chapter opens in the translation
    // the reader is already using.
    m_fixture->navigator.translationOfActiveView = 1;
    make();
    m_sink->clear();
    m_sink->answers = {true};
    QTest::mouseClick(child<MultiButton>("Command1_3"), Qt::LeftButton);
    QCOMPARE(child<MultiButton>("Command1_3")->text(),
             QStringLiteral("Nächstes ungelesenes Kapitel"));
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("Nächstes ungelesenes Kapitel"));
    // The books before Matthew are unread as well, yet chapter 6 is offered: the search goes on
    // from the chapters already read and does not start at the beginning of the list.
    QCOMPARE(m_sink->messages[0].text,
             QStringLiteral("Wollen Sie %1 Kapitel 6 lesen ?").arg(BookCatalogue::longName(39)));
    QCOMPARE(bookViewCalls(), QList<Passage>{Passage::at(1, 39, 6, 1)});

    // No: nothing opens.
    m_sink->answers = {false};
    child<MultiButton>("Command1_3")->click();
    // The one opening is from the first click. The refused question added none.
    QCOMPARE(bookViewCalls().size(), 1);
}

void TestFrmReadList::nextUnreadWithEverythingRead()
{
    // The same full list as for the random choice, as both buttons must end in the same notice.
    ReadingList all;
    for (int n = 0; n < ReadingList::Size; ++n)
        all.setFlag(n, 1);
    m_state->setReadingList(all);
    make();
    m_sink->clear();
    child<MultiButton>("Command1_3")->click();
    QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Sie haben alle Kapitel gelesen ?!")});
    QVERIFY(bookViewCalls().isEmpty());
}

void TestFrmReadList::markedElsewhereShowsAtOnce()
{
    make();
    auto *genesis = child<QListWidget>("List1_0");
    // Row 2 is chapter 3. It is checked as open first, so that the tick below is known to come
    // from the mark.
    QCOMPARE(genesis->item(2)->checkState(), Qt::Unchecked);
    // The text view's "Kapitel als gelesen markieren" on Genesis 3.
    m_state->markChapterRead(0, 3);
    // No events are processed in between, so the window must be told directly by the state and may
    // not wait for the event loop.
    QCOMPARE(genesis->item(2)->checkState(), Qt::Checked);
    QCOMPARE(child<QLabel>("Label2_0")->text(), QStringLiteral("1/50"));
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("Gelesen 1 von 1208 Kapiteln"));
    // A tick in the window itself changes the list once and keeps the window as it is.
    genesis->item(4)->setCheckState(Qt::Checked);
    // Row 4 was ticked, which the state has to hold as chapter 5.
    QVERIFY(m_state->readMatrix().isChapterRead(0, 5));
    // Chapter 3 from outside and chapter 5 from the window make two.
    QCOMPARE(child<QLabel>("Label2_0")->text(), QStringLiteral("2/50"));
    // The column still has its 50 rows, so the window did not append the chapters again when its
    // own change came back from the state.
    QCOMPARE(genesis->count(), 50);
}

void TestFrmReadList::clearAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes-clears-and-shows-page-0") << true;
    QTest::newRow("no-keeps") << false;
}

void TestFrmReadList::clearAsksFirst()
{
    QFETCH(bool, yes);
    // One mark lies on page 0 and one on page 10, so the clearing has to reach beyond the page on
    // view.
    m_state->markChapterRead(0, 1);
    m_state->markChapterRead(65, 22);
    make();
    // Starting at the last page makes the return to page 0 visible.
    m_window->showPage(10);
    m_sink->clear();
    m_sink->answers = {yes};
    QTest::mouseClick(child<MultiButton>("Command1_1"), Qt::LeftButton);
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].text,
             QStringLiteral("Wollen Sie die Leseliste wirklich löschen ?"));
    QCOMPARE(m_state->readingList().readCount(), yes ? 0 : 2);
    QCOMPARE(m_window->page(), yes ? 0 : 10);
    // The page and the scroll bar are checked separately, since a jump made by the program has to
    // move the bar too.
    QCOMPARE(child<QScrollBar>("HScroll1")->value(), yes ? 0 : 10);
    QCOMPARE(child<QLabel>("InfoLabel")->text(),
             QStringLiteral("Gelesen %1 von 1208 Kapiteln").arg(yes ? 0 : 2));
    // Only after the clearing is page 0 on view. In the other case List1_0 belongs to book 60.
    if (yes)
        QCOMPARE(child<QListWidget>("List1_0")->item(0)->checkState(), Qt::Unchecked);
}

void TestFrmReadList::buttonsAndHandCursor()
{
    make();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(child<MultiButton>(QStringLiteral("Command1_%1").arg(i))->buttonType(),
                 int(MultiButton::Flat));
    // The helper returns its findings as text. An empty text means none, and otherwise it becomes
    // the failure message.
    const QString faults = handCursorFaults(m_window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestFrmReadList::textsShowWhole_data()
{
    // Factor applied to the point size of the application font.
    QTest::addColumn<qreal>("scale");
    QTest::newRow("default-font") << 1.0;
    // A desktop scaled to 125 % gives every text a quarter more room to need.
    QTest::newRow("font-at-125-percent") << 1.25;
}

void TestFrmReadList::textsShowWhole()
{
    QFETCH(qreal, scale);
    const QFont before = QApplication::font();
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() * scale);
    // Set before the window is built, so the layout is worked out with the larger font.
    QApplication::setFont(larger);
    ReadingList list;
    // Leaves one chapter unread, so that the footer shows two numbers of four digits and needs
    // nearly its full width.
    for (int number = 0; number < 1207; ++number)
        list.setFlag(number, 1);
    m_state->setReadingList(list);
    FrmReadList *window = make();
    // Put back before the checks, because a failing QVERIFY2 leaves the function at once and the
    // larger font would stay for the later tests.
    QApplication::setFont(before);
    const QRect inside = window->rect();
    // The search goes through all levels of children, so controls inside nested containers are
    // measured too.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        auto *label = qobject_cast<QLabel *>(control);
        auto *button = qobject_cast<MultiButton *>(control);
        // Hidden controls have no meaningful place, and other kinds of widget carry no text of
        // their own to measure here.
        if (!control->isVisible() || (!label && !button))
            continue;
        const QString text = label ? label->text() : button->text();
        // Brings the position into window coordinates, as a nested control knows only its place
        // within its parent.
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        QVERIFY2(inside.contains(at), qPrintable(text));
        // One line, wide and high enough for the whole text in the control's own font.
        const QSize needed = control->fontMetrics().size(Qt::TextShowMnemonic, text);
        // The mnemonic flag measures an ampersand as the underline it becomes, and not as a
        // character that takes up width.
        QVERIFY2(control->width() >= needed.width(), qPrintable(text));
        QVERIFY2(control->height() >= needed.height(), qPrintable(text));
    }
    // Confirms that the long footer text was really on view while the labels were measured.
    QCOMPARE(child<QLabel>(QStringLiteral("InfoLabel"))->text(),
             QStringLiteral("Gelesen 1207 von 1208 Kapiteln"));
}

QTEST_MAIN(TestFrmReadList)
#include "tst_frmreadlist.moc"
