/*
 * Checks that rich text survives a trip through RTF. Most tests build a QTextDocument with a
 * cursor, pass it to RtfWriter::write(), read the bytes back with RtfReader and compare text and
 * formats through the helpers of RtfTest. checkRoundTrip() is the common path for the built
 * documents and the generated book. The fragment tests select ranges of the document from
 * makeSample() and compare what comes back with the same range of the source. The remaining tests
 * pin exact bytes, plain text length and null input, and one makes sure the comparison itself
 * notices lost properties.
 */
#include "rtfreader.h"
#include "rtfwriter.h"
#include "rtftesthelpers.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <functional>
#include <memory>

using namespace RtfTest;

using DocumentMaker = std::function<void(QTextCursor &)>;
// Lets the function object be a column of the test table: addColumn() and QFETCH carry it as a
// metatype.
Q_DECLARE_METATYPE(DocumentMaker)

class TestRtfWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its table by the _data suffix and runs the slot once for each row,
    // so the two names must change together.
    void roundTrip_data();
    void roundTrip();
    void comparisonSeesLostProperty();
    void escaping();
    void noParAfterLastBlock();
    void fragmentMiddleOfParagraph();
    void fragmentSelections_data();
    void fragmentSelections();
    void readBookWritesStably();
    void tablesAndImagesKeepPositions();
    void nullDocument();
};

