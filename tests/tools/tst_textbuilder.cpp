// TextBuilder: whitespace collapsing and the gaps that dropped notes leave.
#include "textbuilder.h"

#include <QTest>

// Checks how TextBuilder turns collected raw text into clean text. The table rows feed finished
// strings to the static normalized(), while the other tests build text step by step with append(),
// appendGap() and a beginNote()/endNote() pair, then read it with take(). A gap marks the place of
// a dropped note and becomes a space or nothing, depending on its neighbours.
class TstTextBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalized_data();
    void normalized();
    void keptNote();
    void emptyKeptNoteLeavesNothing();
};

// In the raw strings below "|" stands for a gap.
void TstTextBuilder::normalized_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");

    QTest::newRow("collapse") << "  Am\tAnfang \n schuf  "
                              << "Am Anfang schuf";
    QTest::newRow("empty") << " | "
                           << "";
    // Between two letters a gap turns into one space; where a blank is already there, as in the
    // next two rows, it adds none.
    QTest::newRow("words touching") << "God|created"
                                    << "God created";
    QTest::newRow("spaces around") << "Himmel | und"
                                   << "Himmel und";
    QTest::newRow("space before") << "Himmel |und"
                                  << "Himmel und";
    // Before a comma the gap also takes away the blank in front of it: "Hiddekel |, das" gives
    // "Hiddekel, das".
    QTest::newRow("before comma") << "Hiddekel |, das"
                                  << "Hiddekel, das";
    QTest::newRow("before period") << "Euphrat. |"
                                   << "Euphrat.";
    QTest::newRow("after punctuation") << "contempt.|Among"
                                       << "contempt. Among";
    QTest::newRow("before closing quote") << "light|” and"
                                          << "light” and";
    // An opening quote gets a space before it, while the closing quote in the row above gets none.
    QTest::newRow("before opening quote") << "said,|“Your"
                                          << "said, “Your";
    QTest::newRow("after closing quote") << "righteousness.”|Then"
                                         << "righteousness.” Then";
    QTest::newRow("after opening quote") << "said, “|Allow"
                                         << "said, “Allow";
    // In German “ closes the quotation that „ opened, while in the English rows it opens one, so
    // the character alone does not settle the spacing.
    QTest::newRow("german quotes") << "sprach: „|Es werde|“ und"
                                   << "sprach: „Es werde“ und";
    QTest::newRow("guillemets") << "Gott|»Tag|« und"
                                << "Gott »Tag« und";
    QTest::newRow("apostrophe") << "God|’s"
                                << "God’s";
    QTest::newRow("parenthesis") << "(|oder|)"
                                 << "(oder)";
    // A gap next to a dash adds no space, but blanks already written around the dash stay, as the
    // next row shows.
    QTest::newRow("dash without space") << "Yahweh—|the"
                                        << "Yahweh—the";
    QTest::newRow("dash with space") << "Yahweh — |the"
                                     << "Yahweh — the";
    QTest::newRow("several gaps") << "me,||Satan"
                                  << "me, Satan";
}

void TstTextBuilder::normalized()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);
    // Must come before the call, since normalized() knows the gap character and not "|".
    raw.replace(u'|', QChar(TextBuilder::gapCharacter()));
    QCOMPARE(TextBuilder::normalized(raw), expected);
}

void TstTextBuilder::keptNote()
{
    TextBuilder b;
    b.append(u"God");
    // The mark from beginNote() goes back to the matching endNote(). Neither "God" nor "created."
    // brings a blank of its own, yet the result has one on each side of "[Elohim]".
    const qsizetype mark = b.beginNote();
    b.append(u" Elohim ");
    b.endNote(mark);
    b.append(u"created. ");
    const qsizetype mark2 = b.beginNote();
    b.append(u"Or, sky");
    b.endNote(mark2);
    QCOMPARE(b.take(), QStringLiteral("God [Elohim] created. [Or, sky]"));
    // take() empties the builder, so the same object serves for the next text.
    QVERIFY(b.isEmpty());

    b.append(u"Hiddekel ");
    const qsizetype mark3 = b.beginNote();
    b.append(u"Tigris");
    b.endNote(mark3);
    // No space may come between the closing bracket and the comma.
    b.append(u", das");
    QCOMPARE(b.take(), QStringLiteral("Hiddekel [Tigris], das"));

    // Blanks at the note's edges go; a note in brackets already keeps its own.
    b.append(u"Assyrien. ");
    const qsizetype mark4 = b.beginNote();
    b.append(u"\n   Assur ");
    b.appendGap();
    b.endNote(mark4);
    b.append(u"leben.« ");
    const qsizetype mark5 = b.beginNote();
    // Already bracketed, so it gets no second pair.
    b.append(u" [>Hab 2,4] ");
    b.endNote(mark5);
    const qsizetype mark6 = b.beginNote();
    // Starts with "[" and ends with "]", but these belong to two different pairs, so the note
    // still gets brackets of its own. Looking at the first and last character alone would miss
    // this.
    b.append(u"[a] und [b]");
    b.endNote(mark6);
    QCOMPARE(b.take(), QStringLiteral("Assyrien. [Assur] leben.« [>Hab 2,4] [[a] und [b]]"));
}

void TstTextBuilder::emptyKeptNoteLeavesNothing()
{
    TextBuilder b;
    b.append(u"God");
    const qsizetype mark = b.beginNote();
    b.appendGap();
    b.append(u"  ");
    // The note holds only a gap and blanks, so no "[]" may appear, but its place must still keep
    // "God" and "created" apart.
    b.endNote(mark);
    b.append(u"created");
    QCOMPARE(b.take(), QStringLiteral("God created"));
}

QTEST_GUILESS_MAIN(TstTextBuilder)
#include "tst_textbuilder.moc"
