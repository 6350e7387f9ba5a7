/*
 * Drives the text view through its child widgets and checks what the user would see, along with
 * the shared state behind it. A temporary directory and translation table are filled once; a new
 * sink, state and harness are built around each test run, so slot numbers, resume data and
 * recorded calls start afresh. A typical test opens a view through the harness, acts on a
 * selector, key, mouse button or picture button, then compares caret, scroll position, selectors
 * and the context position. Selector entries count from 0, while chapters and verses in the
 * context and in versePosition count from 1, hence the many "+ 1" terms.
 */
#include "viewfixture.h"

#include "handcursorcheck.h"
#include "multibutton.h"
#include "textcommands.h"
#include "textlines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace ViewFixture;

// The text view driven as the user drives it: opening, the selectors, caret tracking, the
// context menu and the numbering of views.
class TestFrmTxt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these by their slot status and by name: initTestCase runs once before the
    // tests, init and cleanup run around each test function and also around each data row.
    void initTestCase();
    void init();
    void cleanup();

    // A slot whose name ends in _data supplies the rows for the slot of the same name without that
    // ending, so the two must be renamed together.
    void controls_data();
    void controls();
    void pictureButtonsAndHandCursor();
    void openShowsPassageAtTop_data();
    void openShowsPassageAtTop();
    void bookFillsSelectors();
    void headingMovesSelectorsWithoutSecondJump_data();
    void headingMovesSelectorsWithoutSecondJump();
    void verseShowsContainingHeading_data();
    void verseShowsContainingHeading();
    void caretTrackingKeyboard_data();
    void caretTrackingKeyboard();
    void caretTrackingMouse();
    void prefaceOfChapterZero();
    void translationChangeKeepsPlace();
    void slotsAreReused();
    void contextMenuNamesChapter();
    void menuButtonTracksCaretFirst();
    void chapterTitleNamesItsChapter_data();
    void chapterTitleNamesItsChapter();
    void passageIsSelected();
    void quickMenusAndBookView();
    void headingMenuJumpsToTheCurrentHeading();
    void worldEnglishBible();
    void withoutTranslationsNoMessages();
    void passageShownOnceAndRememberedOnce_data();
    void passageShownOnceAndRememberedOnce();
    void arrowKeysKeepFocusInSelector_data();
    void arrowKeysKeepFocusInSelector();
    void menuKeysFromSelectors_data();
    void menuKeysFromSelectors();

private:
    // Acts as a user's pick; a bare setCurrentIndex() would leave out the activated() signal.
    static void choose(QComboBox *selector, int entry);
    QComboBox *combo(FrmTxt *view, const char *name) const;

    // The directory object removes its files when destroyed, so it has to live as long as the
    // table written from it is in use, which here is the whole run.
    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    // Built from the state and the table, and therefore declared after them: members are destroyed
    // in reverse order, so the harness goes first even if cleanup() has not run.
    std::unique_ptr<Harness> m_harness;
};

void TestFrmTxt::initTestCase()
{
    // A failure here stops Qt Test from running the test functions, so they can rely on a filled
    // table without checking it again.
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

void TestFrmTxt::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    // The state must exist before this line because the harness is constructed from it. The table
    // is the shared one from initTestCase(), not a new one per test.
    m_harness = std::make_unique<Harness>(*m_state, m_table);
}

void TestFrmTxt::cleanup()
{
    // Reverse of the order in init(): the views and the harness go while the state they were given
    // still exists.
    m_harness.reset();
    m_state.reset();
    m_sink.reset();
}

void TestFrmTxt::choose(QComboBox *selector, int entry)
{
    // What the drop-down list does when the user picks an entry.
    selector->setCurrentIndex(entry);
    // QComboBox emits activated() for user interaction and not for setCurrentIndex(), so it is
    // sent by hand. It also goes out when the entry was already current, a case in which
    // setCurrentIndex() signals nothing.
    Q_EMIT selector->activated(entry);
}

QComboBox *TestFrmTxt::combo(FrmTxt *view, const char *name) const
{
    // findChild() gives null when no combo box bears that name. Most callers use the result
    // directly, so a renamed selector ends the test program with a crash rather than a failed
    // comparison.
    return view->findChild<QComboBox *>(QString::fromLatin1(name));
}

// The two text columns treat an empty string differently. An empty "text" means the text is not
// compared, while an empty "tooltip" is a real expectation: the control must have none, as for
// Label1.
void TestFrmTxt::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");

    // The closed list may cut a long title: its tooltip gives it whole.
    QTest::newRow("Combo6") << "Combo6"
                            << ""
                            << "Prüfbibel";
    QTest::newRow("Combo1") << "Combo1"
                            << ""
                            << "Auswahl Buch";
    QTest::newRow("Quickmenu1") << "Quickmenu1"
                                << ""
                                << "Quickmenu (Auswahl Buch)";
    QTest::newRow("Combo4") << "Combo4"
                            << ""
                            << "Auswahl Temaüberschriften";
    QTest::newRow("Quickmenu2") << "Quickmenu2"
                                << ""
                                << "Quickmenu (Überschrift)";
    QTest::newRow("Label1") << "Label1"
                            << "Suche:"
                            << "";
    QTest::newRow("Combo5") << "Combo5"
                            << ""
                            << "Suchtext";
    QTest::newRow("Command1") << "Command1"
                              << ""
                              << "";
    QTest::newRow("Check1_0") << "Check1_0"
                              << "Gross/klein"
                              << "";
    QTest::newRow("Check1_1") << "Check1_1"
                              << "als Wort"
                              << "";
    QTest::newRow("cmdGoto") << "cmdGoto"
                             << ""
                             << "";
    QTest::newRow("QuickmenuText") << "QuickmenuText"
                                   << ""
                                   << "Kontextmenu aufrufen (Textoptionen)";
    QTest::newRow("Fulltext") << "Fulltext"
                              << ""
                              << "Menü: Rechte Maustaste klicken";
    QTest::newRow("InfoLabel") << "InfoLabel"
                               << "Lesepult"
                               << "Zeile,Spalte Position";
    QTest::newRow("Check2") << "Check2"
                            << "Automatisch weiter scrollen nach"
                            << "";
    QTest::newRow("Text1") << "Text1"
                           << "60"
                           << "geben sie hier den Zeitinterval ein";
    QTest::newRow("Label2") << "Label2"
                            << "sekunden"
                            << "";
}