static QTextCharFormat bold()
{
    return fmt([](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
}

static QTextBlockFormat aligned(Qt::Alignment a)
{
    QTextBlockFormat f;
    f.setAlignment(a);
    return f;
}

// Each row stores a function, not a document. It runs later in roundTrip() with a cursor at the
// start of a new document, so rows share no state. Where insertText() gets no format it takes that
// of the character before the cursor, so such text continues the previous run.
void TestRtfWriter::roundTrip_data()
{
    QTest::addColumn<DocumentMaker>("make");

    QTest::newRow("plain") << DocumentMaker([](QTextCursor &c) { c.insertText("Im Anfang"); });
    // Inserts nothing, but a QTextDocument still has one empty block, and blockCount() must come
    // back as 1.
    QTest::newRow("empty document") << DocumentMaker([](QTextCursor &) {});
    QTest::newRow("mixed formats") << DocumentMaker([](QTextCursor &c) {
        c.insertText("normal ");
        c.insertText("fett", bold());
        c.insertText(" kursiv", fmt([](QTextCharFormat &f) { f.setFontItalic(true); }));
        c.insertText(" beides", fmt([](QTextCharFormat &f) {
                         f.setFontWeight(QFont::Bold);
                         f.setFontItalic(true);
                     }));
        c.insertText(" unterstrichen", fmt([](QTextCharFormat &f) { f.setFontUnderline(true); }));
        c.insertText(" gepunktet", fmt([](QTextCharFormat &f) {
                         f.setUnderlineStyle(QTextCharFormat::DotLine);
                     }));
        c.insertText(" Welle", fmt([](QTextCharFormat &f) {
                         f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
                     }));
        c.insertText(" gestrichen", fmt([](QTextCharFormat &f) { f.setFontStrikeOut(true); }));
        c.insertText(" 14pt", fmt([](QTextCharFormat &f) { f.setFontPointSize(14); }));
        // RTF gives font sizes in half points, so 10.5 pt is the whole number 21 and 14 pt is 28.
        // A writer that rounded to full points first would fail here.
        c.insertText(" 10,5pt", fmt([](QTextCharFormat &f) { f.setFontPointSize(10.5); }));
        // No format given, so this continues at 10.5 pt. In the same way " H" below is still
        // superscript and "O" is subscript.
        c.insertText(" x");
        c.insertText("2", fmt([](QTextCharFormat &f) {
                         f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                     }));
        c.insertText(" H");
        c.insertText("2", fmt([](QTextCharFormat &f) {
                         f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
                     }));
        c.insertText("O");
        // A control word such as \b directly followed by 123 would be read as \b with the
        // parameter 123, and the digits would vanish from the text. A delimiter has to stand
        // between them.
        c.insertText("123", bold()); // digits right after a control word
        c.insertText(" -1");
    });
    QTest::newRow("umlauts") << DocumentMaker([](QTextCursor &c) {
        // Many of these have a Windows-1252 byte that differs from their Unicode value: the euro
        // sign is U+20AC but byte 0x80.
        c.insertText(
            QString::fromUtf16(u"äöüß ÄÖÜ € „Zitat“ ‚x‘ – — … ™ Œœ Šš Žž Ÿ ƒ ˆ ˜ † ‡ ‰ ‹ › •"));
        c.insertBlock();
        QString latin1;
        // The upper half of Latin-1, 95 characters including the soft hyphen U+00AD. It starts
        // after U+00A0, which the "special characters" row covers.
        for (char16_t ch = 0xA1; ch <= 0xFF; ++ch)
            latin1 += QChar(ch);
        c.insertText(latin1);
    });
    QTest::newRow("emoji cjk greek hebrew") << DocumentMaker([](QTextCursor &c) {
        // The formatter counts combining marks as columns and never settles on this line.
        // clang-format off
        c.insertText(QString::fromUtf8("😀 👍🏽 中文字 日本語 한국어 Ἐν ἀρχῇ ἦν ὁ λόγος בְּרֵאשִׁית ĳ ő "
                                       "ř"));
        // clang-format on
        c.insertText(QString::fromUtf8("𝔊𝔬𝔱𝔱"), bold());
        c.insertText(QString(QChar(0x81)) + QChar(0x9D)); // C1 controls: not 1252 characters
    });
    // Gives five blocks, of which the first, third and last are empty: the plain text is
    // "\na\n\nb\n".
    QTest::newRow("empty paragraphs") << DocumentMaker([](QTextCursor &c) {
        c.insertBlock();
        c.insertText("a");
        c.insertBlock();
        c.insertBlock();
        c.insertText("b");
        c.insertBlock();
    });
    QTest::newRow("only empty paragraphs") << DocumentMaker([](QTextCursor &c) {
        c.insertBlock();
        c.insertBlock();
    });
    QTest::newRow("empty paragraph with size") << DocumentMaker([](QTextCursor &c) {
        c.insertText("a", bold());
        // With no text in this paragraph, the 20 pt exist only in the block's character format,
        // not in any fragment. The next insertBlock() passes an empty format so that the size does
        // not carry over to "b".
        c.insertBlock(QTextBlockFormat(), fmt([](QTextCharFormat &f) { f.setFontPointSize(20); }));
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        c.insertText("b");
    });
    QTest::newRow("centred heading") << DocumentMaker([](QTextCursor &c) {
        c.setBlockFormat(aligned(Qt::AlignHCenter));
        c.insertText("Das erste Buch Mose", fmt([](QTextCharFormat &f) {
                         f.setFontWeight(QFont::Bold);
                         f.setFontPointSize(16);
                     }));
        QTextBlockFormat body;
        body.setAlignment(Qt::AlignJustify);
        body.setLeftMargin(20);
        body.setRightMargin(10);
        // A negative indent hangs the first line: with a left margin of 20 it begins at 8, and the
        // following lines at 20. The value must keep its sign.
        body.setTextIndent(-12);
        body.setTopMargin(6);
        body.setBottomMargin(4);
        c.insertBlock(body, QTextCharFormat());
        c.insertText("1 Im Anfang schuf Gott Himmel und Erde.");
        c.insertBlock(aligned(Qt::AlignRight), QTextCharFormat());
        c.insertText("rechts");
        // Explicit left alignment here, no alignment property at all in the last paragraph: two
        // different formats, though alignment() answers left for both.
        c.insertBlock(aligned(Qt::AlignLeft), QTextCharFormat());
        c.insertText("links");
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        c.insertText("ohne");
    });
    QTest::newRow("colours") << DocumentMaker([](QTextCursor &c) {
        c.insertText("rot", fmt([](QTextCharFormat &f) { f.setForeground(QColor(255, 0, 0)); }));
        c.insertText(" blau auf gelb", fmt([](QTextCharFormat &f) {
                         f.setForeground(QColor(0, 0, 160));
                         f.setBackground(QColor(255, 255, 0));
                     }));
        // Black set explicitly is not the same as having no foreground, so both kinds occur in
        // this row. The red that follows repeats an earlier colour, after others have been used in
        // between.
        c.insertText(" schwarz", fmt([](QTextCharFormat &f) { f.setForeground(Qt::black); }));
        c.insertText(" rot", fmt([](QTextCharFormat &f) { f.setForeground(QColor(255, 0, 0)); }));
        // Despite its text this run is red, as it inherits the format before it. The next one has
        // a background and no foreground.
        c.insertText(" ohne");
        c.insertText(" Hintergrund",
                     fmt([](QTextCharFormat &f) { f.setBackground(QColor(1, 2, 3)); }));
    });
    QTest::newRow("fonts") << DocumentMaker([](QTextCursor &c) {
        c.insertText("Times",
                     fmt([](QTextCharFormat &f) { f.setFontFamilies({"Times New Roman"}); }));
        c.insertText(" Arial", fmt([](QTextCharFormat &f) { f.setFontFamilies({"Arial"}); }));
        c.insertText(" Umlaut", fmt([](QTextCharFormat &f) {
                         f.setFontFamilies({QString::fromUtf16(u"Schrift Ä € 中")});
                     }));
        // Braces and backslashes are RTF syntax in a font name too. Unescaped, they would
        // unbalance the groups around the name.
        c.insertText(" Klammer",
                     fmt([](QTextCharFormat &f) { f.setFontFamilies({"Odd {Name} \\x"}); }));
        c.insertText(" ohne");
        c.insertText(" Times", fmt([](QTextCharFormat &f) {
                         f.setFontFamilies({"Times New Roman"});
                         f.setFontPointSize(12);
                     }));
    });
    QTest::newRow("special characters") << DocumentMaker([](QTextCursor &c) {
        // U+2028 breaks the line within the paragraph and must not add a block. The pieces that
        // look like RTF, such as \par and \'e4, are literal text and have to come back character
        // by character.
        c.insertText(
            QString::fromUtf16(u"Tab\tZeile\u2028Umbruch, geschützt\u00A0Leer, weich\u00ADtrennen, "
                               u"fest\u2011Strich, \\par {Klammern} \\'e4 \\u8364? ; ?"));
        c.insertBlock();
        c.insertText(QString::fromUtf16(u"\t\u2028\u00A0"), bold());
    });
    QTest::newRow("verse") << DocumentMaker([](QTextCursor &c) {
        const QColor black(0, 0, 0);
        for (int v = 1; v <= 5; ++v) {
            // The first verse uses the block the document already has. Five verses and the
            // insertBlock() after the loop therefore give six blocks, the last one empty.
            if (v > 1)
                c.insertBlock();
            c.insertText(QString::number(v), fmt([](QTextCharFormat &f) {
                             f.setFontFamilies({"Times New Roman"});
                             f.setFontPointSize(12);
                             f.setFontWeight(QFont::Bold);
                             f.setForeground(QColor(160, 40, 40));
                         }));
            c.insertText(QString::fromUtf16(u" Und Gott sah, daß es gut war."),
                         fmt([&](QTextCharFormat &f) {
                             f.setFontFamilies({"Times New Roman"});
                             f.setFontPointSize(12);
                             f.setFontWeight(QFont::Normal);
                             f.setForeground(black);
                         }));
        }
        c.insertBlock();
    });
}

// QVERIFY and QCOMPARE return only from the function they stand in. After a failure here the
// calling test would go on, so callers make this their last statement.
static void checkRoundTrip(const QTextDocument &doc)
{
    const QByteArray rtf = RtfWriter::write(&doc);
    QVERIFY2(rtf.startsWith("{\\rtf1"), rtf.constData());
    QTextDocument back;
    QVERIFY(RtfReader::read(rtf, &back));
    QCOMPARE(back.toPlainText(), doc.toPlainText());
    // plainText() gets the text without a document; it has to agree with what read() puts into
    // one.
    QCOMPARE(RtfReader::plainText(rtf), doc.toPlainText());
    QCOMPARE(back.blockCount(), doc.blockCount());
    QCOMPARE(describe(back), describe(doc));
    // Stable: writing what was read gives the same bytes.
    QCOMPARE(RtfWriter::write(&back), rtf);
    // The cast matters: where char is signed, a byte such as 0xE4 is negative and would pass the
    // comparison with 0x80.
    for (char c : rtf)
        QVERIFY2(uchar(c) < 0x80, "RTF is 7-bit");
}

void TestRtfWriter::roundTrip()
{
    QFETCH(DocumentMaker, make);
    QTextDocument doc;
    QTextCursor c(&doc);
    make(c);
    checkRoundTrip(doc);
}

void TestRtfWriter::comparisonSeesLostProperty()
{
    // The description the round trip compares must see every property the writer writes.
    QTextDocument a;
    QTextCursor(&a).insertText("x", fmt([](QTextCharFormat &f) {
                                   f.setFontWeight(QFont::Bold);
                                   f.setFontItalic(true);
                                   f.setUnderlineStyle(QTextCharFormat::DashUnderline);
                                   f.setFontStrikeOut(true);
                                   f.setFontPointSize(9);
                                   f.setFontFamilies({"Arial"});
                                   f.setForeground(Qt::red);
                                   f.setBackground(Qt::yellow);
                                   f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                               }));
    const QString full = describe(a).first();
    const QList<QTextFormat::Property> properties = {
        QTextFormat::FontWeight,
        QTextFormat::FontItalic,
        QTextFormat::TextUnderlineStyle,
        QTextFormat::FontStrikeOut,
        QTextFormat::FontPointSize,
        QTextFormat::FontFamilies,
        QTextFormat::ForegroundBrush,
        QTextFormat::BackgroundBrush,
        QTextFormat::TextVerticalAlignment,
    };
    // Each pass removes one property and keeps the rest. If the description still equals the full
    // one, describe() is blind to that property and the round trips could lose it unnoticed. The
    // failure message is the property's number.
    for (QTextFormat::Property p : properties) {
        QTextDocument b;
        QTextCharFormat f = a.firstBlock().begin().fragment().charFormat();
        f.clearProperty(p);
        QTextCursor(&b).insertText("x", f);
        QVERIFY2(describe(b).first() != full, qPrintable(QString::number(p)));
    }
    const QList<QTextFormat::Property> blockProperties = {
        QTextFormat::BlockAlignment, QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin,
        QTextFormat::TextIndent,     QTextFormat::BlockTopMargin,  QTextFormat::BlockBottomMargin,
    };
    // Every value differs from what a cleared property reads as, which is 0 for margins and indent
    // and left for the alignment. With a 0 here, clearing could go unseen.
    QTextBlockFormat bf;
    bf.setAlignment(Qt::AlignRight);
    bf.setLeftMargin(1);
    bf.setRightMargin(2);
    bf.setTextIndent(3);
    bf.setTopMargin(4);
    bf.setBottomMargin(5);
    for (QTextFormat::Property p : blockProperties) {
        QTextBlockFormat g = bf;
        g.clearProperty(p);
        QVERIFY(blockProps(g) != blockProps(bf));
    }
}

void TestRtfWriter::escaping()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QString::fromUtf16(u"a\\b{c}d\te\u2028f\u00A0g\u00ADh\u2011i€jä😀"));
    const QByteArray rtf = RtfWriter::write(&doc);
    QVERIFY2(
        rtf.contains("a\\\\b\\{c\\}d\\tab e\\line f\\~g\\-h\\_i\\'80j\\'e4\\u-10179?\\u-8704?"),
        rtf.constData());
}

