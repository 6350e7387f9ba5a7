/*
 * Checks TextFinder, which is built from a needle and two switches, for case and for whole words,
 * and then asked for the first match at or after a start index. The result is an index into the
 * whole text, counted in UTF-16 units, or -1 when nothing matches. The whole-word rows pin down
 * which neighbours spoil a match: letters and digits do, while blanks, punctuation and symbols do
 * not.
 */
#include "textfinder.h"

#include <QTest>

class TestTextFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();
};

void TestTextFinder::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<int>("expected");

    const QString gott = QStringLiteral("Gott");
    // An empty needle counts as not found, unlike QString::indexOf, which would report index 0.
    QTest::newRow("empty-needle") << QStringLiteral("abc") << QString() << 0 << false << false
                                  << -1;
    QTest::newRow("empty-needle-whole-word")
        << QStringLiteral("a b") << QString() << 0 << false << true << -1;
    // The match at 0 lies before the start index. The second one is reported as 9, counted from
    // the start of the text and not from the start index.
    QTest::newRow("from-skips-earlier")
        << QStringLiteral("Gott und Gott") << gott << 1 << true << false << 9;
    QTest::newRow("from-past-end") << QStringLiteral("Gott") << gott << 5 << true << false << -1;
    // Only -1 means not found, so callers must not treat 0 as a miss.
    QTest::newRow("match-at-zero-is-reported")
        << QStringLiteral("Gott ist") << gott << 0 << true << true << 0;
    QTest::newRow("case-differs") << QStringLiteral("der gott") << gott << 0 << true << false << -1;
    QTest::newRow("case-ignored") << QStringLiteral("der gott") << gott << 0 << false << false << 4;
    QTest::newRow("umlaut-case-ignored")
        << QStringLiteral("die götter") << QStringLiteral("GÖTTER") << 0 << false << false << 4;
    // Ignoring case does not fold ö to o.
    QTest::newRow("umlaut-is-not-its-base")
        << QStringLiteral("Götter") << QStringLiteral("Gotter") << 0 << false << false << -1;
    QTest::newRow("word-at-text-end")
        << QStringLiteral("der Gott") << gott << 0 << true << true << 4;
    QTest::newRow("word-in-punctuation")
        << QStringLiteral("(Gott).") << gott << 0 << true << true << 1;
    // The hit at 0 is followed by "es" and is rejected, but the search goes on and finds the
    // free-standing word at 13.
    QTest::newRow("word-skips-longer-word")
        << QStringLiteral("Gottes Wort, Gott") << gott << 0 << true << true << 13;
    QTest::newRow("word-digit-after") << QStringLiteral("Gott2") << gott << 0 << true << true << -1;
    QTest::newRow("word-digit-before")
        << QStringLiteral("2Gott") << gott << 0 << true << true << -1;
    QTest::newRow("word-umlaut-after")
        << QStringLiteral("Gottähnlich") << gott << 0 << true << true << -1;
    // The ß before the match is a letter, so this is no whole word; the same text without the
    // whole-word switch matches at 4 in a later row.
    QTest::newRow("word-sharp-s-before")
        << QStringLiteral("Spaßgott") << QStringLiteral("gott") << 0 << false << true << -1;
    QTest::newRow("word-capital-umlaut-before")
        << QStringLiteral("Ägott") << QStringLiteral("gott") << 0 << false << true << -1;
    QTest::newRow("substring-sharp-s-before")
        << QStringLiteral("Spaßgott") << QStringLiteral("gott") << 0 << false << false << 4;
    // Letters outside the basic plane come as surrogate pairs; they count as one letter.
    QTest::newRow("word-astral-letter-before")
        << (QString::fromUcs4(U"\U0001D400") + QStringLiteral("gott")) << QStringLiteral("gott")
        << 0 << false << true << -1;
    // The symbol takes two UTF-16 units, hence index 2. Its low surrogate alone does not tell a
    // symbol from a letter, so the pair has to be joined before the neighbour is classified.
    QTest::newRow("word-astral-symbol-before")
        << (QString::fromUcs4(U"\U0001F600") + QStringLiteral("gott")) << QStringLiteral("gott")
        << 0 << false << true << 2;
    QTest::newRow("word-astral-letter-after")
        << (QStringLiteral("gott") + QString::fromUcs4(U"\U0001D400")) << QStringLiteral("gott")
        << 0 << false << true << -1;
    // The blank belongs to the needle, so the match starts at 3. In the whole-word row below, the
    // neighbour before it is the "s" of "Das", which rejects the match.
    QTest::newRow("needle-with-blank")
        << QStringLiteral("Das Ende.") << QStringLiteral(" Ende") << 0 << true << false << 3;
    // Only the characters beside the match count, not the needle's own blank.
    QTest::newRow("needle-with-blank-word")
        << QStringLiteral("Das Ende.") << QStringLiteral(" Ende") << 0 << true << true << -1;
    // "ana" occurs at 0 and 2, and the two overlap. Going on one character after the first hit
    // finds the second; going on after its full length, at 3, would miss it.
    QTest::newRow("overlapping-from-next-character")
        << QStringLiteral("Ananas") << QStringLiteral("ana") << 1 << false << false << 2;
}

void TestTextFinder::find()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, from);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(int, expected);
    // The cast gives both sides of the comparison the same type.
    QCOMPARE(TextFinder(needle, matchCase, wholeWords).find(text, from), qsizetype(expected));
}

QTEST_GUILESS_MAIN(TestTextFinder)
#include "tst_textfinder.moc"