void TestFrmTxt::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    FrmTxt *view = m_harness->open(0, 0, 0, 0);
    QVERIFY(view);
    // Looked up as a plain QWidget because the rows mix labels, buttons, combo boxes and the text
    // control; the object name alone picks the control.
    auto *control = view->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->toolTip(), tooltip);
    // Reading "text" as a property serves labels, check boxes and line edits alike without a cast
    // to each class.
    if (!text.isEmpty())
        QCOMPARE(control->property("text").toString(), text);
    QVERIFY(view->findChild<QWidget *>(QStringLiteral("CtlBox")));
    QVERIFY(view->findChild<QWidget *>(QStringLiteral("InfoPic")));
    QCOMPARE(view->findChild<QLineEdit *>(QStringLiteral("Text1"))->maxLength(), 3);
    QVERIFY(combo(view, "Combo6")->font().bold());
    auto *timer1 = view->findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *timer2 = view->findChild<QTimer *>(QStringLiteral("Timer2"));
    // In milliseconds: 60000 is 60 seconds, the same number that Text1 shows at the start. Neither
    // timer may run yet, since nothing has switched automatic scrolling on.
    QCOMPARE(timer1->interval(), 60000);
    QCOMPARE(timer2->interval(), 1000);
    QVERIFY(!timer1->isActive() && !timer2->isActive());
    // isHidden() asks for the widget's own hidden state, so the answer does not depend on whether
    // the window around it is on screen.
    QVERIFY(view->findChild<MultiButton *>(QStringLiteral("NoteText"))->isHidden());
    // Every combo box of the window gets the flat look.
    for (QComboBox *box : view->findChildren<QComboBox *>())
        QVERIFY2(m_harness->navigator.flatCombos.contains(box), qPrintable(box->objectName()));
    // Fixes the number of boxes the loop above went through; with an empty list that loop would
    // pass without checking anything.
    QCOMPARE(view->findChildren<QComboBox *>().size(), 6);
    QVERIFY(view->textControl()->isReadOnly());
    // A read-only QTextEdit follows the arrow, Home and End keys with its caret when this flag is
    // set. The keyboard tracking tests below depend on it.
    QVERIFY(view->textControl()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

// Entries count from 0, as the row names show: entries 5 and 19 are chapter 6, verse 20.
void TestFrmTxt::openShowsPassageAtTop_data()
{
    QTest::addColumn<int>("chapterEntry");
    QTest::addColumn<int>("verseEntry");

    QTest::newRow("start-of-book") << 0 << 0;
    QTest::newRow("chapter-2-verse-3") << 1 << 2;
    QTest::newRow("chapter-5-verse-3") << 4 << 2;
    QTest::newRow("chapter-6-verse-20") << 5 << 19;
}

void TestFrmTxt::openShowsPassageAtTop()
{
    QFETCH(int, chapterEntry);
    QFETCH(int, verseEntry);
    FrmTxt *view = m_harness->open(0, 0, chapterEntry, verseEntry);
    QVERIFY(view);
    const int position = versePosition(view, chapterEntry + 1, verseEntry + 1);
    // Rules out a lookup that ended at the very start of the text, where the caret and scroll
    // checks below could agree without any jump having been made.
    QVERIFY(position > 0);
    QCOMPARE(view->textControl()->textCursor().position(), position);
    QVERIFY(isAtTop(view, position));
    QCOMPARE(combo(view, "Combo2")->currentIndex(), chapterEntry);
    QCOMPARE(combo(view, "Combo3")->currentIndex(), verseEntry);
    // The trailing 1 is the slot number of the view, not the chapter: it is the same for the rows
    // that open chapters 2, 5 and 6.
    QCOMPARE(view->windowTitle(), QStringLiteral("Prüfbibel 1.Mose 1"));
    QVERIFY(m_sink->messages.isEmpty());

    // The same place chosen in the selectors of an open view.
    choose(combo(view, "Combo2"), 7);
    // The detour to chapter 8 makes the return a real move. Chapter must come before verse,
    // because choosing a chapter refills the verse list and goes to its first verse, which would
    // undo an earlier verse choice.
    choose(combo(view, "Combo2"), chapterEntry);
    choose(combo(view, "Combo3"), verseEntry);
    QCOMPARE(view->textControl()->textCursor().position(), position);
    QVERIFY(isAtTop(view, position));
}

void TestFrmTxt::bookFillsSelectors()
{
    FrmTxt *view = m_harness->open(0, 0, 0, 0);
    QComboBox *books = combo(view, "Combo1");
    QCOMPARE(books->count(), 66);
    QCOMPARE(books->itemText(0), QStringLiteral("1.Mose"));
    QComboBox *translations = combo(view, "Combo6");
    QCOMPARE(translations->count(), 2);
    QCOMPARE(translations->itemText(1), QStringLiteral("Zweitbibel"));
    // The item data carries the translation's slot in the table, which is what the view works
    // with; the text is for display.
    QCOMPARE(translations->itemData(1).toInt(), 1);

    QComboBox *chapters = combo(view, "Combo2");
    QStringList texts;
    for (int i = 0; i < chapters->count(); ++i)
        texts.append(chapters->itemText(i));
    QCOMPARE(texts, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(chapters->toolTip(), QStringLiteral("Auswahl Kapitel 1 bis 8"));
    // The verse list belongs to the current chapter: 5 entries for chapter 1 here, 25 after
    // chapter 4 is chosen further down. List and tooltip have to change together.
    QCOMPARE(combo(view, "Combo3")->count(), 5);
    QCOMPARE(combo(view, "Combo3")->toolTip(), QStringLiteral("Auswahl Verse 1 bis 5"));
    QComboBox *headings = combo(view, "Combo4");
    QCOMPARE(headings->count(), 3);
    QCOMPARE(headings->itemText(1), QStringLiteral("Öl und Wasser"));
    // Heading entries carry their character position in the text as item data, so a jump needs no
    // second lookup in the heading list.
    QCOMPARE(headings->itemData(1).toInt(), view->headings().at(1).position);

    choose(chapters, 3);
    QCOMPARE(combo(view, "Combo3")->count(), 25);
    QCOMPARE(combo(view, "Combo3")->toolTip(), QStringLiteral("Auswahl Verse 1 bis 25"));
}

void TestFrmTxt::headingMovesSelectorsWithoutSecondJump_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<int>("chapterEntry");
    QTest::addColumn<int>("verseEntry");

    // The heading record points at the heading; the verse record before it contains it.
    QTest::newRow("mid-chapter-heading") << 1 << 0 << 2;
    QTest::newRow("heading-before-first-verse") << 0 << 0 << 0;
    // A heading under a "Kapitel N" line opens that chapter, not the verse before it.
    QTest::newRow("heading-above-chapter-3") << 2 << 2 << 0;
}

// Starts at chapter 6, verse 11, away from the targets in the rows, so caret, chapter and verse
// all have to change for a row to pass.
void TestFrmTxt::headingMovesSelectorsWithoutSecondJump()
{
    QFETCH(int, heading);
    QFETCH(int, chapterEntry);
    QFETCH(int, verseEntry);
    FrmTxt *view = m_harness->open(0, 0, 5, 10);
    choose(combo(view, "Combo4"), heading);
    const int position = view->headings().at(heading).position;
    QCOMPARE(view->textControl()->textCursor().position(), position);
    // Setting the chapter and verse selectors to match must not trigger their own jump: that would
    // put the start of the verse at the top instead of the heading. For heading 1 the verse is
    // 1:3, but the text must stay at the heading inside it.
    QVERIFY(isAtTop(view, position));
    QCOMPARE(combo(view, "Combo2")->currentIndex(), chapterEntry);
    QCOMPARE(combo(view, "Combo3")->currentIndex(), verseEntry);
    QCOMPARE(combo(view, "Combo4")->currentIndex(), heading);
    QCOMPARE(combo(view, "Combo4")->toolTip(),
             QStringLiteral("Ausgewähltes Tema : ") + combo(view, "Combo4")->currentText());
    // The expected upper limit is read from the last entry of the refilled list, so a tooltip left
    // over from chapter 6 would be noticed.
    QCOMPARE(combo(view, "Combo3")->toolTip(),
             QStringLiteral("Auswahl Verse 1 bis ") +
                 combo(view, "Combo3")->itemText(combo(view, "Combo3")->count() - 1));
    // The context position counts from 1, the selectors from 0: entries 0 and 2 become chapter 1,
    // verse 3.
    const CurrentTextPosition &current = m_harness->views->context().position;
    QCOMPARE(current.chapter, chapterEntry + 1);
    QCOMPARE(current.verse, verseEntry + 1);
    // The guard has to be released once the choice is handled; this catches a path that leaves it
    // set.
    QVERIFY(!m_harness->views->context().guard.isSet());
}

// Heading 1 of the first book stands after the beginning of verse 1:3. Verse 3 therefore still
// belongs to heading 0, and verse 5 (entry 4) to heading 1.
void TestFrmTxt::verseShowsContainingHeading_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapterEntry");
    QTest::addColumn<int>("verseEntry");
    QTest::addColumn<int>("heading");

    QTest::newRow("first-verse-under-first-heading") << 0 << 0 << 0 << 0;
    QTest::newRow("verse-under-mid-chapter-heading") << 0 << 0 << 4 << 1;
    QTest::newRow("verse-before-that-heading") << 0 << 0 << 2 << 0;
    QTest::newRow("late-verse-under-last-heading") << 0 << 6 << 12 << 2;
    // A verse opened ahead of the book's first heading still shows entry 0. Following the caret is
    // stricter: there, a place before the first heading gives no entry, as the start-of-book row
    // of the next test expects.
    QTest::newRow("verse-before-first-heading-shows-it") << 1 << 0 << 0 << 0;
    QTest::newRow("verse-after-only-heading") << 1 << 1 << 0 << 0;
}