void TestRtfWriter::noParAfterLastBlock()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("a");
    c.insertBlock();
    c.insertText("b");
    QByteArray rtf = RtfWriter::write(&doc);
    // \par separates blocks, so two blocks have one. The newline in the pattern keeps \pard from
    // being counted.
    QCOMPARE(rtf.count("\\par\n"), 1);
    QVERIFY(!rtf.contains("b\\par"));

    // A trailing empty block is the \par after the last text, and nothing after it.
    c.insertBlock();
    rtf = RtfWriter::write(&doc);
    QCOMPARE(rtf.count("\\par\n"), 2);
    QCOMPARE(RtfReader::plainText(rtf), QStringLiteral("a\nb\n"));
}

// A document with formats changing inside and across paragraphs, for the fragment tests.
static void makeSample(QTextDocument *doc)
{
    QTextCursor c(doc);
    c.setBlockFormat(aligned(Qt::AlignHCenter));
    c.insertText("Kapitel 1", fmt([](QTextCharFormat &f) {
                     f.setFontWeight(QFont::Bold);
                     f.setFontPointSize(14);
                     f.setForeground(QColor(128, 0, 0));
                 }));
    c.insertBlock(aligned(Qt::AlignJustify), QTextCharFormat());
    c.insertText("1", bold());
    c.insertText(QString::fromUtf16(u" Im Anfang schuf Gott Himmel und Erde. "), QTextCharFormat());
    c.insertText(QString::fromUtf16(u"Und die Erde war wüst"),
                 fmt([](QTextCharFormat &f) { f.setFontItalic(true); }));
    c.insertText(QString::fromUtf16(u" und leer.\tÄ€"), QTextCharFormat());
    // The second call leaves an empty paragraph behind, at position 85, so that selections can
    // start, end or pass there.
    c.insertBlock();
    c.insertBlock();
    c.insertText("2", bold());
    c.insertText(QString::fromUtf8(" 😀 Zeile\u2028zwei "), QTextCharFormat());
    c.insertText("Ende", fmt([](QTextCharFormat &f) { f.setBackground(QColor(255, 255, 0)); }));
}

