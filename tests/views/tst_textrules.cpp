/*
 * Checks small, separate rules for text commands and automatic scrolling: cleaning text for
 * speech, finding the sentence around a selection, handling the scroll interval as typed text,
 * rounding font sizes and completing a file name. Each is a plain function from input to result,
 * so the tests share no state and may run in any order. The interval stays a string throughout,
 * which is why blank and zero inputs have rows of their own.
 */
#include "readingfont.h"
#include "savetarget.h"
#include "scrollinterval.h"
#include "sentencerange.h"
#include "speechpreparation.h"

#include <QTest>

// The small rules of the text commands and the automatic scroll.
class TestTextRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void speechText_data();
    void speechText();
    void sentence_data();
    void sentence();
    void intervalNormalized_data();
    void intervalNormalized();
    void intervalCountdown_data();
    void intervalCountdown();
    void intervalKeys();
    void fontSizeRounding_data();
    void fontSizeRounding();
    void rtfExtension_data();
    void rtfExtension();
};

void TestTextRules::speechText_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("spoken");

    // The pair "lk" is removed even inside a word, as are the comma and the digits; the blank
    // stays. So "Volk, 12" becomes "Vo" and one blank.
    QTest::newRow("volk-comma-number") << "Volk, 12"
                                       << "Vo ";
    // Blanks around removed parts are not merged: those on both sides of "1,2" remain and stand
    // together before "und".
    QTest::newRow("book-abbreviations-any-case") << "Mk 1,2 und LK 3"
                                                 << "  und  ";
    QTest::newRow("pairs-inside-words") << "Milk mkay"
                                        << "Mi ay";
    QTest::newRow("plain-text-kept") << "Am Anfang schuf Gott."
                                     << "Am Anfang schuf Gott.";
    QTest::newRow("line-breaks-kept") << "1 Erde\n2 Himmel"
                                      << " Erde\n Himmel";
}

void TestTextRules::speechText()
{
    QFETCH(QString, selection);
    QFETCH(QString, spoken);
    QCOMPARE(SpeechPreparation::prepare(selection), spoken);
}

void TestTextRules::sentence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("sentenceStart");
    QTest::addColumn<int>("sentenceLength");

    const QString text = QStringLiteral("Erst. Dann sprach er: Es werde! Ende");
    // The mark belongs to the sentence: "Erst." covers 0 to 4, so its length is 5.
    QTest::newRow("caret-in-first") << text << 2 << 0 << 0 << 5;
    // The start is right behind the previous mark, so the blank at 5 is included. The colon at 20
    // ends the sentence: 5 to 20 makes 16 characters.
    QTest::newRow("up-to-colon") << text << 8 << 0 << 5 << 16;
    QTest::newRow("after-colon") << text << 23 << 0 << 21 << 10;
    // The last sentence has no mark: one past the end, which the text control clips.
    QTest::newRow("last-without-mark") << text << 34 << 0 << 31 << 6;
    // The selection covers 7 to 14. Its start moves back to 5 and its end forward to the colon at
    // 20.
    QTest::newRow("selection-grows-both-ways") << text << 7 << 8 << 5 << 16;
    // A caret at 5 stands behind the full stop at 4 and already belongs to the next sentence.
    QTest::newRow("caret-right-after-mark") << text << 5 << 0 << 5 << 16;
    // With no mark to find, the length is again one past the end, here 1 for a text of length 0. A
    // caller must allow for that.
    QTest::newRow("empty-text") << QString() << 0 << 0 << 0 << 1;
}

void TestTextRules::sentence()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, sentenceStart);
    QFETCH(int, sentenceLength);
    const auto range = SentenceRange::around(text, start, length);
    QCOMPARE(range.start, sentenceStart);
    QCOMPARE(range.length, sentenceLength);
}

void TestTextRules::intervalNormalized_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("blank") << "   "
                           << "60";
    QTest::newRow("empty") << ""
                           << "60";
    QTest::newRow("zero") << "0"
                          << "60";
    QTest::newRow("triple-zero") << "000"
                                 << "60";
    QTest::newRow("zeros-with-blanks") << " 00"
                                       << "60";
    QTest::newRow("number-kept") << "15"
                                 << "15";
    // Text with a value above zero is returned as typed, not rewritten as a number.
    QTest::newRow("leading-zero-kept") << "005"
                                       << "005";
}

void TestTextRules::intervalNormalized()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(ScrollInterval::normalized(text), normalized);
}

void TestTextRules::intervalCountdown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("next");

    QTest::newRow("counts-down") << "60"
                                 << "59";
    QTest::newRow("one-to-zero") << "1"
                                 << "0";
    // The countdown stops at zero and doesn't turn negative.
    QTest::newRow("zero-stays") << "0"
                                << "0";
    // An empty text is left empty here; replacing it with "60" is the job of normalized().
    QTest::newRow("empty-stays") << ""
                                 << "";
}

void TestTextRules::intervalCountdown()
{
    QFETCH(QString, text);
    QFETCH(QString, next);
    QCOMPARE(ScrollInterval::countedDown(text), next);
}

void TestTextRules::intervalKeys()
{
    // Backspace arrives as a character too and has to pass, or typed digits could not be deleted.
    for (const QChar c : QStringLiteral("1234567890\b"))
        QVERIFY(ScrollInterval::acceptsCharacter(c));
    // The superscript two and the Arabic-Indic three are there because only the digits 0 to 9 may
    // pass; QChar::isDigit() alone would let the Arabic-Indic one through.
    for (const QChar c : QStringLiteral("a -.,²٣\r"))
        QVERIFY2(!ScrollInterval::acceptsCharacter(c), qPrintable(QString(c)));
}

void TestTextRules::fontSizeRounding_data()
{
    QTest::addColumn<double>("chosen");
    QTest::addColumn<int>("points");

    // A half goes to the even neighbour: 10.5 gives 10 and 11.5 gives 12. qRound() would give 11
    // for the first.
    QTest::newRow("half-to-even-down") << 10.5 << 10;
    QTest::newRow("half-to-even-up") << 11.5 << 12;
    QTest::newRow("whole") << 14.0 << 14;
    QTest::newRow("tenths-round-up") << 12.6 << 13;
    QTest::newRow("tenths-round-down") << 12.4 << 12;
    // Results are held between 8 and 48, so 6 is raised to 8 and 72 lowered to 48.
    QTest::newRow("below-range") << 6.0 << 8;
    QTest::newRow("above-range") << 72.0 << 48;
}

void TestTextRules::fontSizeRounding()
{
    QFETCH(double, chosen);
    QFETCH(int, points);
    QCOMPARE(ReadingFont::roundedPointSize(chosen), points);
}

void TestTextRules::rtfExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");

    QTest::newRow("appended") << "/tmp/text"
                              << "/tmp/text.rtf";
    QTest::newRow("kept") << "/tmp/text.rtf"
                          << "/tmp/text.rtf";
    // The ending is recognised in any case, and the name keeps its own spelling.
    QTest::newRow("kept-any-case") << "/tmp/TEXT.RtF"
                                   << "/tmp/TEXT.RtF";
    // A different extension is kept and ".rtf" added behind it, not put in its place.
    QTest::newRow("other-extension-gets-rtf") << "/tmp/text.txt"
                                              << "/tmp/text.txt.rtf";
}

void TestTextRules::rtfExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(SaveTarget::withRtfExtension(chosen), written);
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