void TestFrmTxt::verseShowsContainingHeading()
{
    QFETCH(int, book);
    QFETCH(int, chapterEntry);
    QFETCH(int, verseEntry);
    QFETCH(int, heading);
    // The heading is derived from the verse here, the reverse of the previous test, so the heading
    // selector may change but must not pull the text to the heading.
    FrmTxt *view = m_harness->open(0, book, chapterEntry, verseEntry);
    QCOMPARE(combo(view, "Combo4")->currentIndex(), heading);
    // Following the verse moved no selector and the text stays at the verse.
    QCOMPARE(combo(view, "Combo3")->currentIndex(), verseEntry);
    QCOMPARE(view->textControl()->textCursor().position(),
             versePosition(view, chapterEntry + 1, verseEntry + 1));
}

// The keys are stored as int because the columns hold plain numbers; the test turns them back into
// Qt::Key and Qt::KeyboardModifiers.
void TestFrmTxt::caretTrackingKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("chapterEntry");
    QTest::addColumn<int>("verseEntry");
    QTest::addColumn<int>("heading");

    QTest::newRow("down-to-next-verse") << int(Qt::Key_Down) << 0 << 0 << 1 << 0;
    QTest::newRow("end-of-book-last-verse-last-heading")
        << int(Qt::Key_End) << int(Qt::ControlModifier) << 7 << 24 << 2;
    // Ctrl+Home puts the caret at position 0, above the first heading: the selector shows no entry
    // (-1), while chapter and verse stay at the first ones.
    QTest::newRow("start-of-book-no-heading")
        << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0 << 0 << -1;
}

