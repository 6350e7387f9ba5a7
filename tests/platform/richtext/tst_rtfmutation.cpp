// Seeded random mutations of valid RTF: the reader must not crash, must terminate quickly,
// plainText() must equal the document's toPlainText(), and the writer must round-trip what
// the reader built. Deterministic (fixed seed), bounded to a few seconds.

#include "rtfreader.h"
#include "rtfwriter.h"
#include "rtftesthelpers.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

using namespace RtfTest;

// Has a single slot that runs the whole loop, so the first failed check ends the test and leaves
// the remaining inputs untried.
class TestRtfMutation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mutatedInputs();
};

// Gives four base inputs: a generated book, two handwritten pieces dense in control words, and one
// produced by RtfWriter, so mutations also hit the writer's own style of RTF.
static QList<QByteArray> seeds()
{
    QList<QByteArray> s;
    s << generateBookRtf(3000, 3);
    s << QByteArray(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times;}"
        "{\\f1\\fcharset161 Greek;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0"
        "\\blue255;}\\uc1\\pard\\qc\\sb120\\f0\\fs32\\b\\cf1 \\'dcberschrift\\par"
        "\\pard\\li720\\fi-360\\plain\\fs24 Text {\\i kursiv} \\u8364?\\u-10179?\\u-8704? "
        "{\\f1\\'e1\\'e2} \\tab x\\line y\\~z\\-w\\_v{\\*\\bkmkstart a}{\\field{\\*\\fldinst"
        " HYPERLINK \"x\"}{\\fldrslt Link}}{\\pict\\wmetafile8 0102ff}{\\v versteckt}"
        "\\super 2\\nosupersub\\highlight2 gelb\\par}");
    // The \bin4 takes the four bytes {}\} as data, so these braces open and close no group.
    // Mutations that change the count turn them back into syntax.
    s << QByteArray("{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s1 H;}}{\\header x}\\pard\\plain "
                    "a\\cell b\\row\\page c\\sect\\uc2 \\u20013??\\'e4\\'80{\\pict\\bin4 {}\\}d}");
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        // Mixes an umlaut, a surrogate pair, CJK and the three characters RTF has to escape, under
        // a font name that itself is not ASCII.
        c.insertText(QString::fromUtf8("Grüße 😀 中文 \\ { } \t"), fmt([](QTextCharFormat &f) {
                         f.setFontWeight(QFont::Bold);
                         f.setForeground(QColor(10, 20, 30));
                         f.setFontFamilies({QString::fromUtf16(u"Schrift Ä")});
                     }));
        c.insertBlock();
        // The second break leaves an empty paragraph between the texts, which has a format but no
        // fragment.
        c.insertBlock();
        // U+2028 breaks the line inside the paragraph, so this stays one block. The size 7.5 needs
        // the half points of \fs: \fs15.
        c.insertText(QString::fromUtf16(u"zwei\u2028Zeilen"),
                     fmt([](QTextCharFormat &f) { f.setFontPointSize(7.5); }));
        s << RtfWriter::write(&doc);
    }
    return s;
}

// Works on its own copy of the input, while rng is a reference so that each call continues the
// sequence. Up to eight changes are stacked, each applied to the result of the one before.
static QByteArray mutate(QByteArray in, QRandomGenerator &rng)
{
    static const char *const tokens[] = {
        "{",
        "}",
        "\\",
        "\\'",
        "\\'e",
        "\\'zz",
        "{\\*",
        "\\*",
        "\\par",
        "\\par}",
        "\\line",
        "\\u",
        "\\u-1",
        "\\u65535",
        "\\u-32768",
        "\\u99999999",
        "\\u-10179?",
        "\\u-8704?",
        "\\uc-5 ",
        "\\uc255 ",
        "\\uc0",
        "\\bin",
        "\\bin999999999 ",
        "\\bin3 ",
        "\\fs999999999999",
        "\\fs0",
        "\\fs-1",
        "\\cf99999 ",
        "\\cf-3",
        "\\f-1",
        "\\f999999999 ",
        "\\li-99999999 ",
        "\\sb999999999999999999999",
        "\\pard",
        "\\plain",
        "\\b",
        "\\b0",
        "{\\fonttbl",
        "{\\colortbl;",
        "\\red999",
        ";",
        "{\\pict ",
        "{\\info ",
        "\\v",
        "\\deff9 ",
        "\\ansicpg1253 ",
        "\\ansicpg0 ",
        "\\ansicpg-5 ",
        "\\fcharset161 ",
        "\\cpg1251 ",
        "\\page",
        "\\sect",
        "\\cell",
        "\\row",
        "\\~",
        "\\-",
        "\\_",
        "\\\n",
        "\r\n",
        "\t",
        "\x01",
        "\xff",
        "\x80",
        "\\u8233 ",
        "\\u-560 ",
        "\\u-4 ",
    };
    const int mutations = 1 + int(rng.bounded(8));
    for (int m = 0; m < mutations; ++m) {
        // Read again on each round, since the previous change may have shortened or even emptied
        // the data.
        const int size = int(in.size());
        // pos may equal size, so insertions can also append. Cases that index a byte use pos %
        // size, which wraps that value to 0: with size 10, pos 10 hits byte 0.
        const int pos = size ? int(rng.bounded(size + 1)) : 0;
        switch (rng.bounded(9)) {
        case 0: // bit flip
            // Empty input is left alone here and in the other cases that divide by size.
            if (size)
                in[pos % size] = char(in[pos % size] ^ char(1 << rng.bounded(8)));
            break;
        case 1: // truncation
            in.truncate(pos);
            break;
        case 2: { // a run of braces
            // Half of the runs have 1 to 5 braces, the others up to 3000, so both slight imbalance
            // and deep nesting occur.
            const int n = 1 + int(rng.bounded(rng.bounded(2) ? 5 : 3000));
            in.insert(pos, QByteArray(n, rng.bounded(2) ? '{' : '}'));
            break;
        }
        case 3: // a backslash
            in.insert(pos, '\\');
            break;
        case 4: { // a huge number
            // From 19 nines on the number no longer fits a signed 64-bit integer. It acts as a
            // parameter only where it lands behind a control word.
            QByteArray digits(1 + int(rng.bounded(40)), '9');
            if (rng.bounded(2))
                digits.prepend('-');
            in.insert(pos, digits);
            break;
        }
        case 5: // a token
            in.insert(pos, tokens[rng.bounded(int(std::size(tokens)))]);
            break;
        case 6: // delete a range
            // Removes up to 63 bytes; a range that runs past the end stops there.
            if (size)
                in.remove(pos % size, int(rng.bounded(64)));
            break;
        case 7: { // duplicate a range
            if (size) {
                const int from = pos % size;
                // mid() returns a separate array of up to 199 bytes, cut at the end of the data,
                // so inserting into in does not disturb the source range.
                in.insert(int(rng.bounded(size)), in.mid(from, int(rng.bounded(200))));
            }
            break;
        }
        default: // random byte
            if (size)
                in[pos % size] = char(rng.bounded(256));
            break;
        }
    }
    return in;
}

