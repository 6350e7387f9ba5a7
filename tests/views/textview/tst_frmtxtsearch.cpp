/*
 * Drives the search controls of a text view on Genesis and compares what the view selects with a
 * slow search done here on the same text. The translations are written once, while init() gives
 * each test its own sink, state and windows. A test calls openGenesis() first, since search(),
 * expectedMatches() and selectionStart() work on m_view. Messages from the view land in m_sink,
 * which also supplies the answers to its questions, so no dialog waits for a user.
 */
#include "viewfixture.h"
#include "multibutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace ViewFixture;

// Searching in a text view: find-next, its options, the question at the end of the text,
// the search history and the completion of the search field.
class TestFrmTxtSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void findNextContinues_data();
    void findNextContinues();
    void notFoundStartsAgainOnYes();
    void notFoundAnsweredNo();
    void matchAtTextStartIsNoMatch();
    void changedOptionStartsAgain();
    void historyRemembersNewTextsFirst();
    void completionWhileTyping();
    void enterStartsSearch();

private:
    FrmTxt *openGenesis();
    void search(const QString &text, bool matchCase = false, bool wholeWord = false);
    QList<int> expectedMatches(const QString &needle, bool wholeWord) const;
    int selectionStart() const;

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<Harness> m_harness;
    FrmTxt *m_view = nullptr;
};

void TestFrmTxtSearch::initTestCase()
{
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

void TestFrmTxtSearch::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    m_view = nullptr;
}

void TestFrmTxtSearch::cleanup()
{
    m_harness.reset();
    m_state.reset();
    m_sink.reset();
}

FrmTxt *TestFrmTxtSearch::openGenesis()
{
    m_view = m_harness->open(0, 0, 0, 0);
    return m_view;
}

// Works through the widgets, as a user would. Both boxes are set on each call, so leaving out an
// argument switches that option off again.
void TestFrmTxtSearch::search(const QString &text, bool matchCase, bool wholeWord)
{
    m_view->findChild<QCheckBox *>(QStringLiteral("Check1_0"))->setChecked(matchCase);
    m_view->findChild<QCheckBox *>(QStringLiteral("Check1_1"))->setChecked(wholeWord);
    m_view->findChild<QComboBox *>(QStringLiteral("Combo5"))->setEditText(text);
    m_view->findChild<MultiButton *>(QStringLiteral("Command1"))->click();
}

// Matches found the slow way: every occurrence, checked character by character.
QList<int> TestFrmTxtSearch::expectedMatches(const QString &needle, bool wholeWord) const
{
    const QString text = m_view->textControl()->toPlainText();
    QList<int> found;
    // Starts at 1 because the view does not accept a match at position 0, as
    // matchAtTextStartIsNoMatch() shows; it also keeps at(i - 1) within the text.
    for (int i = 1; i + needle.size() <= text.size(); ++i) {
        if (text.mid(i, needle.size()).compare(needle, Qt::CaseInsensitive) != 0)
            continue;
        const bool letterBefore = text.at(i - 1).isLetterOrNumber();
        // A match that ends with the text has no letter after it, and the size check keeps at()
        // within the text. For "wüst" in "wüste" the "e" makes this true, so the match is dropped
        // for whole words.
        const bool letterAfter =
            i + needle.size() < text.size() && text.at(i + needle.size()).isLetterOrNumber();
        if (!wholeWord || (!letterBefore && !letterAfter))
            found.append(i);
    }
    return found;
}

int TestFrmTxtSearch::selectionStart() const
{
    return m_view->textControl()->textCursor().selectionStart();
}

void TestFrmTxtSearch::findNextContinues_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("count");

    QTest::newRow("word-in-several-verses") << "Himmel" << false << 2;
    QTest::newRow("umlaut-anywhere") << "Öl" << false << 4;
    // "Ölberg" has a letter after "Öl"; "-Öl " and "Öl." are words.
    QTest::newRow("umlaut-whole-word") << "Öl" << true << 3;
    QTest::newRow("wüst-not-inside-wüste") << "wüst" << true << 1;
}

void TestFrmTxtSearch::findNextContinues()
{
    QFETCH(QString, needle);
    QFETCH(bool, wholeWord);
    QFETCH(int, count);
    openGenesis();
    const QList<int> expected = expectedMatches(needle, wholeWord);
    // Guards the loop below: with an empty list it would run no step and the test would pass
    // without a search.
    QCOMPARE(expected.size(), count);
    for (const int at : expected) {
        // The same text and options again, so each click goes on from the previous match. One
        // click per match never reaches the question at the end of the text.
        search(needle, false, wholeWord);
        QCOMPARE(selectionStart(), at);
        QCOMPARE(m_view->textControl()->textCursor().selectedText().size(), needle.size());
        // A match near the end cannot be scrolled to the top; then the bar must stand at its end.
        QVERIFY(isAtTop(m_view, at) || m_view->textControl()->verticalScrollBar()->value() ==
                                           m_view->textControl()->verticalScrollBar()->maximum());
    }
    QVERIFY(m_sink->messages.isEmpty());
}

void TestFrmTxtSearch::notFoundStartsAgainOnYes()
{
    openGenesis();
    const QList<int> expected = expectedMatches(QStringLiteral("Himmel"), false);
    search(QStringLiteral("Himmel"));
    search(QStringLiteral("Himmel"));
    QCOMPARE(selectionStart(), expected.last());
    // Two clicks have used up both matches, so the third raises the question and takes this
    // answer.
    m_sink->answers = {true};
    search(QStringLiteral("Himmel"));
    QCOMPARE(m_sink->messages.size(), 1);
    const RecordingSink::Message question = m_sink->messages.first();
    QCOMPARE(question.text, QStringLiteral("Text nicht gefunden ,vom Textanfang suchen ?"));
    QCOMPARE(question.title, QStringLiteral("Suche"));
    QCOMPARE(question.icon, MessageSink::Icon::Question);
    QCOMPARE(selectionStart(), expected.first());
    QVERIFY(m_view->textControl()->hasFocus() || !m_view->isActiveWindow());
}

