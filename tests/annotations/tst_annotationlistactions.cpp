/*
 * Checks AnnotationListActions against a PersistedState filled from ListFixture: clearing,
 * removing, renaming, message texts, the row to select after a refill, packing on close, the quick
 * view limit and the marking colour. Each test gets a fresh state whose three lists use the same
 * four slots, so the starting counts are 4 per list and 12 in all. Several tests run once per
 * AnnotationKind through a _data function.
 */
#include "annotationlistactions.h"
#include "listfixture.h"
#include "persistedstate.h"

#include <QSignalSpy>
#include <QTest>

// Qt Test finds the private slots by name: it calls a test's _data function first, then runs the
// test once per row, with init() before each run. A column name in addColumn has to match the
// variable in QFETCH, or the run fails.
class TestAnnotationListActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void clearAll_data();
    void clearAll();
    void removeLeavesAHole();
    void noSelectionTitles_data();
    void noSelectionTitles();
    void changeRequest_data();
    void changeRequest();
    void change_data();
    void change();
    void rowAfterRefill_data();
    void rowAfterRefill();
    void closePacksBookmarksAndMarkedTexts_data();
    void closePacksBookmarksAndMarkedTexts();
    void quickView();
    void markingColor();

private:
    std::unique_ptr<PersistedState> m_state;
};

namespace {

// The gaps and the far last slot make it visible whether an operation keeps slots or packs them.
// Slots 2 and 5 both get the fixture's two-line text (2 % 3 and 5 % 3 are 2), which changeRequest
// relies on for slot 2.
const QList<int> kUsed = {0, 2, 5, 250};

} // namespace

void TestAnnotationListActions::init()
{
    m_state = std::make_unique<PersistedState>();
    m_state->bookmarks() = ListFixture::make<BookmarkList>(kUsed);
    m_state->markedTexts() = ListFixture::make<MarkedTextList>(kUsed);
    m_state->notes() = ListFixture::make<NoteList>(kUsed);
}

void TestAnnotationListActions::clearAll_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::newRow("bookmarks") << AnnotationKind::Bookmarks;
    QTest::newRow("marked") << AnnotationKind::MarkedTexts;
    QTest::newRow("notes") << AnnotationKind::Notes;
}

void TestAnnotationListActions::clearAll()
{
    QFETCH(AnnotationKind, kind);
    const UserMessage q = AnnotationListActions::clearQuestion();
    QCOMPARE(q.text, QStringLiteral("Liste wirklich löschen ?"));
    QCOMPARE(q.title, QStringLiteral("Liste löschen"));
    QCOMPARE(q.buttons, UserMessage::Buttons::YesNo);

    // Created after init() has filled the lists, so it counts only what clearAll emits: one signal
    // for the whole list, not one for each of its four entries.
    QSignalSpy spy(m_state.get(), &PersistedState::changed);
    AnnotationListActions(kind).clearAll(*m_state);
    QCOMPARE(spy.count(), 1);
    const int bookmarks = m_state->bookmarks().usedCount();
    const int marked = m_state->markedTexts().usedCount();
    const int notes = m_state->notes().usedCount();
    // The chosen list must be empty and the other two must keep their four entries, so an action
    // on the wrong list fails too.
    QCOMPARE(bookmarks, kind == AnnotationKind::Bookmarks ? 0 : 4);
    QCOMPARE(marked, kind == AnnotationKind::MarkedTexts ? 0 : 4);
    QCOMPARE(notes, kind == AnnotationKind::Notes ? 0 : 4);
}

void TestAnnotationListActions::removeLeavesAHole()
{
    AnnotationListActions(AnnotationKind::Notes).remove(*m_state, 2);
    // Slot 2 is freed while 5 and 250 stay where they are; the freed slot reads back as a default
    // entry.
    QCOMPARE(m_state->notes().usedSlots(), (QList<int>{0, 5, 250}));
    QCOMPARE(m_state->notes().at(2), NoteEntry());
    QCOMPARE(m_state->bookmarks().usedCount(), 4);
}

