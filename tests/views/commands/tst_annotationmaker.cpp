/*
 * Drives the commands that turn a selection into a bookmark, a marked text or a note, and checks
 * what ends up in the persisted state, in the message sink and on the screen. Each test starts
 * with a fresh state and harness and one open view, sets the answer the stubbed dialogs will give,
 * selects a range and runs a command. The stubs log what they were offered in m_proposed, so a
 * test can also prove that a dialog was never opened. The last two tests leave the harness aside
 * and work on the note editor directly.
 */
#include "viewfixture.h"

#include "annotationmaker.h"
#include "frmnotetextinput.h"
#include "noteindicator.h"
#include "textcommands.h"

#include "annotationlisting.h"

#include "bookcatalogue.h"
#include "multibutton.h"
#include "persistedstateio.h"
#include "settingsstore.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace ViewFixture;

// Bookmarks, marked texts and notes made from a view's selection, what the views show of
// them, and the note editor.
class TestAnnotationMaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void withoutSelection_data();
    void withoutSelection();
    void bookmark_data();
    void bookmark();
    void bookmarkListFull();
    void wholeVerseIsListedUnderItself_data();
    void wholeVerseIsListedUnderItself();
    void markedTextColouredAtOnce();
    void markedTextColouredAfterReopenAndRestart();
    void markedTextListFullIsNotColoured();
    void note_data();
    void note();
    void noteListFull();
    void noteIndicatorFollowsCaret();
    void noteEditor_data();
    void noteEditor();
    void noteEditorLimitsLength();

private:
    void select(int start, int end);
    QColor colourAt(FrmTxt *view, int position) const;
    void useInput(const QString &answer);

    // m_dir and m_table are filled once in initTestCase and shared by the tests; the members below
    // them are rebuilt or cleared in init, so nothing that one test stores reaches the next.
    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    // Declared before m_harness, which is built on a reference to this state. Members are
    // destroyed in reverse order, so the harness would still go first if cleanup had not run.
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<Harness> m_harness;
    FrmTxt *m_view = nullptr;
    QStringList m_proposed; // what the input box and note editor were offered
    // Read by the stubs at the moment a dialog is asked for, so a test may set it at any time
    // before it runs the command. An empty string stands for a cancelled dialog.
    QString m_answer;
};

void TestAnnotationMaker::initTestCase()
{
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

// Runs before each test row. The order matters: the state must exist before the harness that
// refers to it, and the dialogs are replaced before a test can trigger a command, because a real
// modal dialog would block the run.
void TestAnnotationMaker::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    m_proposed.clear();
    m_answer.clear();
    TextCommandDialogs dialogs;
    dialogs.input = [this](const QString &prompt, const QString &title, const QString &proposed) {
        // One input box adds three entries in the order prompt, title, proposal, while the note
        // editor adds a single one. Tests rely on these positions, for example value(2) for the
        // proposed text.
        m_proposed << prompt << title << proposed;
        return m_answer;
    };
    dialogs.editNote = [this](const QString &buffer) {
        m_proposed << buffer;
        return m_answer;
    };
    m_harness->views->commands().setDialogs(dialogs);
    m_view = m_harness->open(0, 0, 1, 0);
    QVERIFY(m_view);
}

// Tears down in the opposite order to init, so that the harness is gone before the state it refers
// to.
void TestAnnotationMaker::cleanup()
{
    m_harness.reset();
    m_state.reset();
    m_sink.reset();
}

// Puts the anchor at start and the caret at end, both as document positions, with end itself not
// included. The copied cursor has to be set back on the control, since moving the copy does not
// change the visible selection.
void TestAnnotationMaker::select(int start, int end)
{
    QTextCursor cursor = m_view->textControl()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_view->textControl()->setTextCursor(cursor);
}

QColor TestAnnotationMaker::colourAt(FrmTxt *view, int position) const
{
    QTextCursor cursor(view->textControl()->document());
    // A text cursor reports the format of the character before it, so it has to stand one place
    // behind the character asked for. The last position that may be asked for is therefore the
    // character count minus two.
    cursor.setPosition(position + 1);
    // Text without a background yields Qt's default brush, whose colour is black. Unmarked text
    // thus gives an ordinary colour that can be compared with the marking colour.
    return cursor.charFormat().background().color();
}

