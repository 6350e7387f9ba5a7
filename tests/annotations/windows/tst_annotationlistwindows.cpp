/*
 * Each test fills the stores of a fresh state, opens one window over them, sends it mouse or key
 * events, and then compares the list, the stores and what the sink, the navigator and the fixture
 * recorded. The translations are written once for the whole run, while sink, state and fixture are
 * built anew for every data row. Answers to questions and input requests are scripted, so they
 * have to be set before the click that uses them. Tests that need a real text view or window area
 * add a Harness of their own.
 */
#include "windowfixture.h"

#include "annotationwindows.h"
#include "frmbookmark.h"
#include "frmbookmtxt.h"
#include "frmnotetext.h"
#include "markingsample.h"

#include "annotationlisting.h"
#include "handcursorcheck.h"
#include "multibutton.h"
#include "bookcatalogue.h"
#include "sectionrecords.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

using namespace ViewFixture;

// The bookmark, marked-text and note windows driven headless: filling, the buttons with the
// user's answers, showing a passage, the marking colour and packing on close.
class TestAnnotationListWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // QTest runs init and cleanup around every data row, not just around each test function, so no
    // row sees the entries or messages of another.
    void init();
    void cleanup();

    void fillsListedEntries_data();
    void fillsListedEntries();
    void deleteAndChangeWithoutSelection_data();
    void deleteAndChangeWithoutSelection();
    void deleteRemovesLineAndSlot_data();
    void deleteRemovesLineAndSlot();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void renameKeepsRowAfterSorting();
    void renameCancelledChangesNothing();
    void editNoteShowsNewText();
    void closingPacks_data();
    void closingPacks();
    void showInTextViewSelectsPassage_data();
    void showInTextViewSelectsPassage();
    void bookViewButtonOpensPosition();
    void doubleClickOpensInTextView_data();
    void doubleClickOpensInTextView();
    void quickViewShowsMarkedText();
    void markingColour_data();
    void markingColour();
    void sampleTintsOnlyPureRed();
    void buttonsAndHandCursor_data();
    void buttonsAndHandCursor();
    void enterOpensSelectedEntry_data();
    void enterOpensSelectedEntry();

private:
    AnnotationListWindow *make(AnnotationKind kind);
    MultiButton *button(QWidget *window, const char *name) const;
    static void select(AnnotationListWindow *window, int row);
    qint32 versePosition(int chapter, int verse) const;

    // The files behind m_table live in this folder, which is removed when the test object goes.
    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<WindowFixture> m_fixture;
    // Owns the window that make() hands out as a plain pointer. It is declared last, so even
    // without cleanup it would be destroyed before the fixture and the state it works on.
    std::unique_ptr<AnnotationListWindow> m_window;
};

// Writing once is enough, because the data rows differ in their entries and not in the
// translations.
void TestAnnotationListWindows::initTestCase()
{
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

// The state has to exist before the fixture, which is built over it.
void TestAnnotationListWindows::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_fixture = std::make_unique<WindowFixture>(*m_state, m_table);
}

// Takes things down in the reverse order of init: the window was built from the fixture's context,
// and the fixture from the state, so each goes before what it depends on.
void TestAnnotationListWindows::cleanup()
{
    m_window.reset();
    m_fixture.reset();
    m_state.reset();
    m_sink.reset();
}

// Builds the window of the given kind and keeps it in m_window, so the returned pointer holds
// until the next call or cleanup. A new kind needs a case here, or m_window stays empty when
// show() is called.
AnnotationListWindow *TestAnnotationListWindows::make(AnnotationKind kind)
{
    switch (kind) {
    case AnnotationKind::Bookmarks:
        m_window = std::make_unique<FrmBookmark>(m_fixture->context);
        break;
    case AnnotationKind::MarkedTexts:
        m_window = std::make_unique<FrmBookmTxt>(m_fixture->context);
        break;
    case AnnotationKind::Notes:
        m_window = std::make_unique<FrmNotetext>(m_fixture->context);
        break;
    }
    // The window must be on screen for the tests that click at item positions or ask whether a
    // child is visible, since a child of a hidden window never counts as visible.
    m_window->show();
    return m_window.get();
}

void TestAnnotationListWindows::buttonsAndHandCursor_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::addColumn<bool>("hasHands");
    QTest::newRow("bookmarks") << AnnotationKind::Bookmarks << true;
    QTest::newRow("marked-texts") << AnnotationKind::MarkedTexts << true;
    // The note window must have no hand cursor controls at all, so the test expects an empty list
    // for it and a filled one for the other two.
    QTest::newRow("notes-get-none") << AnnotationKind::Notes << false;
}