void TestFrmTxt::caretTrackingKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, chapterEntry);
    QFETCH(int, verseEntry);
    QFETCH(int, heading);
    FrmTxt *view = m_harness->open(0, 0, 0, 0);
    QTextEdit *text = view->textControl();
    QTest::keyClick(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const int position = text->textCursor().position();
    const QTextBlock block = text->document()->findBlock(position);
    // Short lines: every paragraph is one line.
    const QString expected =
        FrmTxt::caretNotice(block.blockNumber() + 1, position - block.position() + 1, position);
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("InfoLabel"))->text(), expected);
    QCOMPARE(combo(view, "Combo2")->currentIndex(), chapterEntry);
    QCOMPARE(combo(view, "Combo3")->currentIndex(), verseEntry);
    QCOMPARE(combo(view, "Combo4")->currentIndex(), heading);
    const CurrentTextPosition &current = m_harness->views->context().position;
    QCOMPARE(current.chapter, chapterEntry + 1);
    QCOMPARE(current.verse, verseEntry + 1);
    // With the shift by one, 0 stands for no heading: selector entry -1 gives 0, entry 2 gives 3.
    QCOMPARE(current.heading, heading + 1);
    QCOMPARE(current.book, 0);
    // Following the caret moved the selectors only: the caret stays where the key put it.
    QCOMPARE(text->textCursor().position(), position);
}

void TestFrmTxt::caretTrackingMouse()
{
    FrmTxt *view = m_harness->open(0, 0, 1, 0);
    QTextEdit *text = view->textControl();
    // Four characters into verse 2:2, well clear of the line's start, so a click that lands one
    // character off still belongs to the same verse.
    const int target = versePosition(view, 2, 2) + 4;
    QTextCursor at(text->document());
    at.setPosition(target);
    const QRect rect = text->cursorRect(at);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, rect.center());
    const int position = text->textCursor().position();
    // A click in the middle of the caret rectangle may round to the neighbouring character. One
    // position of difference is accepted, and the checks below use the real position instead of
    // the target.
    QVERIFY(qAbs(position - target) <= 1);
    QCOMPARE(combo(view, "Combo2")->currentIndex(), 1);
    QCOMPARE(combo(view, "Combo3")->currentIndex(), 1);
    // TextLines::at() counts lines from 0 but columns from 1, so only the line gets the extra 1 in
    // the notice.
    const TextLines::LineColumn lc = TextLines::at(text->document(), position);
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("InfoLabel"))->text(),
             FrmTxt::caretNotice(lc.line + 1, lc.column, position));
    // Ties the column to the text itself: at the verse's first character the difference is 0 and
    // the column is 1.
    QCOMPARE(lc.column, position - versePosition(view, 2, 2) + 1);
}

// The verse index of this book begins with a preface record that gets no entry of its own: the
// chapter list starts at "1". A caret in the preface must be reported as chapter 1, verse 1.
void TestFrmTxt::prefaceOfChapterZero()
{
    FrmTxt *view = m_harness->open(0, 1, 0, 0);
    QComboBox *chapters = combo(view, "Combo2");
    QCOMPARE(chapters->count(), 2);
    QCOMPARE(chapters->itemText(0), QStringLiteral("1"));
    QTextEdit *text = view->textControl();
    QTextCursor preface = text->textCursor();
    preface.setPosition(view->verseIndex().first().position + 3);
    text->setTextCursor(preface);
    // Setting the cursor from code is not a user action; the key press makes the view follow the
    // caret. Three characters in, one step to the right is still inside the preface.
    QTest::keyClick(text, Qt::Key_Right);
    const CurrentTextPosition &current = m_harness->views->context().position;
    QCOMPARE(current.chapter, 1);
    QCOMPARE(current.verse, 1);
    QCOMPARE(current.book, 1);
    // The preface lies above the first heading, so no heading is selected.
    QCOMPARE(combo(view, "Combo4")->currentIndex(), -1);
}