void TestAnnotationMaker::useInput(const QString &answer)
{
    m_answer = answer;
}

void TestAnnotationMaker::withoutSelection_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    QTest::newRow("bookmark") << "mnuLesezeichenX"
                              << "Sie müssen erst eine kleine stelle im Text markieren, \n"
                                 "wo das Lesezeichen sein soll !"
                              << "Lesezeichen markieren";
    QTest::newRow("marked-text") << "MnuWichtigerText"
                                 << "Sie haben keinen Text markiert !"
                                 << "Wichtiger Text markieren";
    QTest::newRow("note") << "mnuNotetext"
                          << "Sie müssen erst eine kleine stelle im Text markieren,\n"
                             "dort wird dann die Notiz/Anmerkung angezeigt  !"
                          << "Notiz/Anmerkung markieren";
}

// The answer is set although no dialog should appear: if a command went on without a selection, it
// would get a usable text and store it, and the checks below would notice.
void TestAnnotationMaker::withoutSelection()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, title);
    useInput(QStringLiteral("egal"));
    m_harness->views->commands().item(item)->trigger();
    QCOMPARE(m_sink->texts(), QStringList{text});
    QCOMPARE(m_sink->messages.first().title, title);
    QCOMPARE(m_sink->messages.first().icon, MessageSink::Icon::Information);
    // An empty log means that neither the input box nor the note editor was opened; the refusal
    // comes before the question.
    QVERIFY(m_proposed.isEmpty());
    // Adding the three counts is enough, as the sum can be zero only if no list took an entry.
    QCOMPARE(m_state->bookmarks().usedCount() + m_state->markedTexts().usedCount() +
                 m_state->notes().usedCount(),
             0);
}

void TestAnnotationMaker::bookmark_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");

    QTest::newRow("named") << "Schöpfung"
                           << "Schöpfung";
    QTest::newRow("cancelled") << ""
                               << "";
    QTest::newRow("cut-to-100") << QString(130, u'x') << QString(100, u'x');
    // Accepted by the box, but a blank description leaves the slot free.
    QTest::newRow("blank-leaves-slot-free") << "   "
                                            << "";
}

// Selects from two characters into verse 2:2, so that the stored position can be told apart from
// the start of the verse. Rows with an empty expected text stop after checking that slot 0 is
// still free.
void TestAnnotationMaker::bookmark()
{
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    const int verse = versePosition(m_view, 2, 2);
    select(verse + 2, verse + 6);
    useInput(answer);
    m_harness->views->commands().MakeBookmark();
    // value() gives an empty string for a missing entry, so a dialog that was not opened shows up
    // as a failed comparison and not as an access past the end of the list.
    QCOMPARE(m_proposed.value(0), AnnotationMaker::bookmarkPrompt());
    QCOMPARE(m_proposed.value(1), QStringLiteral("Lesezeichen"));
    QCOMPARE(m_proposed.value(2), QStringLiteral("Lesezeichen"));
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(m_state->bookmarks().isUsed(0), !stored.isEmpty());
    if (stored.isEmpty())
        return;
    const BookmarkEntry &entry = m_state->bookmarks().at(0);
    // Compared without its spaces, so that any padding of the stored text plays no part. In the
    // long row an answer of 130 characters has to come back as 100.
    QCOMPARE(FixedText::trimSpaces(entry.description), stored);
    QCOMPARE(entry.translation, 0);
    QCOMPARE(entry.book, 0);
    QCOMPARE(entry.position, verse + 2);
}

void TestAnnotationMaker::wholeVerseIsListedUnderItself_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("fromChapterTitle");

    QTest::newRow("bookmark-first-verse-of-chapter") << "bookmark" << 2 << 1 << false;
    QTest::newRow("bookmark-inside-chapter") << "bookmark" << 1 << 3 << false;
    QTest::newRow("marked-first-verse-of-chapter") << "marked" << 2 << 1 << false;
    QTest::newRow("note-first-verse-of-chapter") << "note" << 2 << 1 << false;
    QTest::newRow("note-inside-chapter") << "note" << 1 << 4 << false;
    QTest::newRow("bookmark-from-chapter-title") << "bookmark" << 2 << 1 << true;
}