// Looks the five buttons up by object name, so it also fails when one of them is renamed in a
// window.
void TestAnnotationListWindows::buttonsAndHandCursor()
{
    QFETCH(AnnotationKind, kind);
    QFETCH(bool, hasHands);
    AnnotationListWindow *window = make(kind);
    for (const char *name : {"Command1_0", "Command1_1", "Command1_2", "Command3_0", "Command3_1"})
        QCOMPARE(button(window, name)->buttonType(), int(MultiButton::Flat));
    QCOMPARE(HandCursor::controlsOf(window->objectName()).isEmpty(), !hasHands);
    // The helper returns its findings as text; an empty string passes, and anything else is
    // printed as the reason of the failure.
    const QString faults = handCursorFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

// Searches all descendants by object name and gives null when no MultiButton has that name.
MultiButton *TestAnnotationListWindows::button(QWidget *window, const char *name) const
{
    return window->findChild<MultiButton *>(QLatin1String(name));
}

// Chooses a row by a real click, so the window reacts as it does for a user. The row must exist,
// as item(row) is null otherwise.
void TestAnnotationListWindows::select(AnnotationListWindow *window, int row)
{
    QListWidget *list = window->list();
    // visualItemRect works in viewport coordinates, so a row scrolled out of sight would put the
    // click outside the visible list.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Finds where a verse of book 0 starts in the translation of slot 0. A failed read becomes an
// empty index, so both an unreadable file and a missing verse end in -1; a caller that adds an
// offset has to allow for that.
qint32 TestAnnotationListWindows::versePosition(int chapter, int verse) const
{
    const auto index =
        SectionRecords::readVerseIndex(m_table.path(0), BookCatalogue::fileBookNumber(0) - 1)
            .valueOr({});
    for (const VerseIndexRecord &record : index) {
        if (record.chapter == chapter && record.verse == verse)
            return record.position;
    }
    return -1;
}

// Fills every slot it can (500 bookmarks and marked texts, 251 notes), with a few of a
// translation that is not present, which keep their slots unseen.
void TestAnnotationListWindows::fillsListedEntries_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::newRow("bookmarks") << AnnotationKind::Bookmarks;
    QTest::newRow("marked-texts") << AnnotationKind::MarkedTexts;
    QTest::newRow("notes-full") << AnnotationKind::Notes;
}

void TestAnnotationListWindows::fillsListedEntries()
{
    QFETCH(AnnotationKind, kind);
    // The number of slots each store can fill: 251 for notes, 500 for the other two.
    const int count = kind == AnnotationKind::Notes ? 251 : 500;
    int listed = 0;
    for (int i = 0; i < count; ++i) {
        // Slot 9 is in no translation of the table and comes up at i = 7, 57, 107 and so on: 10
        // times in 500 entries and 5 times in 251. That leaves 490 or 246 lines to expect. The
        // other entries alternate between translations 0 and 1.
        const int translation = i % 50 == 7 ? 9 : i % 2;
        // 37 shares no factor with 1000, so no number repeats, and the wrap from 999 at i = 27 to
        // 36 at i = 28 keeps the texts from simply following the slots.
        const QString text = QStringLiteral("Eintrag %1").arg((i * 37) % 1000);
        listed += translation == 9 ? 0 : 1;
        if (kind == AnnotationKind::Bookmarks)
            m_state->bookmarks().add(Entries::bookmark(translation, 0, i, text));
        else if (kind == AnnotationKind::MarkedTexts)
            m_state->markedTexts().add(Entries::marked(translation, 0, i, 5, text));
        else
            m_state->notes().add(Entries::note(translation, 0, i, text));
    }
    AnnotationListWindow *window = make(kind);
    // The expected lines come from the listing class itself, called directly with the same table,
    // so the loop checks that the window shows its result unchanged and in the same order.
    const AnnotationListing listing = AnnotationListing::forTable(m_table);
    const QList<AnnotationLine> expected =
        kind == AnnotationKind::Bookmarks     ? listing.lines(m_state->bookmarks())
        : kind == AnnotationKind::MarkedTexts ? listing.lines(m_state->markedTexts())
                                              : listing.lines(m_state->notes());
    // listed was counted apart from the listing class, so entries wrongly dropped by both the
    // listing and the window are still noticed. Equal sizes also keep the loop below within both
    // lists.
    QCOMPARE(expected.size(), listed);
    QCOMPARE(window->list()->count(), listed);
    for (int row = 0; row < listed; ++row) {
        QCOMPARE(window->list()->item(row)->text(), expected[row].text);
        // The item carries its store slot as user data. After sorting, the row number says nothing
        // about the slot, so this is the link that deleting and renaming rely on.
        QCOMPARE(window->list()->item(row)->data(Qt::UserRole).toInt(), expected[row].slot);
    }
    QCOMPARE(window->list()->font().fixedPitch(), true);
    // Entries of the absent translation are left out without telling the user.
    QVERIFY(m_sink->messages.isEmpty());
}

void TestAnnotationListWindows::deleteAndChangeWithoutSelection_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("bookmark-delete") << AnnotationKind::Bookmarks << "Command1_1"
                                     << "Eintrag löschen";
    // Titles are compared letter by letter, and the marked-text window spells this one without the
    // r, so the row expects exactly that.
    QTest::newRow("marked-delete-typo") << AnnotationKind::MarkedTexts << "Command1_1"
                                        << "Eintag löschen";
    QTest::newRow("note-delete") << AnnotationKind::Notes << "Command1_1"
                                 << "Eintrag löschen";
    QTest::newRow("bookmark-change") << AnnotationKind::Bookmarks << "Command1_2"
                                     << "Eintrag ändern";
    QTest::newRow("note-change") << AnnotationKind::Notes << "Command1_2"
                                 << "Eintrag ändern";
}