void TestRtfWriter::fragmentMiddleOfParagraph()
{
    QTextDocument doc;
    makeSample(&doc);
    const QString text = doc.toPlainText();
    // Offsets in toPlainText() serve as cursor positions, since each paragraph break is one
    // character in both. The selection runs from 22 to 69, ending inside a word and crossing from
    // plain to italic text.
    const int a = int(text.indexOf(QStringLiteral("schuf")));
    const int b = int(text.indexOf(QStringLiteral("wüst"))) + 2;
    QTextCursor sel(&doc);
    sel.setPosition(a);
    sel.setPosition(b, QTextCursor::KeepAnchor);
    const QByteArray rtf = RtfWriter::write(QTextDocumentFragment(sel));
    QTextDocument back;
    QVERIFY(RtfReader::read(rtf, &back));
    QCOMPARE(back.toPlainText(),
             QString::fromUtf16(u"schuf Gott Himmel und Erde. Und die Erde war wü"));
    // The empty brackets are expected although the source paragraph is justified: a selection
    // inside one paragraph does not bring its block format along.
    QCOMPARE(describe(back), QStringList({QString::fromUtf16(
                                 u"[]{}schuf Gott Himmel und Erde. {i}Und die Erde war wü")}));
}

void TestRtfWriter::fragmentSelections_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTextDocument doc;
    makeSample(&doc);
    // characterCount() includes the final paragraph separator, so the last valid cursor position
    // is one less, here 106.
    const int end = doc.characterCount() - 1;
    // Every [a, b) would be ~5000 rows; take all starts and ends near the interesting places
    // plus a regular grid.
    QList<int> points;
    for (int p = 0; p <= end; p += 7)
        points << p;
    for (QTextBlock bl = doc.begin(); bl.isValid(); bl = bl.next()) {
        for (int d = -1; d <= 1; ++d) {
            // One position before, at and after both ends of the block. The second paragraph
            // starts at 10 with length 75 and yields 9, 10, 11 and 83, 84, 85.
            points << bl.position() + d << bl.position() + bl.length() - 1 + d;
        }
    }
    points << end - 1 << end;
    QList<int> clean;
    for (int p : points) {
        // Drops the -1 from the first block, anything past the end, and repeats, which would give
        // rows of the same name.
        if (p >= 0 && p <= end && !clean.contains(p))
            clean << p;
    }
    std::sort(clean.begin(), clean.end());
    for (int a : clean) {
        for (int b : clean) {
            // Selections are never empty; fragmentSelections() relies on that when it calls
            // front() and back().
            if (b > a)
                QTest::addRow("%d-%d", a, b) << a << b;
        }
    }
}

