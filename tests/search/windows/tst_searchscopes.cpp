/*
 * Holds the book scopes and the heading list's rules to literal expectations, so a changed table
 * or rule shows up as a failed row. Qt Test runs the private slots in declaration order and feeds
 * findPresets(), groupEntries() and findByBeginning() once per row of the slot with the same name
 * plus _data. Books are counted from 0 and scope limits are inclusive. The slots share no state,
 * so one can be changed or run alone.
 */
#include "searchscopes.h"

#include "bookcatalogue.h"

#include <QTest>

// The scope tables and the rules of the heading list's entries.
class TestSearchScopes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findPresets_data();
    void findPresets();
    void headingGroups();
    void groupEntries_data();
    void groupEntries();
    void sorting();
    void findByBeginning_data();
    void findByBeginning();
    void searchInList();
    void caption();
};

void TestSearchScopes::findPresets_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("0") << 0 << "Alles" << 0 << 65;
    // Limits of -1 stand for the empty scope, in which the test expects no book at all.
    QTest::newRow("1") << 1 << "Keins" << -1 << -1;
    QTest::newRow("2") << 2 << "Altes Testament" << 0 << 38;
    QTest::newRow("3") << 3 << "Neues Testament" << 39 << 65;
    QTest::newRow("4") << 4 << "Geschichtsbücher AT" << 0 << 16;
    QTest::newRow("5") << 5 << "Poetische Bücher" << 17 << 21;
    QTest::newRow("6") << 6 << "Prophetische Bücher AT" << 22 << 38;
    QTest::newRow("7") << 7 << "Geschichtsbücher NT" << 39 << 43;
    QTest::newRow("8") << 8 << "Briefe" << 44 << 64;
    QTest::newRow("9") << 9 << "Prophetisches Buch NT" << 65 << 65;
}

void TestSearchScopes::findPresets()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, last);
    const SearchScopes::Scope &s = SearchScopes::findPresets()[entry];
    QCOMPARE(s.label(), text);
    // Walks through every book rather than just the limits, so a gap or overlap is noticed: entry
    // 5 must contain 17 to 21 and refuse 16 and 22.
    for (int k = 0; k < BookCatalogue::BookCount; ++k)
        QCOMPARE(s.contains(k), k >= first && k <= last && first >= 0);
}

void TestSearchScopes::headingGroups()
{
    const auto &groups = SearchScopes::headingGroupScopes();
    const auto &presets = SearchScopes::findPresets();
    // The heading list's groups are the search's presets without "Keins".
    QCOMPARE(groups[0].label(), presets[0].label());
    // Preset 1 is "Keins", hence the shift by one: group 1 is compared with preset 2, group 8 with
    // preset 9.
    for (int g = 1; g < 9; ++g) {
        QCOMPARE(groups[g].label(), presets[g + 1].label());
        QCOMPARE(groups[g].first, presets[g + 1].first);
        QCOMPARE(groups[g].last, presets[g + 1].last);
    }
}

void TestSearchScopes::groupEntries_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("heading");
    QTest::addColumn<int>("data");
    QTest::newRow("Genesis, first heading") << 0 << 0 << 0;
    QTest::newRow("Genesis, heading 999") << 0 << 999 << 999;
    // The expected number is book * 1000 + heading, here 1 * 1000 + 7. Heading 999 is thus the
    // last that fits before the next book's numbers begin.
    QTest::newRow("Exodus 7") << 1 << 7 << 1007;
    QTest::newRow("Revelation 12") << 65 << 12 << 65012;
}

void TestSearchScopes::groupEntries()
{
    QFETCH(int, book);
    QFETCH(int, heading);
    QFETCH(int, data);
    QCOMPARE(HeadingListRules::groupItemData(book, heading), data);
    // No row expects -1, so an output that splitGroupItemData() left unwritten would fail the
    // comparison.
    int b = -1;
    int h = -1;
    HeadingListRules::splitGroupItemData(data, &b, &h);
    QCOMPARE(b, book);
    QCOMPARE(h, heading);
    QCOMPARE(HeadingListRules::groupEntryText(QStringLiteral("Name"), book),
             QStringLiteral("Name [") + BookCatalogue::shortName(book) + QStringLiteral("]"));
}

void TestSearchScopes::sorting()
{
    QStringList names = {QStringLiteral("Zeugen"),  QStringLiteral("ermahnung"),
                         QStringLiteral("Ägypten"), QStringLiteral("Babylon"),
                         QStringLiteral("Abram"),   QStringLiteral("Ende")};
    // By plain character codes "ermahnung" would follow "Zeugen" and "Ägypten" would come last, so
    // this input tells the two orders apart.
    std::stable_sort(names.begin(), names.end(), HeadingListRules::lessThan);
    // German order, case ignored: Ä beside A, not behind Z.
    QCOMPARE(names, QStringList({QStringLiteral("Abram"), QStringLiteral("Ägypten"),
                                 QStringLiteral("Babylon"), QStringLiteral("Ende"),
                                 QStringLiteral("ermahnung"), QStringLiteral("Zeugen")}));
}

void TestSearchScopes::findByBeginning_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found");
    QTest::newRow("first of two") << "ba" << 1;
    QTest::newRow("case ignored") << "BABYLON" << 1;
    // Entry 1 is shorter than the typed text and cannot begin with it, so the search must go on to
    // entry 2.
    QTest::newRow("longer") << "babylons" << 2;
    QTest::newRow("none") << "xyz" << -1;
    QTest::newRow("inside does not count") << "bylon" << -1;
}

void TestSearchScopes::findByBeginning()
{
    QFETCH(QString, typed);
    QFETCH(int, found);
    const QStringList entries = {QStringLiteral("Abram"), QStringLiteral("Babylon"),
                                 QStringLiteral("Babylons Fall")};
    QCOMPARE(HeadingListRules::findByBeginning(entries, typed), found);
}

void TestSearchScopes::searchInList()
{
    const QStringList entries = {QStringLiteral("Abram"), QStringLiteral("Babylon"),
                                 QStringLiteral("Die Schöpfung")};
    QCOMPARE(HeadingListRules::searchInList(entries, QString()), QList<int>({0, 1, 2}));
    // Unlike findByBeginning(), a match inside counts: "AB" is at the start of "Abram" and within
    // "Babylon".
    QCOMPARE(HeadingListRules::searchInList(entries, QStringLiteral("AB")), QList<int>({0, 1}));
    QCOMPARE(HeadingListRules::searchInList(entries, QStringLiteral("schö")), QList<int>({2}));
    QCOMPARE(HeadingListRules::searchInList(entries, QStringLiteral("q")), QList<int>());
}

void TestSearchScopes::caption()
{
    QCOMPARE(HeadingListRules::caption(12), QStringLiteral("Überschriften-Liste [Einträge: 12]"));
}

// The guiless main creates a QCoreApplication, so tests added here cannot use widgets.
QTEST_GUILESS_MAIN(TestSearchScopes)
#include "tst_searchscopes.moc"