void TestAnnotationListActions::noSelectionTitles_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::addColumn<AnnotationListActions::Operation>("operation");
    QTest::addColumn<QString>("title");
    using Op = AnnotationListActions::Operation;
    // The column is a QString; Qt Test converts these plain literals from UTF-8, which keeps the
    // umlauts.
    QTest::newRow("bookmark-delete")
        << AnnotationKind::Bookmarks << Op::Delete << "Eintrag löschen";
    QTest::newRow("marked-delete-spelt-its-own-way")
        << AnnotationKind::MarkedTexts << Op::Delete << "Eintag löschen";
    QTest::newRow("note-delete") << AnnotationKind::Notes << Op::Delete << "Eintrag löschen";
    QTest::newRow("bookmark-change") << AnnotationKind::Bookmarks << Op::Change << "Eintrag ändern";
    QTest::newRow("marked-change") << AnnotationKind::MarkedTexts << Op::Change << "Eintrag ändern";
    QTest::newRow("note-change") << AnnotationKind::Notes << Op::Change << "Eintrag ändern";
}

void TestAnnotationListActions::noSelectionTitles()
{
    QFETCH(AnnotationKind, kind);
    QFETCH(AnnotationListActions::Operation, operation);
    QFETCH(QString, title);
    const UserMessage m = AnnotationListActions(kind).noSelectionMessage(operation);
    // Compared letter by letter, so the spelling here and the one in the class have to change
    // together.
    QCOMPARE(m.text, QStringLiteral("Sie müssen erst ein eintag in der Liste makieren."));
    QCOMPARE(m.title, title);
    QCOMPARE(m.icon, MessageIcon::Information);
}

void TestAnnotationListActions::changeRequest_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("promptStart");
    QTest::newRow("bookmarks") << AnnotationKind::Bookmarks << "Lesezeichen"
                               << "Bestätigen sie ihre Eingabe mit OK. Oder wenn sie sich es "
                                  "anders überlegt haben mit ABBRECHEN.";
    QTest::newRow("marked") << AnnotationKind::MarkedTexts << "Wichtiger Text"
                            << "Bestätigen sie ihre Eingabe mit OK. Oder wenn sie sich es "
                               "anders überlegt haben mit ABBRECHEN.";
    QTest::newRow("notes") << AnnotationKind::Notes << "Notiz/Anmerkung"
                           << "Sie haben eine Textstelle markiert wo die Notiz/Anmerkung stehen "
                              "soll . Bitte geben Sie nun den Text ein. Bestätigen sie ihre "
                              "Eingabe mit OK. Oder wenn sie sich es anders überlegt haben, "
                              "bestätigen sie mit ABBRECHEN.";
}

void TestAnnotationListActions::changeRequest()
{
    QFETCH(AnnotationKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, promptStart);
    // Slot 2 holds a short text with a line break: proposed without its padding.
    const AnnotationListActions::InputRequest request =
        AnnotationListActions(kind).changeRequest(*m_state, 2);
    QCOMPARE(request.title, title);
    QCOMPARE(request.prompt, promptStart);
    // The fixture text for slot 2 ends in "– Ende", so padding left at the end would fail here,
    // while the next line shows that the inner line break survives.
    QVERIFY(request.proposal.endsWith(QStringLiteral("– Ende")));
    QVERIFY(request.proposal.contains(QStringLiteral("\r\n")));
}

void TestAnnotationListActions::change_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("changed");
    // Looked at only in rows with changed true; the others expect the earlier text.
    QTest::addColumn<QString>("stored"); // trimmed
    const QString longText = QString(600, u'y');
    QTest::newRow("bookmark-renamed")
        << AnnotationKind::Bookmarks << "Neuer Name" << true << "Neuer Name";
    QTest::newRow("bookmark-cut-to-100")
        << AnnotationKind::Bookmarks << longText << true << QString(100, u'y');
    QTest::newRow("marked-cut-to-100")
        << AnnotationKind::MarkedTexts << longText << true << QString(100, u'y');
    QTest::newRow("note-cut-to-512")
        << AnnotationKind::Notes << longText << true << QString(512, u'y');
    QTest::newRow("cancelled") << AnnotationKind::Bookmarks << QString() << false << QString();
    QTest::newRow("only-spaces") << AnnotationKind::MarkedTexts << "    " << false << QString();
    // Text only beyond the width is nothing once cut.
    QTest::newRow("text-beyond-width")
        << AnnotationKind::Bookmarks << QString(100, u' ') + QStringLiteral("spät") << false
        << QString();
}