// The selection begins exactly on a verse boundary, or even on the title line before it, where a
// lookup could easily land on the preceding verse. The stored entry is turned back into a passage
// by the listing, which must name the verse that was selected.
void TestAnnotationMaker::wholeVerseIsListedUnderItself()
{
    // A triple-click or a drag from the verse number selects from the number on.
    QFETCH(QString, kind);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(bool, fromChapterTitle);
    const int start = versePosition(m_view, chapter, verse);
    const QTextBlock block = m_view->textControl()->document()->findBlock(start);
    // A block's length includes its paragraph separator, so one is taken off to end behind the
    // last visible character. A block at 100 with length 41 gives 140.
    const int end = block.position() + block.length() - 1;
    // Or from the "Kapitel N" line above it.
    select(fromChapterTitle ? block.previous().position() : start, end);
    useInput(QStringLiteral("Ganzer Vers"));
    TextCommands &commands = m_harness->views->commands();
    const AnnotationListing listing = AnnotationListing::forTable(m_table);
    QString line;
    // List lines align chapter and verse in columns; a note's passage does not.
    QString expected = QStringLiteral("1.Mose %1,%2").arg(chapter, 3).arg(verse, 2);
    if (kind == QLatin1String("bookmark")) {
        // The bookmark is the first one in a fresh state, so its line is the first. If nothing was
        // stored, value(0) gives an empty line and the final check fails with that line printed.
        commands.MakeBookmark();
        line = listing.lines(m_state->bookmarks()).value(0).text;
    } else if (kind == QLatin1String("marked")) {
        commands.MakeMarkedText();
        line = listing.lines(m_state->markedTexts()).value(0).text;
    } else {
        commands.MakeNote();
        QVERIFY(m_state->notes().isUsed(0));
        line = listing.notePassage(m_state->notes().at(0));
        // For chapter 2, verse 1 this gives "1.Mose 2,1", where the padded form used for the other
        // two kinds reads "1.Mose   2, 1".
        expected = QStringLiteral("1.Mose %1,%2").arg(chapter).arg(verse);
    }
    QVERIFY2(line.contains(expected), qPrintable(line));
}

// Fills each slot through the live list and keeps a copy of it. Comparing the two afterwards shows
// that the refused bookmark neither replaced an entry nor changed one.
void TestAnnotationMaker::bookmarkListFull()
{
    BookmarkList &list = m_state->bookmarks();
    for (int slot = 0; slot < BookmarkList::SlotCount; ++slot)
        list.set(slot, {1, 2, slot, QStringLiteral("voll")});
    const BookmarkList before = list;
    select(10, 12);
    useInput(QStringLiteral("noch eins"));
    m_harness->views->commands().MakeBookmark();
    QCOMPARE(m_sink->texts(),
             QStringList{"Die Lesezeichenliste ist voll !\n"
                         "Um neue Lesezeichen hinzu zufügen, löschen sie in der Lesezeichenliste\n"
                         "ein oder mehrere Lesezeichen ."});
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Lesezeichen markieren"));
    QVERIFY(list == before);
}

// Marks verse 2:1 up to the start of 2:2, so the line break between them belongs to the range. It
// appears as a newline at the end of the proposed text and counts in the stored length.
void TestAnnotationMaker::markedTextColouredAtOnce()
{
    const int verse = versePosition(m_view, 2, 1);
    const QColor before = colourAt(m_view, verse + 5);
    select(verse, versePosition(m_view, 2, 2));
    useInput(QStringLiteral("Vollendung"));
    m_harness->views->commands().MakeMarkedText();
    QCOMPARE(m_proposed.value(0), AnnotationMaker::markedTextPrompt());
    QCOMPARE(m_proposed.value(1), QStringLiteral("Wichtiger Text"));
    QCOMPARE(m_proposed.value(2), QStringLiteral("1 So wurden vollendet Himmel und Erde.\n"));
    const MarkedTextEntry &entry = m_state->markedTexts().at(0);
    QCOMPARE(entry.start, verse);
    QCOMPARE(entry.length, versePosition(m_view, 2, 2) - verse);
    QCOMPARE(FixedText::trimSpaces(entry.description), QStringLiteral("Vollendung"));
    const QColor marked = BookCatalogue::colorFromInt(PersistedState::DefaultMarkedColor);
    // Guards the two comparisons below: if the text already had the marking colour, they would
    // pass without any marking.
    QVERIFY(before != marked);
    QCOMPARE(colourAt(m_view, verse + 5), marked);
    QCOMPARE(colourAt(m_view, verse), marked);
    // Three characters into the next verse lie behind the end of the range, so the colour must not
    // have spread there.
    QVERIFY(colourAt(m_view, versePosition(m_view, 2, 2) + 3) != marked);
}

