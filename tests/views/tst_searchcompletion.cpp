/*
 * Checks two pieces of a search bar: the remembered search, whose continuation point survives only
 * while text and both options stay the same, and the completion of typed text from a list. The
 * completion is worked out from the field's content, its selection and the one character being
 * typed, before that character is in the field.
 */
#include "searchcompletion.h"
#include "textfindstate.h"

#include <QTest>

// What the search bar of a text view remembers and completes: the previous search, which the
// same search continues, and the list texts the field completes while the user types.
class TestSearchCompletion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findStateRestarts_data();
    void findStateRestarts();
    void completion_data();
    void completion();
};

void TestSearchCompletion::findStateRestarts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("nextStart");

    QTest::newRow("same-search-continues") << "Erde" << false << false << 42;
    // The texts are compared by exact case even though matchCase is off, so "erde" after "Erde" is
    // a new search.
    QTest::newRow("other-text-restarts") << "erde" << false << false << 0;
    QTest::newRow("match-case-restarts") << "Erde" << true << false << 0;
    QTest::newRow("whole-word-restarts") << "Erde" << false << true << 0;
}

void TestSearchCompletion::findStateRestarts()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(int, nextStart);
    TextFindState state;
    state.begin(QStringLiteral("Erde"), false, false);
    // Stands for a first hit that left the search at 42. The second begin() either keeps this
    // value or sets it back to 0.
    state.nextStart = 42;
    state.begin(text, matchCase, wholeWord);
    QCOMPARE(state.nextStart, nextStart);
    QCOMPARE(state.lastText, text);
}

void TestSearchCompletion::completion_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("prefixLength");

    // A selection start of -1 with length 0 means that nothing is selected.
    QTest::newRow("first-letter") << "" << -1 << 0 << "h" << 1 << 1;
    // "HIM" plus "m" makes a prefix of four characters, which finds "Himmel" whatever the case.
    QTest::newRow("ignores-case") << "HIM" << -1 << 0 << "m" << 1 << 4;
    // "Erde" and "Erdenkreis" both begin with "e"; the earlier list entry is taken.
    QTest::newRow("first-entry-wins") << "" << -1 << 0 << "e" << 0 << 1;
    // The four selected characters from 2 on are dropped, leaving "Hi". With "r" this is "Hir", so
    // the match is "Hirte" at index 2 with prefix length 3.
    QTest::newRow("selection-replaced-by-typing") << "Himmel" << 2 << 4 << "r" << 2 << 3;
    QTest::newRow("umlaut-prefix") << "über" << -1 << 0 << "a" << 3 << 5;
    QTest::newRow("no-entry") << "Hix" << -1 << 0 << "y" << -1 << 0;
}

void TestSearchCompletion::completion()
{
    QFETCH(QString, field);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, typed);
    QFETCH(int, index);
    QFETCH(int, prefixLength);
    const QStringList entries{"Erde", "Himmel", "Hirte", "überall", "Erdenkreis"};
    const auto match =
        SearchCompletion::complete(entries, field, selectionStart, selectionLength, typed.at(0));
    QCOMPARE(match.index, index);
    // Without a match the prefix length carries no meaning, so the 0 in the "no-entry" row is not
    // compared.
    if (index >= 0)
        QCOMPARE(match.prefixLength, prefixLength);
}

QTEST_GUILESS_MAIN(TestSearchCompletion)
#include "tst_searchcompletion.moc"