void TestRtfMutation::mutatedInputs()
{
    const QList<QByteArray> base = seeds();
    // One generator serves the mutations and the fragment choices below, so an input depends on
    // all draws before it and cannot be rebuilt from its index alone.
    QRandomGenerator rng(20240611);
    // LESEPULT_RTF_MUTATIONS=N runs more for a longer soak.
    const int count = qEnvironmentVariableIsSet("LESEPULT_RTF_MUTATIONS")
                          ? qEnvironmentVariableIntValue("LESEPULT_RTF_MUTATIONS")
                          : 2000;
    QElapsedTimer total;
    total.start();
    qint64 slowest = 0;
    int roundTrips = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray input = mutate(base[i % base.size()], rng);
        QElapsedTimer one;
        one.start();
        const QString plain = RtfReader::plainText(input);
        QTextDocument doc;
        RtfReader::read(input, &doc);
        // Covers plainText() and read() together; the writer and the comparisons are not timed.
        slowest = std::max(slowest, one.elapsed());
        const QString docText = doc.toPlainText();
        if (docText != plain) {
            // Printed before QCOMPARE because that returns from the function on failure. Percent
            // encoding keeps control and 8-bit bytes readable in the log.
            qWarning("input %d: %s", i, input.toPercentEncoding().constData());
            QCOMPARE(docText, plain);
        }
        // The extra one is the final paragraph separator, which the plain text does not show.
        QCOMPARE(doc.characterCount(), plain.size() + 1);

        // The writer round trip of whatever the reader built.
        const QByteArray written = RtfWriter::write(&doc);
        QTextDocument back;
        // true means that the writer's output was recognised as RTF and not taken as plain text.
        QVERIFY(RtfReader::read(written, &back));
        // The text alone would not reveal a lost format, so the descriptions are compared as well.
        if (back.toPlainText() != plain || describe(back) != describe(doc)) {
            qWarning("input %d: %s", i, input.toPercentEncoding().constData());
            QCOMPARE(back.toPlainText(), plain);
            QCOMPARE(describe(back), describe(doc));
        }
        ++roundTrips;

        // A fragment of it.
        if (plain.size() > 2 && i % 4 == 0) {
            // a lies in 0 to size - 1 and b in a + 1 to size, so the selection is never empty and
            // front() and back() below are valid. With size 5 and a = 3, b is 4 or 5.
            const int a = int(rng.bounded(int(plain.size())));
            const int b = a + 1 + int(rng.bounded(int(plain.size()) - a));
            QTextCursor sel(&doc);
            sel.setPosition(a);
            sel.setPosition(b, QTextCursor::KeepAnchor);
            const QString got = RtfReader::plainText(RtfWriter::write(QTextDocumentFragment(sel)));
            const QString wanted = plain.mid(a, b - a);
            // A cut through a surrogate pair leaves half a character, which reads back as U+FFFD.
            // The text then differs but its length does not, so only the length is compared.
            if (!wanted.front().isLowSurrogate() && !wanted.back().isHighSurrogate())
                QCOMPARE(got, wanted);
            else
                QCOMPARE(got.size(), wanted.size());
        }
    }
    qInfo("%d mutated inputs, %d writer round trips, %lld ms, slowest input %lld ms", count,
          roundTrips, total.elapsed(), slowest);
    // Checked after the loop, so it reports a slow input but does not interrupt a hanging one.
    QVERIFY2(slowest < 2000, "one input took too long");
}

// Supplies the application object that QTextDocument's fonts need. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRtfMutation)
#include "tst_rtfmutation.moc"