// Opens at chapter 3, verse 5 and changes to a shorter translation. The expected place is chapter
// 2, verse 2: the indexes 2 and 4 are both cut to 1.
void TestFrmTxt::translationChangeKeepsPlace()
{
    FrmTxt *view = m_harness->open(0, 0, 2, 4);
    choose(combo(view, "Combo6"), 1);
    QCOMPARE(view->translationSlot(), 1);
    // Each remembered index is limited to the shorter lists of the other translation.
    QCOMPARE(combo(view, "Combo2")->currentIndex(), 1);
    QCOMPARE(combo(view, "Combo3")->currentIndex(), 1);
    // The same view is refilled: the title takes the new translation's name but keeps slot number
    // 1.
    QCOMPARE(view->windowTitle(), QStringLiteral("Zweitbibel 1.Mose 1"));
    QVERIFY(view->textControl()->toPlainText().contains(QStringLiteral("Vollendet.")));

    // Opens the second translation directly, without passing through the first, so the selector
    // has to be set from the requested passage and not from a change made by the user.
    FrmTxt *second = m_harness->open(1, 0, 0, 2);
    QCOMPARE(combo(second, "Combo6")->currentIndex(), 1);
    QCOMPARE(second->textControl()->textCursor().position(), versePosition(second, 1, 3));
}

void TestFrmTxt::slotsAreReused()
{
    FrmTxt *first = m_harness->open(0, 0, 0, 0);
    FrmTxt *second = m_harness->open(0, 1, 0, 0);
    QCOMPARE(first->slotNumber(), 1);
    QCOMPARE(second->slotNumber(), 2);
    QCOMPARE(second->windowTitle(), QStringLiteral("Prüfbibel 2.Mose 2"));
    // The slot is also published as a dynamic "tag" property holding the number as text.
    QCOMPARE(first->property("tag").toString(), QStringLiteral("1"));

    first->parentWidget()->close();
    // A deletion posted by the close would otherwise wait for the event loop, which does not run
    // here. Delivering it now completes the removal before the slot is checked; "first" must not
    // be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_harness->views->registry().isFree(1));

    // Slot 1 is free and slot 2 taken, so the new view fills the gap instead of getting 3. The
    // next one finds 1 and 2 in use and gets 3.
    FrmTxt *third = m_harness->open(0, 0, 1, 0);
    QCOMPARE(third->slotNumber(), 1);
    QVERIFY(third->windowTitle().endsWith(QStringLiteral(" 1")));
    QCOMPARE(m_harness->open(0, 0, 0, 0)->slotNumber(), 3);
}