void TestRtfWriter::fragmentSelections()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QTextDocument doc;
    makeSample(&doc);
    QTextCursor sel(&doc);
    sel.setPosition(from);
    sel.setPosition(to, QTextCursor::KeepAnchor);
    const QString wanted = doc.toPlainText().mid(from, to - from);
    // A selection inside a surrogate pair is not a sensible one; the fragment still reads back.
    const QByteArray rtf = RtfWriter::write(QTextDocumentFragment(sel));
    QTextDocument back;
    QVERIFY(RtfReader::read(rtf, &back));
    const QString got = back.toPlainText();
    QCOMPARE(RtfReader::plainText(rtf), got);
    // The emoji takes positions 88 and 89, so a bound of 89 would split it. Half a pair cannot
    // come back as itself, which leaves only the length to compare.
    if (wanted.front().isLowSurrogate() || wanted.back().isHighSurrogate()) {
        QCOMPARE(got.size(), wanted.size()); // the half is U+FFFD
        return;
    }
    QCOMPARE(got, wanted);
    // And the character formats of the selected characters.
    QCOMPARE(charPropsByPosition(back), charPropsByPosition(doc).mid(from, to - from));
}

void TestRtfWriter::readBookWritesStably()
{
    // Read a Word-like book, write it, read it again: same text and formats; writing again
    // gives the same bytes.
    const QByteArray book = generateBookRtf(30000, 7);
    QTextDocument doc;
    QVERIFY(RtfReader::read(book, &doc));
    // Guards against a read that succeeds with next to no content, for which the round trip would
    // prove little.
    QVERIFY(doc.blockCount() > 100);
    checkRoundTrip(doc);
}