// Every store gets an entry, so the message comes from the missing selection and not from an empty
// list.
void TestAnnotationListWindows::deleteAndChangeWithoutSelection()
{
    QFETCH(AnnotationKind, kind);
    QFETCH(QString, button);
    QFETCH(QString, title);
    m_state->bookmarks().add(Entries::bookmark(0, 0, 3, QStringLiteral("Anfang")));
    m_state->markedTexts().add(Entries::marked(0, 0, 3, 4, QStringLiteral("Anfang")));
    m_state->notes().add(Entries::note(0, 0, 3, QStringLiteral("Anfang")));
    AnnotationListWindow *window = make(kind);
    // Read after the window is open, so a difference later can only stem from the click.
    const quint64 revision = m_state->revision();
    // The fetched string named button hides the method of the same name, hence this->.
    QTest::mouseClick(this->button(window, button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, title);
    QCOMPARE(m_sink->messages[0].text,
             QStringLiteral("Sie müssen erst ein eintag in der Liste makieren."));
    QCOMPARE(m_state->revision(), revision);
    // The check for a selection has to come before any input: neither the input line nor the note
    // editor may have been asked.
    QVERIFY(m_fixture->inputRequests.isEmpty() && m_fixture->noteBuffers.isEmpty());
}

void TestAnnotationListWindows::deleteRemovesLineAndSlot_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::newRow("bookmarks") << AnnotationKind::Bookmarks;
    QTest::newRow("marked-texts") << AnnotationKind::MarkedTexts;
    QTest::newRow("notes") << AnnotationKind::Notes;
}

// Deletes the middle one of three entries, so that both a neighbour before and one behind it can
// be checked.
void TestAnnotationListWindows::deleteRemovesLineAndSlot()
{
    QFETCH(AnnotationKind, kind);
    const QStringList texts = {QStringLiteral("Anton"), QStringLiteral("Berta"),
                               QStringLiteral("Cäsar")};
    for (int i = 0; i < texts.size(); ++i) {
        m_state->bookmarks().add(Entries::bookmark(0, 0, i, texts[i]));
        m_state->markedTexts().add(Entries::marked(0, 0, i, 2, texts[i]));
        m_state->notes().add(Entries::note(0, 0, i, texts[i]));
    }
    AnnotationListWindow *window = make(kind);
    select(window, 1);
    const int slot = window->selectedSlot();
    // The texts are added in alphabetical order, so row 1 and slot 1 are the same entry here.
    QCOMPARE(slot, 1);
    if (kind == AnnotationKind::Notes)
        QCOMPARE(window->findChild<QPlainTextEdit *>("Text1")->toPlainText(), texts[1]);
    QTest::mouseClick(button(window, "Command1_1"), Qt::LeftButton);
    // Deleting a single entry asks no question, unlike clearing the list.
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(window->list()->count(), 2);
    QVERIFY(window->list()->item(0)->text().contains(texts[0]));
    QVERIFY(window->list()->item(1)->text().contains(texts[2]));
    const bool used = kind == AnnotationKind::Bookmarks     ? m_state->bookmarks().isUsed(1)
                      : kind == AnnotationKind::MarkedTexts ? m_state->markedTexts().isUsed(1)
                                                            : m_state->notes().isUsed(1);
    // Deleting leaves a hole: had the entry of slot 2 moved down, slot 1 would be in use again.
    // The moving is left to the closing of the window.
    QVERIFY(!used);
    // No neighbour is chosen in place of the deleted line, so a second click on delete cannot
    // remove another entry by accident. -1 stands for no selection.
    QCOMPARE(window->selectedSlot(), -1);
    if (kind == AnnotationKind::Notes)
        QVERIFY(window->findChild<QPlainTextEdit *>("Text1")->toPlainText().isEmpty());
}