// Follows one marked text through three views: the one it was made in, the same book opened again,
// and the book opened after the state went through a settings file. The offset from the first view
// is reused in the others, because it counts from the start of the same book text.
void TestAnnotationMaker::markedTextColouredAfterReopenAndRestart()
{
    // Set before the marking is made and different from the default, so the later checks also show
    // that the chosen colour is used and survives the restart.
    m_state->setMarkedColor(BookCatalogue::colorToInt(QColor(0, 160, 0)));
    const int verse = versePosition(m_view, 2, 3);
    select(verse + 2, verse + 10);
    useInput(QString(150, u'w'));
    m_harness->views->commands().MakeMarkedText();
    QCOMPARE(FixedText::trimSpaces(m_state->markedTexts().at(0).description), QString(100, u'w'));
    const QColor green(0, 160, 0);
    QCOMPARE(colourAt(m_view, verse + 4), green);

    // Closed and opened again.
    m_view->parentWidget()->close();
    // Widgets deleted later go only when this event is delivered, and a test function does not
    // return to the event loop by itself. From here on the test uses the pointers that open()
    // returns, not m_view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmTxt *reopened = m_harness->open(0, 0, 0, 0);
    QCOMPARE(colourAt(reopened, verse + 4), green);
    // The marking covers offsets 2 to 9 from the verse start, so 4 lies inside it and 12 behind
    // it.
    QVERIFY(colourAt(reopened, verse + 12) != green);
    // The other translation's Genesis is not coloured.
    FrmTxt *other = m_harness->open(1, 0, 0, 0);
    // Walks over each character of the other book. The bound leaves out the closing paragraph
    // separator, because colourAt needs a cursor position one further on.
    for (int at = 0; at + 1 < other->textControl()->document()->characterCount(); ++at)
        QVERIFY(colourAt(other, at) != green);

    // After a restart: saved into the store and loaded into a new state.
    QTemporaryDir storeDir;
    const QString storePath = storeDir.filePath(QStringLiteral("Lesepult.conf"));
    {
        // The store lives only within these braces, so it is finished with the file before a
        // second store opens the same path for reading.
        SettingsStore store(storePath);
        QVERIFY(SavePersistedState(store, *m_state));
    }
    // The harness has to go before the state is replaced, since it still refers to the old one.
    m_harness.reset();
    m_state = std::make_unique<PersistedState>();
    {
        SettingsStore store(storePath);
        QVERIFY(LoadPersistedState(store, *m_state, storeDir.path()).isEmpty());
    }
    QCOMPARE(m_state->markedTexts().usedCount(), 1);
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    FrmTxt *restarted = m_harness->open(0, 0, 2, 0);
    QCOMPARE(colourAt(restarted, verse + 4), green);
}

// Fills the marked texts with entries that carry other translation and book numbers than the open
// view, so none of them should colour the text under test.
void TestAnnotationMaker::markedTextListFullIsNotColoured()
{
    MarkedTextList &list = m_state->markedTexts();
    for (int slot = 0; slot < MarkedTextList::SlotCount; ++slot)
        list.set(slot, {1, 2, slot, 1, QStringLiteral("voll")});
    const int verse = versePosition(m_view, 2, 1);
    const QColor before = colourAt(m_view, verse + 3);
    select(verse, verse + 8);
    useInput(QStringLiteral("zu viel"));
    m_harness->views->commands().MakeMarkedText();
    QCOMPARE(m_sink->messages.size(), 1);
    // The title is written as one word here, unlike the title for a missing selection in
    // withoutSelection_data. Both are compared letter by letter.
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("WichtigerText markieren"));
    QVERIFY(m_sink->messages.first().text.startsWith(
        QStringLiteral("Die Wichtigertextliste ist voll !\n")));
    QCOMPARE(colourAt(m_view, verse + 3), before);
}