void TestRtfWriter::tablesAndImagesKeepPositions()
{
    // Not written as such, but the plain text keeps its length, so positions stay valid.
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("vor");
    QTextTable *table = c.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText("a");
    table->cellAt(1, 1).firstCursorPosition().insertText("d");
    // Moves past the table, so that the text and image go into the paragraph after it and not into
    // a cell.
    c.movePosition(QTextCursor::End);
    c.insertText("nach x");
    c.insertImage(QStringLiteral("nonexistent.png"));
    c.insertText("y");
    const QString text = RtfReader::plainText(RtfWriter::write(&doc));
    QString expected = doc.toPlainText();
    // Makes sure the image really is in the text as one object character; otherwise the
    // replacement below would do nothing. It is expected back as U+FFFD, one character for one,
    // which keeps later positions unchanged.
    QCOMPARE(expected.count(QChar::ObjectReplacementCharacter), 1);
    expected.replace(QChar::ObjectReplacementCharacter, QChar::ReplacementCharacter);
    QCOMPARE(text, expected);
}

void TestRtfWriter::nullDocument()
{
    // The cast picks the document overload; the fragment overload gets a default-constructed
    // fragment below. Both must yield RTF that reads as empty text.
    const QByteArray rtf = RtfWriter::write(static_cast<const QTextDocument *>(nullptr));
    QCOMPARE(RtfReader::plainText(rtf), QString());
    QCOMPARE(RtfReader::plainText(RtfWriter::write(QTextDocumentFragment())), QString());
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