void TestAnnotationListWindows::clearAsksFirst_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::addColumn<bool>("yes");
    QTest::newRow("bookmarks-yes") << AnnotationKind::Bookmarks << true;
    QTest::newRow("bookmarks-no") << AnnotationKind::Bookmarks << false;
    QTest::newRow("marked-yes") << AnnotationKind::MarkedTexts << true;
    QTest::newRow("notes-yes") << AnnotationKind::Notes << true;
    QTest::newRow("notes-no") << AnnotationKind::Notes << false;
}

// With yes both the store and the list go from 4 entries to 0, with no both keep all 4. Checking
// both catches a window that empties its list but not the store, or the reverse.
void TestAnnotationListWindows::clearAsksFirst()
{
    QFETCH(AnnotationKind, kind);
    QFETCH(bool, yes);
    for (int i = 0; i < 4; ++i) {
        m_state->bookmarks().add(Entries::bookmark(0, 0, i, QStringLiteral("B%1").arg(i)));
        m_state->markedTexts().add(Entries::marked(0, 0, i, 1, QStringLiteral("M%1").arg(i)));
        m_state->notes().add(Entries::note(0, 0, i, QStringLiteral("N%1").arg(i)));
    }
    AnnotationListWindow *window = make(kind);
    // The question is answered from this list during the click, so it must be filled beforehand.
    m_sink->answers = {yes};
    QTest::mouseClick(button(window, "Command1_0"), Qt::LeftButton);
    // The sink records questions along with plain messages, so one entry means that one question
    // was asked and nothing reported afterwards.
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].text, QStringLiteral("Liste wirklich löschen ?"));
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("Liste löschen"));
    const int used = kind == AnnotationKind::Bookmarks     ? m_state->bookmarks().usedCount()
                     : kind == AnnotationKind::MarkedTexts ? m_state->markedTexts().usedCount()
                                                           : m_state->notes().usedCount();
    QCOMPARE(used, yes ? 0 : 4);
    QCOMPARE(window->list()->count(), yes ? 0 : 4);
}

// After renaming, the list is sorted again and the line at the old row is selected, which
// now stands for another entry.
void TestAnnotationListWindows::renameKeepsRowAfterSorting()
{
    // All three share position 10, so the new order is decided by the text. Slots 0, 1 and 2 hold
    // Anton, Berta and Cäsar.
    for (const QString &text :
         {QStringLiteral("Anton"), QStringLiteral("Berta"), QStringLiteral("Cäsar")})
        m_state->bookmarks().add(Entries::bookmark(0, 0, 10, text));
    AnnotationListWindow *window = make(AnnotationKind::Bookmarks);
    select(window, 0);
    m_fixture->inputAnswers = {QStringLiteral("Zacharias")};
    QTest::mouseClick(button(window, "Command1_2"), Qt::LeftButton);
    // A request is recorded as title and preset text joined by a bar, which shows that the old
    // name is offered for editing.
    QCOMPARE(m_fixture->inputRequests, QStringList{QStringLiteral("Lesezeichen|Anton")});
    QCOMPARE(m_state->bookmarks().at(0).description.trimmed(), QStringLiteral("Zacharias"));
    // Slot 0 now sorts last, giving the slot order 1, 2, 0 for the rows.
    QVERIFY(window->list()->item(2)->text().contains(QStringLiteral("Zacharias")));
    QCOMPARE(window->list()->currentRow(), 0);
    // Row 0 stays chosen but now stands for Berta in slot 1. The tooltip below would read the same
    // for all three entries, so this line is the one that tells them apart.
    QCOMPARE(window->selectedSlot(), 1);
    QCOMPARE(window->list()->toolTip(), QStringLiteral("1.Mose Position:10"));
}