void TestFrmTxtSearch::notFoundAnsweredNo()
{
    openGenesis();
    QVERIFY(!m_view->FindInText(QStringLiteral("Sintflut"), false, false));
    QCOMPARE(m_sink->texts(), QStringList{"Text nicht gefunden ,vom Textanfang suchen ?"});
    // An empty search text finds nothing and asks nothing.
    m_sink->clear();
    QVERIFY(!m_view->FindInText(QString(), false, false));
    QVERIFY(m_sink->messages.isEmpty());
}

void TestFrmTxtSearch::matchAtTextStartIsNoMatch()
{
    openGenesis();
    QVERIFY(m_view->textControl()->toPlainText().startsWith(QStringLiteral("Erstes Buch")));
    // Yes sends the search back to the start, where "Erstes" at position 0 is passed over again;
    // the second question gets No and ends it.
    m_sink->answers = {true, false};
    QVERIFY(!m_view->FindInText(QStringLiteral("Erstes"), true, true));
    QCOMPARE(m_sink->messages.size(), 2);
}

void TestFrmTxtSearch::changedOptionStartsAgain()
{
    openGenesis();
    const QList<int> licht = expectedMatches(QStringLiteral("Licht"), false);
    QVERIFY(licht.size() >= 2);
    search(QStringLiteral("Licht"));
    search(QStringLiteral("Licht"));
    QCOMPARE(selectionStart(), licht.at(1));
    // The selection is on the second match here; a changed option goes back to the first instead
    // of on to the next.
    search(QStringLiteral("Licht"), false, true);
    QCOMPARE(selectionStart(), licht.at(0));
    search(QStringLiteral("Licht"), true, true);
    QCOMPARE(selectionStart(), licht.at(0));
    // A change in letter case alone also makes it a new search, even with case ignored.
    search(QStringLiteral("licht"), false, true);
    QCOMPARE(selectionStart(), licht.at(0));
    QVERIFY(m_sink->messages.isEmpty());
}

void TestFrmTxtSearch::historyRemembersNewTextsFirst()
{
    SearchHistory history;
    history.set(0, QStringLiteral("Gott"));
    history.set(1, QStringLiteral("Erde"));
    // Set before the view opens, which fills its list from the state.
    m_state->setSearchHistory(history);
    openGenesis();
    auto *field = m_view->findChild<QComboBox *>(QStringLiteral("Combo5"));
    QCOMPARE(field->count(), 2);
    QCOMPARE(field->itemText(0), QStringLiteral("Gott"));

    // The history gets the trimmed text, while the field keeps the blanks as typed.
    search(QStringLiteral("  Himmel "));
    QCOMPARE(m_state->searchHistory().texts().mid(0, 3), (QStringList{"Himmel", "Gott", "Erde"}));
    QCOMPARE(field->count(), 3);
    QCOMPARE(field->itemText(0), QStringLiteral("Himmel"));
    QCOMPARE(field->currentText(), QStringLiteral("  Himmel "));

    // A text already in the history stays where it is: "Erde" remains third and is not added
    // twice.
    search(QStringLiteral("Erde"));
    QCOMPARE(m_state->searchHistory().texts().mid(0, 3), (QStringList{"Himmel", "Gott", "Erde"}));
    QCOMPARE(field->count(), 3);
}

void TestFrmTxtSearch::completionWhileTyping()
{
    SearchHistory history;
    history.set(0, QStringLiteral("Himmel"));
    history.set(1, QStringLiteral("Hirte"));
    m_state->setSearchHistory(history);
    openGenesis();
    auto *field = m_view->findChild<QComboBox *>(QStringLiteral("Combo5"));
    QLineEdit *edit = field->lineEdit();
    // Typed keys reach the combo box first, as the focus widget.
    QTest::keyClick(field, Qt::Key_H);
    // The key sends "h"; the first history entry beginning with it, whatever the case, is put in
    // with its own spelling. The part not typed is selected behind the caret, so the next key
    // replaces it.
    QCOMPARE(edit->text(), QStringLiteral("Himmel"));
    QCOMPARE(edit->selectedText(), QStringLiteral("immel"));
    QCOMPARE(edit->cursorPosition(), 1);
    QTest::keyClick(field, Qt::Key_I);
    QCOMPARE(edit->selectedText(), QStringLiteral("mmel"));
    QTest::keyClick(edit, Qt::Key_R);
    QCOMPARE(edit->text(), QStringLiteral("Hirte"));
    QCOMPARE(edit->selectedText(), QStringLiteral("te"));
    QTest::keyClick(field, Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("Hirx"));
    QTest::keyClick(field, Qt::Key_Backspace);
    // Deleting does not complete: otherwise "Hir" would become "Hirte" again and Backspace could
    // not shorten the text.
    QCOMPARE(edit->text(), QStringLiteral("Hir"));
}

void TestFrmTxtSearch::enterStartsSearch()
{
    openGenesis();
    auto *field = m_view->findChild<QComboBox *>(QStringLiteral("Combo5"));
    field->setEditText(QStringLiteral("Tage"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(selectionStart(), expectedMatches(QStringLiteral("Tage"), false).first());
    QCOMPARE(m_state->searchHistory().at(0), QStringLiteral("Tage"));
}

QTEST_MAIN(TestFrmTxtSearch)
#include "tst_frmtxtsearch.moc"