void TestFrmTxt::contextMenuNamesChapter()
{
    FrmTxt *view = m_harness->open(0, 0, 2, 4);
    QCheckBox *autoScroll = view->findChild<QCheckBox *>(QStringLiteral("Check2"));
    autoScroll->setChecked(true);
    QTextEdit *text = view->textControl();
    // The passage was opened at the top of the viewport, so a point near the upper left corner
    // lies in the text of chapter 3, whose number the caption must show.
    QTest::mouseClick(text->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    QVERIFY(m_harness->menu->isVisible());
    QAction *caps = m_harness->views->commands().item(QStringLiteral("mnuCapsIsRead"));
    QVERIFY(caps);
    QCOMPARE(caps->text(), TextCommands::capsIsReadCaption(3));
    QCOMPARE(caps->text(), QStringLiteral("3. Kapitel als gelesen markieren in der Leseliste"));
    // Opening the menu switches automatic scrolling off, so the text does not move away under an
    // open menu. The box was checked above to make the change visible.
    QVERIFY(!autoScroll->isChecked());
    // Hidden again so that the next visibility check tells what the left click did and not what
    // remained from the right click.
    m_harness->menu->hide();

    // A left click does not open the menu; the menu button does.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!m_harness->menu->isVisible());
    view->findChild<MultiButton *>(QStringLiteral("QuickmenuText"))->click();
    QVERIFY(m_harness->menu->isVisible());
    m_harness->menu->hide();
}

// The caret moved without a key or a click (as a find or a selection made by a command moves
// it): the menu button still names the caret's chapter.
void TestFrmTxt::menuButtonTracksCaretFirst()
{
    FrmTxt *view = m_harness->open(0, 0, 0, 0);
    QTextEdit *text = view->textControl();
    QTextCursor caret = text->textCursor();
    // One character into verse 5:3, while the view was opened at chapter 1: a caption or context
    // kept from the opening would name chapter 1.
    caret.setPosition(versePosition(view, 5, 3) + 1);
    text->setTextCursor(caret);
    view->findChild<MultiButton *>(QStringLiteral("QuickmenuText"))->click();
    QVERIFY(m_harness->menu->isVisible());
    QAction *caps = m_harness->views->commands().item(QStringLiteral("mnuCapsIsRead"));
    QCOMPARE(caps->text(), TextCommands::capsIsReadCaption(5));
    QCOMPARE(m_harness->views->context().position.chapter, 5);
    QCOMPARE(combo(view, "Combo2")->currentText(), QStringLiteral("5"));
    m_harness->menu->hide();
}

// Places are given relative to a verse because titles and headings have no record of their own to
// look up here. Above verse 2:1 stands its title line; above 3:1 stand a heading and then the
// title, so that title is 2 lines up.
void TestFrmTxt::chapterTitleNamesItsChapter_data()
{
    QTest::addColumn<int>("chapter"); // of the verse the caret is placed by
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("linesAbove"); // how many lines above that verse
    QTest::addColumn<int>("offset");     // characters into that line; -1: its end
    QTest::addColumn<int>("namedChapter");
    QTest::addColumn<int>("namedVerse");

    QTest::newRow("chapter-title-line") << 2 << 1 << 1 << 3 << 2 << 1;
    QTest::newRow("chapter-title-start") << 2 << 1 << 1 << 0 << 2 << 1;
    QTest::newRow("chapter-title-above-heading") << 3 << 1 << 2 << 0 << 3 << 1;
    QTest::newRow("heading-under-chapter-title") << 3 << 1 << 1 << 4 << 3 << 1;
    QTest::newRow("verse-own-start") << 2 << 2 << 0 << 0 << 2 << 2;
    // Two lines above 2:1 is the last verse of chapter 1. Its end is right next to the title of
    // chapter 2 but must still count as 1:5, which fixes the border between the chapters.
    QTest::newRow("end-of-last-verse-before-title") << 2 << 1 << 2 << -1 << 1 << 5;
}

void TestFrmTxt::chapterTitleNamesItsChapter()
{
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(int, linesAbove);
    QFETCH(int, offset);
    QFETCH(int, namedChapter);
    QFETCH(int, namedVerse);
    FrmTxt *view = m_harness->open(0, 0, 0, 0);
    QTextEdit *text = view->textControl();
    QTextBlock line = text->document()->findBlock(versePosition(view, chapter, verse));
    for (int i = 0; i < linesAbove; ++i)
        line = line.previous();
    // A block's length includes its closing separator, so length() - 1 is the place behind the
    // last visible character and not the start of the next line.
    const int position = line.position() + (offset < 0 ? line.length() - 1 : offset);
    QTextCursor at(text->document());
    at.setPosition(position);
    text->setTextCursor(at);
    // Releasing Shift gives the view a key event to follow without moving the caret from the place
    // just set.
    QTest::keyRelease(text, Qt::Key_Shift);
    const CurrentTextPosition &current = m_harness->views->context().position;
    QCOMPARE(current.chapter, namedChapter);
    QCOMPARE(current.verse, namedVerse);
    QCOMPARE(combo(view, "Combo2")->currentIndex(), namedChapter - 1);

    // The right click goes to the caret's own place, so the menu has to agree with the chapter
    // that the key event reported.
    QTest::mouseClick(text->viewport(), Qt::RightButton, {}, text->cursorRect(at).center());
    QAction *caps = m_harness->views->commands().item(QStringLiteral("mnuCapsIsRead"));
    QCOMPARE(caps->text(), TextCommands::capsIsReadCaption(namedChapter));
    m_harness->menu->hide();
}

void TestFrmTxt::passageIsSelected()
{
    // This view serves to turn verse 4:7 into a character position. The position holds for the
    // second view too, since it shows the same translation and book.
    FrmTxt *probe = m_harness->open(0, 0, 0, 0);
    const int position = versePosition(probe, 4, 7) + 2;
    FrmTxt *view = m_harness->views->OpenPassageInTextView(Passage::atPosition(0, 0, position), 9);
    // The request must open another view even though one with this book is open, so the selection
    // is not made in the probe.
    QVERIFY(view && view != probe);
    QCOMPARE(m_harness->views->activeView(), view);
    QCOMPARE(combo(view, "Combo2")->currentIndex(), 3);
    QCOMPARE(combo(view, "Combo3")->currentIndex(), 6);
    const QTextCursor selection = view->textControl()->textCursor();
    // The length of 9 counts characters from the given position, not from the start of the verse,
    // which lies 2 characters before it.
    QCOMPARE(selection.selectionStart(), position);
    QCOMPARE(selection.selectionEnd(), position + 9);
}

void TestFrmTxt::quickMenusAndBookView()
{
    RecordingNavigator &navigator = m_harness->navigator;
    // The navigator returns these as the user's picks, so they have to be set before the buttons
    // are clicked.
    navigator.bookChoice = 1;
    navigator.headingChoice = 1;
    FrmTxt *view = m_harness->open(0, 0, 2, 3);
    view->findChild<MultiButton *>(QStringLiteral("cmdGoto"))->click();
    // The passage handed over counts from 1: entries 2 and 3 become chapter 3, verse 4.
    QCOMPARE(navigator.bookViewOpenings, QList<Passage>{Passage::at(0, 0, 3, 4)});
    view->findChild<MultiButton *>(QStringLiteral("Quickmenu1"))->click();
    // The menu opens over the view's own book selector, with every book coloured.
    QCOMPARE(navigator.quickMenus.size(), 1);
    QCOMPARE(navigator.quickMenus[0].selector, combo(view, "Combo1"));
    // Recorded when the menu was opened, hence the old book 0, although the pick has meanwhile
    // taken the view to book 1.
    QCOMPARE(navigator.quickMenus[0].currentEntry, 0);
    QCOMPARE(navigator.quickMenus[0].colourLimit, int(Navigator::AllBooksColoured));
    QCOMPARE(view->bookIndex(), 1);
    QCOMPARE(view->windowTitle(), QStringLiteral("Prüfbibel 2.Mose 1"));
    view->findChild<MultiButton *>(QStringLiteral("Quickmenu2"))->click();
    QCOMPARE(navigator.quickMenus.size(), 2);
    QCOMPARE(navigator.quickMenus[1].selector, combo(view, "Combo4"));
    QCOMPARE(navigator.quickMenus[1].book, Passage::at(0, 1));
    // The pick is still heading 1, but the book now shown has a single heading, so the selector is
    // expected to remain at entry 0.
    QCOMPARE(combo(view, "Combo4")->currentIndex(), 0);
}

// Choosing the heading that is already selected jumps back to it; closing the menu does not.
void TestFrmTxt::headingMenuJumpsToTheCurrentHeading()
{
    // Opened by heading: chapter and verse are -1, and the fifth argument names heading 1.
    FrmTxt *view = m_harness->open(0, 0, -1, -1, 1);
    QComboBox *headings = combo(view, "Combo4");
    QCOMPARE(headings->currentIndex(), 1);
    const int heading = headings->currentData().toInt();
    QVERIFY(isAtTop(view, heading));
    QScrollBar *bar = view->textControl()->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Makes sure the scroll really took the heading away from the top; otherwise the two clicks
    // below could not be told apart.
    QVERIFY(!isAtTop(view, heading));
    auto *quick = view->findChild<MultiButton *>(QStringLiteral("Quickmenu2"));

    m_harness->navigator.headingChoice = -1; // closed with "x"
    quick->click();
    QVERIFY(!isAtTop(view, heading));

    m_harness->navigator.headingChoice = 1;
    quick->click();
    QCOMPARE(m_harness->navigator.quickMenus.last().currentEntry, 1);
    // The index is 1 before and after, so no index change is signalled: the jump has to come from
    // the choice itself.
    QCOMPARE(headings->currentIndex(), 1);
    QVERIFY(isAtTop(view, heading));
}

// Runs against a real translation file whose path comes from the environment, and is skipped when
// the variable is unset or empty. Long verses wrap over several lines here, which the short lines
// of the generated translations do not.
void TestFrmTxt::worldEnglishBible()
{
    const QString web = qEnvironmentVariable("LESEPULT_WEB_BTD");
    if (web.isEmpty())
        QSKIP("LESEPULT_WEB_BTD names no World English Bible translation");
    TranslationTable table;
    table.assign({web});
    QVERIFY(table.inUse(0));
    // A second harness with its own table, next to the one from init(). It is local, so it is gone
    // before cleanup() releases the state that both use.
    Harness harness(*m_state, table);
    FrmTxt *view = harness.open(0, 0, 0, 0);
    QVERIFY(view);
    // Genesis has 50 chapters. The entries 4 and 2 chosen next are chapter 5, verse 3.
    QCOMPARE(combo(view, "Combo2")->count(), 50);
    choose(combo(view, "Combo2"), 4);
    choose(combo(view, "Combo3"), 2);
    const int position = versePosition(view, 5, 3);
    QCOMPARE(view->textControl()->textCursor().position(), position);
    QVERIFY(isAtTop(view, position));
    const QString line = view->textControl()->document()->findBlock(position).text();
    QVERIFY2(line.startsWith(QStringLiteral("3 Adam lived one hundred thirty years")),
             qPrintable(line));

    // Another width rewraps every line above: the verse stays at the top, narrower and wider.
    QWidget *frame = view->parentWidget();
    const QSize size = frame->size();
    // Both widths derive from the size saved before the loop: first half, then one and a half
    // times the original, so the second step triples the current width.
    for (const int width : {size.width() / 2, size.width() * 3 / 2}) {
        frame->resize(width, size.height());
        // The view may restore its place only after the resize events have been handled, so the
        // check is repeated while the event loop runs instead of being made once.
        QTRY_VERIFY2(isAtTop(view, position), qPrintable(QString::number(width)));
    }
    // Maximised, the control is told of its new size without the old one.
    frame->showMaximized();
    QTRY_VERIFY(isAtTop(view, position));
    QCOMPARE(view->textControl()->textCursor().position(), position);
    QVERIFY(m_sink->messages.isEmpty());
}

void TestFrmTxt::withoutTranslationsNoMessages()
{
    // Every translation file damaged: start-up named it; the view adds no anonymous boxes.
    const TranslationTable none;
    // With an empty table there is no text to load, yet the view must still open and accept a book
    // choice.
    Harness harness(*m_state, none);
    FrmTxt *view = harness.open(0, 0, 0, 0);
    QVERIFY(view);
    choose(combo(view, "Combo1"), 1);
    QCOMPARE(m_sink->texts(), QStringList());
}

// QVERIFY2 receives the button's name as its message, so a failure inside the loop tells which of
// the six it was.
void TestFrmTxt::pictureButtonsAndHandCursor()
{
    FrmTxt *view = m_harness->open(0, 0, 0, 0);
    for (const char *name :
         {"Command1", "cmdGoto", "QuickmenuText", "NoteText", "Quickmenu1", "Quickmenu2"}) {
        auto *button = view->findChild<MultiButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->buttonType(), int(MultiButton::Flat));
        // A picture that could not be loaded leaves a null pixmap and an empty-looking button
        // without any other error.
        QVERIFY2(!button->pictureNormal().isNull(), name);
    }
    // The hand on exactly the selectors, check boxes and picture buttons of the table; the
    // text view has no Command2, which the table shares with the book view.
    const QString faults = handCursorFaults(view, {}, {QStringLiteral("Command2")});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // Command1 is a flat picture button like the others in the loop but is expected to show no
    // hand.
    QVERIFY(!HandCursor::isShownBy(view->findChild<MultiButton *>(QStringLiteral("Command1"))));
}