void TestAnnotationListWindows::renameCancelledChangesNothing()
{
    m_state->markedTexts().add(Entries::marked(0, 0, 4, 9, QStringLiteral("Licht")));
    AnnotationListWindow *window = make(AnnotationKind::MarkedTexts);
    select(window, 0);
    const quint64 revision = m_state->revision();
    // An answer of nothing but blanks counts as cancelled, so the old description must not be
    // overwritten with an empty one.
    m_fixture->inputAnswers = {QStringLiteral("   ")};
    QTest::mouseClick(button(window, "Command1_2"), Qt::LeftButton);
    QCOMPARE(m_fixture->inputRequests, QStringList{QStringLiteral("Wichtiger Text|Licht")});
    // An unchanged revision shows that the store was not written at all, not even with the same
    // text.
    QCOMPARE(m_state->revision(), revision);
    QVERIFY(window->list()->item(0)->text().contains(QStringLiteral("Licht")));
}

void TestAnnotationListWindows::editNoteShowsNewText()
{
    // Three characters behind the start of the verse, so the label can only read 2,1 if a position
    // inside a verse is traced back to that verse.
    m_state->notes().add(Entries::note(0, 0, versePosition(2, 1) + 3, QStringLiteral("Alt")));
    m_state->notes().add(Entries::note(1, 0, 0, QStringLiteral("Zweite")));
    AnnotationListWindow *window = make(AnnotationKind::Notes);
    select(window, 0);
    QCOMPARE(window->findChild<QLabel *>("Label2")->text(),
             QStringLiteral("Prüfbibel %1 2,1").arg(BookCatalogue::abbreviation(0)));
    m_fixture->inputAnswers = {QStringLiteral("Neu geschrieben")};
    QTest::mouseClick(button(window, "Command1_2"), Qt::LeftButton);
    // The editor was handed the stored text, so the user edits the old note instead of starting
    // from nothing.
    QCOMPARE(m_fixture->noteBuffers, QStringList{QStringLiteral("Alt")});
    QCOMPARE(m_state->notes().at(0).note.trimmed(), QStringLiteral("Neu geschrieben"));
    // The edited note stays chosen, and its text field has to show the new text without another
    // click.
    QCOMPARE(window->selectedSlot(), 0);
    QCOMPARE(window->findChild<QPlainTextEdit *>("Text1")->toPlainText(),
             QStringLiteral("Neu geschrieben"));
}

// Closing the bookmark and marked-text windows moves the entries behind a hole down; the
// note window leaves the slots.
void TestAnnotationListWindows::closingPacks_data()
{
    // Holds the enum as an int, which the test turns back into a Window value.
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("packs");
    QTest::newRow("bookmarks") << int(AnnotationWindows::Window::Bookmarks) << true;
    QTest::newRow("marked-texts") << int(AnnotationWindows::Window::MarkedTexts) << true;
    QTest::newRow("notes") << int(AnnotationWindows::Window::Notes) << false;
}

void TestAnnotationListWindows::closingPacks()
{
    QFETCH(int, window);
    QFETCH(bool, packs);
    // Gives the windows an area to live in. It is declared before the AnnotationWindows object, so
    // it is destroyed after it.
    Harness harness(*m_state, m_table);
    AnnotationWindows windows(harness.area, m_fixture->context);
    for (int i = 0; i < 3; ++i) {
        m_state->bookmarks().add(Entries::bookmark(0, 0, i, QStringLiteral("B%1").arg(i)));
        m_state->markedTexts().add(Entries::marked(0, 0, i, 1, QStringLiteral("M%1").arg(i)));
        m_state->notes().add(Entries::note(0, 0, i, QStringLiteral("N%1").arg(i)));
    }
    const auto which = AnnotationWindows::Window(window);
    auto *list = qobject_cast<AnnotationListWindow *>(windows.open(which));
    QVERIFY(list);
    // Opening a window that is already open returns the same one, and the area still holds a
    // single subwindow.
    QCOMPARE(windows.open(which), list);
    QCOMPARE(harness.area->subWindowList().size(), 1);
    select(list, 0);
    QTest::mouseClick(button(list, "Command1_1"), Qt::LeftButton);
    windows.close(which);
    // The window may go only once the event loop runs, so the check is repeated until it succeeds
    // or times out.
    QTRY_VERIFY(!windows.window(which));
    QCOMPARE(harness.area->subWindowList().size(), 0);
    // Reads a slot of whichever store belongs to the window; default serves the notes. The text is
    // trimmed, so padding does not matter and an unused slot reads as empty.
    const auto slotText = [&](int slot) {
        switch (which) {
        case AnnotationWindows::Window::Bookmarks:
            return m_state->bookmarks().at(slot).description.trimmed();
        case AnnotationWindows::Window::MarkedTexts:
            return m_state->markedTexts().at(slot).description.trimmed();
        default:
            return m_state->notes().at(slot).note.trimmed();
        }
    };
    // Slot 0 was deleted. With packing, entries 1 and 2 move to slots 0 and 1 and slot 2 becomes
    // empty; the final digit is compared because the letter before it differs between the stores.
    if (packs) {
        QVERIFY(slotText(0).endsWith(QLatin1Char('1')));
        QVERIFY(slotText(1).endsWith(QLatin1Char('2')));
        QVERIFY(slotText(2).isEmpty());
    } else {
        // Without packing the hole stays at slot 0 and N1 is still in slot 1.
        QVERIFY(slotText(0).isEmpty());
        QCOMPARE(slotText(1), QStringLiteral("N1"));
    }
}