void TestAnnotationMaker::note_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("proposedLength");
    QTest::addColumn<QString>("stored");

    QTest::newRow("short") << 12 << "Mein Gedanke" << 12 << "Mein Gedanke";
    QTest::newRow("cancelled") << 12 << "" << 12 << "";
    // The limit of 512 applies on both sides of the editor: a selection of 900 characters is
    // offered as 512, and in the next row an answer of 700 is stored as 512.
    QTest::newRow("long-selection-proposes-512") << 900 << "ok" << 512 << "ok";
    QTest::newRow("long-note-cut-to-512") << 5 << QString(700, u'n') << 5 << QString(512, u'n');
}

// Checks one note from the proposal to the symbol beside the text. What is stored comes from the
// answer; the selection supplies the proposal and the position.
void TestAnnotationMaker::note()
{
    QFETCH(int, selected);
    QFETCH(QString, answer);
    QFETCH(int, proposedLength);
    QFETCH(QString, stored);
    const int verse = versePosition(m_view, 2, 2);
    select(verse, verse + selected);
    useInput(answer);
    m_harness->views->commands().MakeNote();
    // Exactly one entry means that the note editor was asked once and the input box, which would
    // log three, not at all.
    QCOMPARE(m_proposed.size(), 1);
    QCOMPARE(m_proposed.first().size(), proposedLength);
    QVERIFY(m_sink->messages.isEmpty());
    auto *symbol = m_view->findChild<MultiButton *>(QStringLiteral("NoteText"));
    QCOMPARE(m_state->notes().isUsed(0), !stored.isEmpty());
    QCOMPARE(symbol->isVisible(), !stored.isEmpty());
    if (stored.isEmpty())
        return;
    const NoteEntry &entry = m_state->notes().at(0);
    // The note is kept at a fixed width of 512, filled up with spaces: "Mein Gedanke" has 12
    // characters and is followed by 500 blanks.
    QCOMPARE(entry.note, stored + QString(512 - stored.size(), u' '));
    QCOMPARE(entry.position, verse);
    QVERIFY(symbol->toolTip().contains(stored.left(40)));
    // One note gives the singular heading. With two notes in reach, noteIndicatorFollowsCaret
    // expects the plural.
    QVERIFY(symbol->toolTip().contains(QStringLiteral("Notiz/Anmerkung zum Text")));
}

void TestAnnotationMaker::noteListFull()
{
    NoteList &list = m_state->notes();
    for (int slot = 0; slot < NoteList::SlotCount; ++slot)
        list.set(slot, {1, 2, slot, QStringLiteral("voll")});
    select(40, 50);
    useInput(QStringLiteral("die 252."));
    m_harness->views->commands().MakeNote();
    QCOMPARE(m_sink->texts(),
             QStringList{"Die Notiz/Anmerkungsliste ist voll !\n"
                         "Um neue Notizen/Anmerkungen hinzu zufügen, löschen sie in der "
                         "Notiz/Anmerkungsliste\nein oder mehrere Einträge ."});
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Notiz/Anmerkung markieren"));
}