// "how" picks the route to the passage. A chosen chapter leads to its verse 1 and a chosen book to
// 1:1, so those rows expect 0 for the parts that were not chosen.
void TestFrmTxt::passageShownOnceAndRememberedOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapterEntry");
    QTest::addColumn<int>("verseEntry");

    QTest::newRow("opened-in-other-book") << "open" << 1 << 1 << 0;
    QTest::newRow("opened-in-same-book") << "open" << 0 << 4 << 2;
    QTest::newRow("chapter-chosen") << "chapter" << 0 << 5 << 0;
    QTest::newRow("verse-chosen") << "verse" << 0 << 0 << 3;
    QTest::newRow("book-chosen") << "book" << 1 << 0 << 0;
}

void TestFrmTxt::passageShownOnceAndRememberedOnce()
{
    QFETCH(QString, how);
    QFETCH(int, book);
    QFETCH(int, chapterEntry);
    QFETCH(int, verseEntry);
    // Starts at verse 2 so that a jump to the first verse of a chapter or book can be told from a
    // verse index that was merely kept.
    FrmTxt *view = m_harness->open(0, 0, 0, 1);
    QVERIFY(view);
    // The spies and the revision are taken after the opening, so that its own scroll and resume
    // write are not counted.
    QSignalSpy shown(view, &FrmTxt::passageShown);
    QSignalSpy carets(view->textControl(), &QTextEdit::cursorPositionChanged);
    const quint64 before = m_state->revision();
    if (how == u"open")
        view->showPassage(Passage::fromEntries(0, book, chapterEntry, verseEntry));
    else if (how == u"chapter")
        choose(combo(view, "Combo2"), chapterEntry);
    else if (how == u"verse")
        choose(combo(view, "Combo3"), verseEntry);
    else
        choose(combo(view, "Combo1"), book);

    // One scroll and one resume write, whatever the selectors did on the way.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(m_state->revision() - before, quint64(1));
    // Checked for the two choices that stay in the loaded text. Loading another book replaces the
    // document, which can move the caret by itself.
    if (how == u"chapter" || how == u"verse")
        QCOMPARE(carets.size(), 1);
    const int position = versePosition(view, chapterEntry + 1, verseEntry + 1);
    QCOMPARE(view->textControl()->textCursor().position(), position);
    if (book == 0) // Exodus is too short to scroll
        QVERIFY(isAtTop(view, position));
    // fromEntries() above takes list entries from 0, at() takes numbers from 1: entries 4 and 2
    // are the same passage as chapter 5, verse 3.
    QCOMPARE(m_state->resume().textPassage(),
             Passage::at(0, book, chapterEntry + 1, verseEntry + 1));
    QCOMPARE(combo(view, "Combo2")->currentIndex(), chapterEntry);
    QCOMPARE(combo(view, "Combo3")->currentIndex(), verseEntry);
}