// A real text view opens at the entry's verse with the entry's range selected: the marked
// text's length, one character for the others; then the list window is handled.
void TestAnnotationListWindows::showInTextViewSelectsPassage_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::addColumn<int>("length");
    QTest::newRow("bookmark") << AnnotationKind::Bookmarks << 1;
    QTest::newRow("marked-text") << AnnotationKind::MarkedTexts << 12;
    QTest::newRow("note") << AnnotationKind::Notes << 1;
}

void TestAnnotationListWindows::showInTextViewSelectsPassage()
{
    QFETCH(AnnotationKind, kind);
    QFETCH(int, length);
    Harness harness(*m_state, m_table);
    // Passes the navigator's request on to the harness's real text views. The callback refers to
    // the local harness, so it may only be used until this test function returns.
    m_fixture->navigator.forwardTextView = [&harness](const Passage &passage, int length) {
        harness.views->OpenPassageInTextView(passage, length);
    };
    const qint32 position = versePosition(5, 3) + 2;
    // Guards the lookup: a missing verse would give -1 + 2 = 1, and a verse at the very start 2,
    // so only a verse found further on passes.
    QVERIFY(position > 2);
    m_state->bookmarks().add(Entries::bookmark(0, 0, position, QStringLiteral("Reise")));
    m_state->markedTexts().add(Entries::marked(0, 0, position, 12, QStringLiteral("Reise")));
    m_state->notes().add(Entries::note(0, 0, position, QStringLiteral("Reise")));
    AnnotationListWindow *window = make(kind);
    auto *show = window->findChild<MultiButton *>("Command3_0");
    // First click with no line chosen: no view may open and the after-show step must not run.
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(!harness.views->activeView());
    QVERIFY(m_fixture->afterShowCalls.isEmpty());
    // Without a chosen entry the button says so instead of doing nothing.
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("Eintrag anzeigen"));

    select(window, 0);
    QTest::mouseClick(show, Qt::LeftButton);
    FrmTxt *view = harness.views->activeView();
    QVERIFY(view);
    QCOMPARE(view->translationSlot(), 0);
    QCOMPARE(view->bookIndex(), 0);
    const QTextCursor selection = view->textControl()->textCursor();
    // Positions in the text control equal the positions stored with the entry, so a marked text of
    // 12 characters must be selected from position to position + 12.
    QCOMPARE(selection.selectionStart(), position);
    QCOMPARE(selection.selectionEnd(), position + length);
    // The list window itself is passed on, once, and only after the click that really opened
    // something.
    QCOMPARE(m_fixture->afterShowCalls, QList<QWidget *>{window});
}

void TestAnnotationListWindows::doubleClickOpensInTextView_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::newRow("bookmark") << AnnotationKind::Bookmarks;
    QTest::newRow("marked-text") << AnnotationKind::MarkedTexts;
    QTest::newRow("note") << AnnotationKind::Notes;
}

