/*
 * Fills a note list from table rows and checks the title and text built for the notes of one
 * translation and book within a range of positions. A second test looks at the HTML of the tool
 * tip.
 */
#include "noteindicator.h"

#include "notelist.h"

#include <QTest>

// The text of the note symbol: which notes, in which order, under which title.
class TestNoteIndicator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indicator_data();
    void indicator();
    void toolTipShowsTextAsWritten();
};

namespace {

struct Note
{
    int slot;
    int translation;
    int book;
    qint32 position;
    QString text;
};

} // namespace

// Lets the rows be stored in the data table of the test; it has to stand at global scope, after
// the type.
Q_DECLARE_METATYPE(QList<Note>)

void TestNoteIndicator::indicator_data()
{
    QTest::addColumn<QList<Note>>("notes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString single = NoteIndicator::singularTitle();
    const QString plural = NoteIndicator::pluralTitle();
    const QString sep = NoteIndicator::separator();
    QTest::newRow("none") << QList<Note>{} << single << QString();
    QTest::newRow("one-trimmed") << QList<Note>{{0, 1, 4, 100, "  Gnade  "}} << single << "Gnade";
    // Set in reverse: slot 1 still comes before slot 3 in the text.
    QTest::newRow("two-in-list-order")
        << QList<Note>{{3, 1, 4, 120, "zweite"}, {1, 1, 4, 110, "erste"}} << plural
        << "erste" + sep + "zweite";
    // 50 and 150 are the limits indicator() passes, so both count, and 151 is the first position
    // outside.
    QTest::newRow("range-ends-included")
        << QList<Note>{{0, 1, 4, 50, "a"}, {1, 1, 4, 150, "b"}, {2, 1, 4, 151, "c"}} << plural
        << "a" + sep + "b";
    QTest::newRow("other-translation-and-book-left-out")
        << QList<Note>{{0, 2, 4, 100, "x"}, {1, 1, 5, 100, "y"}, {2, 1, 4, 100, "z"}} << single
        << "z";
    // A note of nothing but line breaks counts for the title but adds no separator.
    QTest::newRow("empty-second-note-no-separator")
        << QList<Note>{{0, 1, 4, 100, "a"}, {1, 1, 4, 101, "\n"}} << plural << "a";
}

void TestNoteIndicator::indicator()
{
    QFETCH(QList<Note>, notes);
    QFETCH(QString, title);
    QFETCH(QString, text);
    NoteList list;
    for (const Note &n : notes)
        list.set(n.slot, {quint8(n.translation), quint8(n.book), n.position, n.text});
    const NoteIndicator indicator = NoteIndicator::build(list, 1, 4, 50, 150);
    QCOMPARE(indicator.title, title);
    QCOMPARE(indicator.text, text);
    // No text means no symbol, whatever the title says.
    QCOMPARE(indicator.isShown(), !text.isEmpty());
}

void TestNoteIndicator::toolTipShowsTextAsWritten()
{
    NoteList list;
    list.set(0, {1, 4, 100, QStringLiteral("a < b & c")});
    list.set(1, {1, 4, 101, QStringLiteral("Zeile 1\nZeile 2")});
    const QString tip = NoteIndicator::build(list, 1, 4, 0, 200).toolTip();
    QVERIFY(tip.contains(QStringLiteral("<b>Notizen/Anmerkungen zum Text</b>")));
    QVERIFY(tip.contains(QStringLiteral("a &lt; b &amp; c")));
    // The break is a tag while "<" from a note is escaped, so escaping has to come before line
    // breaks are replaced.
    QVERIFY(tip.contains(QStringLiteral("Zeile 1<br/>Zeile 2")));
    QVERIFY(tip.contains(QStringLiteral("<br/>") + QString(40, u'-') + QStringLiteral("<br/>")));
}

// No widget is used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestNoteIndicator)
#include "tst_noteindicator.moc"