// The start is chapter entry 2, verse entry 0: three steps down give chapter entry 5, two steps up
// give 0, and four steps down the verses give verse entry 4.
void TestFrmTxt::arrowKeysKeepFocusInSelector_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("chapterEntry");
    QTest::addColumn<int>("verseEntry");

    QTest::newRow("down-through-chapters") << "Combo2" << int(Qt::Key_Down) << 3 << 5 << 0;
    QTest::newRow("up-through-chapters") << "Combo2" << int(Qt::Key_Up) << 2 << 0 << 0;
    QTest::newRow("down-through-verses") << "Combo3" << int(Qt::Key_Down) << 4 << 2 << 4;
}

void TestFrmTxt::arrowKeysKeepFocusInSelector()
{
    QFETCH(QString, selector);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, chapterEntry);
    QFETCH(int, verseEntry);
    FrmTxt *view = m_harness->open(0, 0, 2, 0);
    QWidget *top = view->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    // Without an active window QApplication has no focus widget, so the test has to wait for the
    // activation before it can follow the focus.
    QVERIFY(QTest::qWaitForWindowActive(top));
    combo(view, qPrintable(selector))->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < presses; ++i) {
        // Each key goes where the focus is now, as the keyboard sends it.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Each press shows a new passage. If that moved the focus into the text, the next key
        // would scroll or move the caret there instead of stepping through the list.
        QCOMPARE(focus->objectName(), selector);
        QTest::keyClick(focus, Qt::Key(key));
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), selector);
    QCOMPARE(combo(view, "Combo2")->currentIndex(), chapterEntry);
    QCOMPARE(combo(view, "Combo3")->currentIndex(), verseEntry);
    QCOMPARE(view->textControl()->textCursor().position(),
             versePosition(view, chapterEntry + 1, verseEntry + 1));
}

// Both keyboard ways to a context menu, Shift+F10 and the Menu key, from four selectors and one
// picture button. The text control has the focus in none of the rows.
void TestFrmTxt::menuKeysFromSelectors_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("shift-f10-in-chapters")
        << "Combo2" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("menu-key-in-verses") << "Combo3" << int(Qt::Key_Menu) << 0;
    QTest::newRow("menu-key-in-books") << "Combo1" << int(Qt::Key_Menu) << 0;
    QTest::newRow("shift-f10-in-translations")
        << "Combo6" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("shift-f10-on-heading-menu-button")
        << "Quickmenu2" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestFrmTxt::menuKeysFromSelectors()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Entries 4 and 2 are chapter 5, verse 3, hence the 5 in the caption below.
    FrmTxt *view = m_harness->open(0, 0, 4, 2);
    QWidget *target = view->findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(m_harness->menu->isVisible());
    // The menu is the caret's: it names the chapter the view shows.
    QAction *caps = m_harness->views->commands().item(QStringLiteral("mnuCapsIsRead"));
    QCOMPARE(caps->text(), TextCommands::capsIsReadCaption(5));
    // The key must open the menu without also stepping the selector that had the focus.
    QCOMPARE(combo(view, "Combo2")->currentIndex(), 4);
    m_harness->menu->hide();
}

// Supplies main() with a QApplication, which widgets need. The class is defined in a .cpp file, so
// the moc output is included after it, where the class is complete.
QTEST_MAIN(TestFrmTxt)
#include "tst_frmtxt.moc"