// A double-click on a line opens that line's entry, even when another line was chosen, and
// with a click in between that left no line chosen.
void TestAnnotationListWindows::doubleClickOpensInTextView()
{
    QFETCH(AnnotationKind, kind);
    // The two entries of each store differ in position, 5 and 40, so the recorded opening tells
    // which line was used.
    m_state->bookmarks().add(Entries::bookmark(0, 0, 5, QStringLiteral("Anfang")));
    m_state->bookmarks().add(Entries::bookmark(0, 0, 40, QStringLiteral("Mitte")));
    m_state->markedTexts().add(Entries::marked(0, 0, 5, 3, QStringLiteral("Anfang")));
    m_state->markedTexts().add(Entries::marked(0, 0, 40, 3, QStringLiteral("Mitte")));
    m_state->notes().add(Entries::note(0, 0, 5, QStringLiteral("Anfang")));
    m_state->notes().add(Entries::note(0, 0, 40, QStringLiteral("Mitte")));
    AnnotationListWindow *window = make(kind);
    window->show();
    auto *list = window->findChild<QListWidget *>(QStringLiteral("List1"));
    QCOMPARE(list->count(), 2);
    select(window, 0);
    // Leaves no line selected although row 0 was clicked before, so an entry remembered from that
    // click would show up as position 5.
    list->clearSelection();
    QListWidgetItem *second = list->item(1);
    const QPoint at = list->visualItemRect(second).center();
    // The first click of the pair chooses the line, the second one opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // Exactly one opening: the single clicks must not open anything, and the double-click must not
    // do so twice.
    QCOMPARE(m_fixture->navigator.textViewOpenings.size(), 1);
    QCOMPARE(m_fixture->navigator.textViewOpenings[0].passage.position, 40);
    QVERIFY(m_sink->messages.isEmpty());
}

void TestAnnotationListWindows::bookViewButtonOpensPosition()
{
    m_state->bookmarks().add(Entries::bookmark(1, 0, 17, QStringLiteral("Wort")));
    AnnotationListWindow *window = make(AnnotationKind::Bookmarks);
    auto *show = window->findChild<MultiButton *>("Command3_1");
    // The button is enabled even with nothing chosen, because a click then explains what is
    // missing instead of being ignored.
    QVERIFY(show->isEnabled());
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(m_fixture->navigator.bookViewOpenings.isEmpty());
    QCOMPARE(m_sink->messages.size(), 1);
    select(window, 0);
    QTest::mouseClick(show, Qt::LeftButton);
    // One click is recorded as two openings of the same passage. Comparing the whole list checks
    // their number as well as their content, while the after-show step runs just once.
    const QList<Passage> twice(2, Passage::atPosition(1, 0, 17));
    QCOMPARE(m_fixture->navigator.bookViewOpenings, twice);
    QCOMPARE(m_fixture->afterShowCalls.size(), 1);
}

void TestAnnotationListWindows::quickViewShowsMarkedText()
{
    const qint32 start = versePosition(1, 5);
    // The verse as the book text holds it, after its number.
    const QString verse = QStringLiteral("5 Und Gott nannte das Licht Tag.");
    // The marked range covers the 32 characters of the verse including its number, so a start or
    // length off by one would change the text in the quick view.
    m_state->markedTexts().add(Entries::marked(0, 0, start, verse.size(), QStringLiteral("Tag")));
    AnnotationListWindow *window = make(AnnotationKind::MarkedTexts);
    auto *quickView = window->findChild<QPlainTextEdit *>("Text1");
    auto *quickSwitch = window->findChild<QCheckBox *>("Check1");
    QCOMPARE(window->height(), FrmBookmTxt::PlainHeight);
    QVERIFY(!quickView->isVisible());
    select(window, 0);
    // While the quick view is off, choosing a line must not fill it; only the tooltip tells about
    // the passage.
    QVERIFY(quickView->toPlainText().isEmpty());
    QCOMPARE(window->list()->toolTip(),
             QStringLiteral("1.Mose StartPos:%1 Länge:%2").arg(start).arg(verse.size()));

    // Switching on has to load the line that is already chosen, as no new selection follows.
    quickSwitch->click();
    QCOMPARE(window->height(), FrmBookmTxt::QuickViewHeight);
    QVERIFY(quickView->isVisible());
    QCOMPARE(quickView->toPlainText(), verse);
    // Switching off clears the text and brings back the smaller height, so no old passage is left
    // when it is switched on again.
    quickSwitch->click();
    QVERIFY(quickView->toPlainText().isEmpty());
    QCOMPARE(window->height(), FrmBookmTxt::PlainHeight);
}

void TestAnnotationListWindows::markingColour_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("expected");
    QTest::newRow("green-taken") << 0x00ff00 << 0x00ff00;
    // An answer of 0 counts as no choice, and the colour set at the start of the test stays.
    QTest::newRow("cancelled") << 0 << 0x123456;
    // The number keeps blue in its highest byte and red in its lowest, so 0xff0000 is blue, not
    // red as in the usual RGB notation.
    QTest::newRow("blue-taken") << 0xff0000 << 0xff0000;
}