void TestAnnotationListActions::change()
{
    QFETCH(AnnotationKind, kind);
    QFETCH(QString, answer);
    QFETCH(bool, changed);
    QFETCH(QString, stored);
    const AnnotationListActions actions(kind);
    // changeRequest also serves as the reader of the stored text: its proposal is taken before the
    // change and compared afterwards.
    const QString before = actions.changeRequest(*m_state, 5).proposal;
    QSignalSpy spy(m_state.get(), &PersistedState::changed);
    QCOMPARE(actions.change(*m_state, 5, answer), changed);
    QCOMPARE(spy.count(), changed ? 1 : 0);
    QCOMPARE(actions.changeRequest(*m_state, 5).proposal, changed ? stored : before);
    // A free slot is not brought to life by a change.
    QVERIFY(!actions.change(*m_state, 1, QStringLiteral("neu")));
    // Three lists of four entries make 12; the refused change to slot 1 must not have added one.
    QCOMPARE(m_state->bookmarks().usedCount() + m_state->markedTexts().usedCount() +
                 m_state->notes().usedCount(),
             12);
}

void TestAnnotationListActions::rowAfterRefill_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("same-row") << 3 << 10 << 3;
    // Nine lines have rows 0 to 8, so row 9 falls back to 8.
    QTest::newRow("last-line-gone") << 9 << 9 << 8;
    QTest::newRow("empty-list") << 0 << 0 << -1;
    // With lines present, a missing selection (-1) becomes the first row.
    QTest::newRow("no-row-before") << -1 << 4 << 0;
}

void TestAnnotationListActions::rowAfterRefill()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(int, expected);
    QCOMPARE(AnnotationListActions::rowAfterRefill(row, count), expected);
}

void TestAnnotationListActions::closePacksBookmarksAndMarkedTexts_data()
{
    QTest::addColumn<AnnotationKind>("kind");
    QTest::newRow("bookmarks") << AnnotationKind::Bookmarks;
    QTest::newRow("marked") << AnnotationKind::MarkedTexts;
    QTest::newRow("notes-keep-their-slots") << AnnotationKind::Notes;
}

void TestAnnotationListActions::closePacksBookmarksAndMarkedTexts()
{
    QFETCH(AnnotationKind, kind);
    // Copies made before closing, since packing shifts entries to other slots and the old
    // positions are needed for the comparison.
    const BookmarkList bookmarks = m_state->bookmarks();
    const MarkedTextList marked = m_state->markedTexts();
    const NoteList notes = m_state->notes();
    AnnotationListActions(kind).closeWindow(*m_state);
    const QList<int> packed = {0, 1, 2, 3};
    switch (kind) {
    case AnnotationKind::Bookmarks:
        QCOMPARE(m_state->bookmarks().usedSlots(), packed);
        // Old slots 0, 2, 5 and 250 are expected at 0, 1, 2 and 3, in the same order.
        QCOMPARE(m_state->bookmarks().at(1), bookmarks.at(2));
        QCOMPARE(m_state->bookmarks().at(3), bookmarks.at(250));
        break;
    case AnnotationKind::MarkedTexts:
        QCOMPARE(m_state->markedTexts().usedSlots(), packed);
        QCOMPARE(m_state->markedTexts().at(2), marked.at(5));
        break;
    case AnnotationKind::Notes:
        QVERIFY(m_state->notes() == notes);
        break;
    }
    // Outside the switch, so it also checks that closing a bookmark or marked text window leaves
    // the note slots alone.
    QCOMPARE(m_state->notes().usedSlots(), kUsed);
}

void TestAnnotationListActions::quickView()
{
    // One character below the limit the text comes back unchanged; at 30000 the notice replaces
    // it.
    const QString fits(29999, u'a');
    QCOMPARE(AnnotationListActions::quickViewText(fits), fits);
    QCOMPARE(AnnotationListActions::quickViewText(QString(30000, u'a')),
             QStringLiteral("Text zugross zum anzeigen"));
}

void TestAnnotationListActions::markingColor()
{
    // A non-zero starting colour shows that the refused 0 leaves the stored value alone.
    m_state->setMarkedColor(0x00ff00);
    QVERIFY(!AnnotationListActions::takeMarkingColor(*m_state, 0)); // black or cancelled
    QCOMPARE(m_state->markedColor(), 0x00ff00);
    QVERIFY(AnnotationListActions::takeMarkingColor(*m_state, 0x0000ff));
    QCOMPARE(m_state->markedColor(), 0x0000ff);
}

// Runs with a QCoreApplication, so no display is needed; the moc include below is required because
// the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestAnnotationListActions)
#include "tst_annotationlistactions.moc"