// Writes the notes straight into the state, with free slots between them, so a search that stopped
// at the first free slot would miss the second. The view is not told of them, which is why the
// symbol stays hidden until the caret moves.
void TestAnnotationMaker::noteIndicatorFollowsCaret()
{
    const int verse = versePosition(m_view, 2, 2);
    m_state->notes().set(0, {0, 0, verse, QStringLiteral("Ruhe")});
    m_state->notes().set(3, {0, 0, verse + 30, QStringLiteral("Sabbat")});
    m_state->notes().set(5, {1, 0, verse, QStringLiteral("andere Übersetzung")});
    auto *symbol = m_view->findChild<MultiButton *>(QStringLiteral("NoteText"));
    QVERIFY(!symbol->isVisible());

    QTextEdit *text = m_view->textControl();
    m_view->chooseChapter(1);
    // The key press moves the caret as a reader would, and this is what makes the view look for
    // notes near it.
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(symbol->isVisible());
    QVERIFY(symbol->toolTip().contains(QStringLiteral("Notizen/Anmerkungen zum Text")));
    QVERIFY(symbol->toolTip().contains(QStringLiteral("Ruhe")));
    QVERIFY(symbol->toolTip().contains(QStringLiteral("Sabbat")));
    QVERIFY(symbol->toolTip().indexOf(QStringLiteral("Ruhe")) <
            symbol->toolTip().indexOf(QStringLiteral("Sabbat")));
    // The third note has the same book and position but another translation, so it must stay out.
    QVERIFY(!symbol->toolTip().contains(QStringLiteral("andere")));
    QCOMPARE(symbol->toolTipDuration(), 30000);
    QCOMPARE(m_harness->navigator.noteTips.last().indicator, symbol);

    // With the library's balloon the plain tooltip steps aside.
    m_harness->navigator.hasBalloons = true;
    QTest::keyClick(text, Qt::Key_Right);
    QVERIFY(symbol->isVisible());
    QCOMPARE(symbol->toolTip(), QString());
    const RecordingNavigator::NoteTip balloon = m_harness->navigator.noteTips.last();
    QCOMPARE(balloon.title, QStringLiteral("Notizen/Anmerkungen zum Text"));
    QCOMPARE(balloon.text,
             QStringLiteral("Ruhe") + NoteIndicator::separator() + QStringLiteral("Sabbat"));

    // Jumps to the end of the book, far from both notes. The navigator is then handed an empty
    // text, which takes back the balloon shown before.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m_harness->navigator.noteTips.last().text, QString());
    QVERIFY(!symbol->isVisible());

    symbol->click();
    QCOMPARE(m_harness->navigator.calls, QStringList{QStringLiteral("showNotesList")});
}

void TestAnnotationMaker::noteEditor_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");

    QTest::newRow("ok-takes-text") << "ok"
                                   << "geändert";
    QTest::newRow("abbrechen-empties") << "cancel"
                                       << "";
    QTest::newRow("escape-empties") << "escape"
                                    << "";
    QTest::newRow("close-box-keeps-proposal") << "close"
                                              << "  Vorschlag ";
}

// The proposal has blanks around it to tell two values apart: the field shows it trimmed, while
// the buffer keeps it as given. Closing by the window's box returns the untrimmed proposal even
// though the field was edited by then.
void TestAnnotationMaker::noteEditor()
{
    QFETCH(QString, how);
    QFETCH(QString, result);
    FrmNotetextInput editor(QStringLiteral("  Vorschlag "));
    editor.show();
    QCOMPARE(editor.windowTitle(), QStringLiteral("Notiz/Anmerkung"));
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             FrmNotetextInput::prompt());
    auto *text = editor.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Vorschlag"));
    // The whole text starts out selected, so typing replaces the proposal.
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Vorschlag"));
    auto *ok = editor.findChild<QPushButton *>(QStringLiteral("Command1_0"));
    QVERIFY(ok->font().bold());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    auto *cancel = editor.findChild<QPushButton *>(QStringLiteral("Command1_1"));
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));

    text->setPlainText(QStringLiteral("geändert"));
    if (how == u"ok")
        ok->click();
    else if (how == u"cancel")
        cancel->click();
    else if (how == u"escape")
        QTest::keyClick(&editor, Qt::Key_Escape);
    else
        editor.close();
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.buffer(), result);
}

void TestAnnotationMaker::noteEditorLimitsLength()
{
    FrmNotetextInput editor(QString(600, u'a'));
    auto *text = editor.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QCOMPARE(text->toPlainText().size(), FrmNotetextInput::MaxLength);
    // Without this the typed letters could replace a selected text instead of being added to it,
    // and the limit would not be tested. At 512 characters the three letters must have no effect.
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral("bbb"));
    QCOMPARE(text->toPlainText(), QString(512, u'a'));
}

// Supplies main() with an application object. The include after it is needed because the class
// with Q_OBJECT is declared in a source file, so its generated code has to be compiled here.
QTEST_MAIN(TestAnnotationMaker)
#include "tst_annotationmaker.moc"