void TestAnnotationListWindows::markingColour()
{
    QFETCH(int, chosen);
    QFETCH(int, expected);
    // A start colour that differs from all the answers, so the cancelled row can show that it was
    // kept.
    m_state->setMarkedColor(0x123456);
    AnnotationListWindow *window = make(AnnotationKind::MarkedTexts);
    m_fixture->colorAnswer = chosen;
    QTest::mouseClick(button(window, "Command2"), Qt::LeftButton);
    QCOMPARE(m_state->markedColor(), expected);
    auto *swatch = window->findChild<QLabel *>("MarkColor");
    QCOMPARE(swatch->palette().color(QPalette::Window), BookCatalogue::colorFromInt(expected));
    const QImage sample = window->findChild<QLabel *>("PicWork")->pixmap().toImage();
    // This pixel is pure red in the untinted picture, as sampleTintsOnlyPureRed checks, so it must
    // have taken on the marking colour.
    QCOMPARE(sample.pixelColor(16, 15), BookCatalogue::colorFromInt(expected));

    // The swatch is a label that reacts to a click by setting a fixed colour, whatever was chosen
    // before. 33023 is 0x0080ff: red 255 in the low byte, green 128, blue 0.
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(m_state->markedColor(), 33023);
    QCOMPARE(swatch->palette().color(QPalette::Window), QColor(255, 128, 0));
}

// Only an exact 255, 0, 0 is replaced. Red lowered to 254 or blue raised to 1 is enough to keep a
// pixel as it was, so there is no tolerance for near matches.
void TestAnnotationListWindows::sampleTintsOnlyPureRed()
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(254, 0, 0));
    picture.setPixel(2, 0, qRgb(255, 0, 1));
    const QImage tinted = MarkingSample::tinted(picture, QColor(0, 128, 255));
    QCOMPARE(tinted.pixel(0, 0), qRgb(0, 128, 255));
    QCOMPARE(tinted.pixel(1, 0), qRgb(254, 0, 0));
    QCOMPARE(tinted.pixel(2, 0), qRgb(255, 0, 1));
    // Ties the sample picture to the rule above: were this pixel not pure red, the colour check in
    // markingColour would look at a spot that is never tinted.
    QVERIFY(MarkingSample::backup().pixel(16, 15) == qRgb(255, 0, 0));
}

void TestAnnotationListWindows::enterOpensSelectedEntry_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::addColumn<int>("length");
    QTest::newRow("bookmark") << AnnotationKind::Bookmarks << 1;
    QTest::newRow("marked-text") << AnnotationKind::MarkedTexts << 12;
    QTest::newRow("note") << AnnotationKind::Notes << 1;
}

// A keyboard user opens an entry as the Text button opens it: with Return or the keypad's Enter.
void TestAnnotationListWindows::enterOpensSelectedEntry()
{
    QFETCH(AnnotationKind, kind);
    QFETCH(int, length);
    m_state->bookmarks().add(Entries::bookmark(0, 0, 120, QStringLiteral("Reise")));
    m_state->markedTexts().add(Entries::marked(0, 0, 120, 12, QStringLiteral("Reise")));
    m_state->notes().add(Entries::note(0, 0, 120, QStringLiteral("Reise")));
    AnnotationListWindow *window = make(kind);
    window->activateWindow();
    // Focus is only reported in the active window, so hasFocus() below could fail if the test did
    // not wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QListWidget *list = window->list();
    list->setFocus();
    QVERIFY(list->hasFocus());
    // A reference, so it shows each new opening without being fetched again.
    const QList<RecordingNavigator::Opening> &openings = m_fixture->navigator.textViewOpenings;

    // The list has the focus but no chosen line, so Return must open nothing.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY2(openings.isEmpty(), "nothing chosen, nothing opened");

    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(openings.size(), 1);
    QCOMPARE(openings.last().passage.position, 120);
    // The same lengths as with the Text button: 12 for the marked text, 1 for a bookmark or a
    // note.
    QCOMPARE(openings.last().selectionLength, length);
    QCOMPARE(m_fixture->afterShowCalls.size(), 1);
    // The keypad sends another key code than Return, so a window that handled only Key_Return
    // would still stand at one opening.
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(openings.size(), 2);
    // Other keys keep their work in the list.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(openings.size(), 2);
}

QTEST_MAIN(TestAnnotationListWindows)
#include "tst_annotationlistwindows.moc"
