/*
 * Tests the reading list as it is laid out for display: 66 books, six to a page, on pages 0 to 10.
 * The page functions turn a matrix into columns with header, ticks, colours and footer; a tick
 * goes the other way, from page, column and line to a chapter in the state. Page times 6 plus
 * column is the book, and the line is the chapter minus 1. Positions outside the layout must give
 * an empty page or a warning, not a change of state.
 */
#include "bookcatalogue.h"
#include "persistedstate.h"
#include "readinglistpages.h"

#include <QSignalSpy>
#include <QTest>

class TestReadingListPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pages_data();
    void pages();
    void columnColours_data();
    void columnColours();
    void ticksAndFooters();
    void tickingPsalm150();
    void untickAndBadColumn();
    void readCount();
    void clear();
    void wheel_data();
    void wheel();
    void texts();
};

void TestReadingListPages::pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("first") << 0 << QStringList{"1.Mose", "2.Mose", "3.Mose",
                                               "4.Mose", "5.Mose", "Josua"};
    QTest::newRow("last-shows-60-to-65")
        << 10 << QStringList{"2.Petrus",   "1.Johannes", "2.Johannes",
                             "3.Johannes", "Judas",      "Offenbarung"};
    QTest::newRow("before-first") << -1 << QStringList{};
    QTest::newRow("after-last") << 11 << QStringList{};
}

void TestReadingListPages::pages()
{
    QFETCH(int, page);
    QFETCH(QStringList, headers);
    const QList<ReadingListPages::Column> columns = ReadingListPages::page(ReadMatrix(), page);
    QStringList got;
    for (const ReadingListPages::Column &c : columns) {
        got.append(c.header);
        // Checked after the append, so size() - 1 is the column: on page 10 the first column gives
        // 60 + 1 - 1 = 60.
        QCOMPARE(c.book, page * 6 + int(got.size()) - 1);
        QCOMPARE(c.ticks.size(), BookCatalogue::chapterCount(c.book));
    }
    QCOMPARE(got, headers);
}

void TestReadingListPages::columnColours_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<bool>("white");
    QTest::newRow("genesis") << 0 << true;
    // This row and the next three sit on the two borders: text is black for books 22 to 43 and
    // white on either side.
    QTest::newRow("esther-21") << 21 << true;
    QTest::newRow("isaiah-22") << 22 << false;
    QTest::newRow("malachi-43") << 43 << false;
    QTest::newRow("matthew-44") << 44 << true;
    QTest::newRow("revelation") << 65 << true;
}

void TestReadingListPages::columnColours()
{
    QFETCH(int, book);
    QFETCH(bool, white);
    const ReadingListPages::Column c = ReadingListPages::column(ReadMatrix(), book);
    QCOMPARE(c.textColor, white ? QColor(255, 255, 255) : QColor(0, 0, 0));
    QCOMPARE(c.background, BookCatalogue::groupColor(book, false));
}

void TestReadingListPages::ticksAndFooters()
{
    PersistedState state;
    state.markChapterRead(7, 1); // Rut 1 and 4 of 4
    state.markChapterRead(7, 4);
    // Page 1 starts at book 6, so its column 1 is book 7.
    const ReadingListPages::Column rut = ReadingListPages::page(state.readMatrix(), 1)[1];
    QCOMPARE(rut.header, QStringLiteral("Rut"));
    QCOMPARE(rut.ticks, (QList<bool>{true, false, false, true}));
    QCOMPARE(rut.footer, QStringLiteral("2/4"));
    QCOMPARE(ReadingListPages::footer(state.readMatrix(), 18), QStringLiteral("0/150"));
}

void TestReadingListPages::tickingPsalm150()
{
    // Psalms are book 18: page 3, column 0; chapter 150 is line 149.
    PersistedState state;
    QSignalSpy spy(&state, &PersistedState::changed);
    ReadingListPages::tick(state, 3, 0, 149, true);
    QCOMPARE(spy.count(), 1);
    // 478 chapters come before Psalms, so chapter 150 has number 478 + 149 = 627.
    QVERIFY(state.readingList().isRead(627));
    QCOMPARE(state.readingList().readCount(), 1);
    QCOMPARE(ReadingListPages::column(state.readMatrix(), 18).footer, QStringLiteral("1/150"));
}

void TestReadingListPages::untickAndBadColumn()
{
    PersistedState state;
    ReadingListPages::tick(state, 10, 5, 21, true);
    QVERIFY(state.readingList().isRead(1207));
    ReadingListPages::tick(state, 10, 5, 21, false);
    QCOMPARE(state.readingList().readCount(), 0);

    const quint64 revision = state.revision();
    // Columns run from 0 to 5. Without this check, column 6 of the last page would be taken for
    // book 66.
    QTest::ignoreMessage(QtWarningMsg, "ReadingListPages: no column 6 on page 10");
    ReadingListPages::tick(state, 10, 6, 0, true);
    // The column is valid here and only the line is too high, as book 65 has 22 chapters. The
    // state catches this one, not the page code, hence the other prefix.
    QTest::ignoreMessage(QtWarningMsg, "PersistedState: no chapter 23 in book 65");
    ReadingListPages::tick(state, 10, 5, 22, true);
    // Both rejected ticks must leave the revision as it was.
    QCOMPARE(state.revision(), revision);
}

void TestReadingListPages::readCount()
{
    ReadingList list;
    QCOMPARE(ReadingListPages::readCountText(list), QStringLiteral("Gelesen 0 von 1208 Kapiteln"));
    list.setFlag(0, 1);
    list.setFlag(9, 2); // counts as read
    QCOMPARE(ReadingListPages::readCountText(list), QStringLiteral("Gelesen 2 von 1208 Kapiteln"));
}

void TestReadingListPages::clear()
{
    const UserMessage q = ReadingListPages::clearQuestion();
    QCOMPARE(q.text, QStringLiteral("Wollen Sie die Leseliste wirklich löschen ?"));
    QCOMPARE(q.title, QStringLiteral("Leseliste löschen"));
    QCOMPARE(q.buttons, UserMessage::Buttons::YesNo);
    PersistedState state;
    state.markChapterRead(3, 3);
    // clear acts at once; the question above is only supplied for the caller to show first. List
    // and matrix are both emptied.
    ReadingListPages::clear(state);
    QCOMPARE(state.readingList().readCount(), 0);
    QVERIFY(!state.readMatrix().isChapterRead(3, 3));
}

void TestReadingListPages::wheel_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");
    QTest::newRow("toward-the-user") << 0 << 1 << 1;
    QTest::newRow("away") << 5 << -1 << 4;
    QTest::newRow("stops-at-last") << 10 << 1 << 10;
    QTest::newRow("stops-at-first") << 0 << -3 << 0;
    // 2 + 20 would be 22 and is held at 10, the last page, just as 0 - 3 is held at 0.
    QTest::newRow("fast-turn") << 2 << 20 << 10;
}

void TestReadingListPages::wheel()
{
    QFETCH(int, page);
    QFETCH(int, steps);
    QFETCH(int, expected);
    QCOMPARE(ReadingListPages::pageAfterWheel(page, steps), expected);
}

void TestReadingListPages::texts()
{
    const UserMessage tip = ReadingListPages::firstOpeningTip();
    // The spaces before the full stops and the line break are part of the expected text.
    QCOMPARE(tip.text, QStringLiteral("In der Leseliste können Sie die Kapitel markieren die Sie "
                                      "schon gelesen haben .\nSo können Sie schnell einsehen "
                                      "welche Kapitel Sie schon gelesen haben ."));
    QCOMPARE(tip.title, QStringLiteral("Tip"));
    QCOMPARE(tip.icon, MessageIcon::Information);
}

QTEST_GUILESS_MAIN(TestReadingListPages)
#include "tst_readinglistpages.moc"
