/*
 * Feeds small RTF inputs to RtfReader and compares text and formats with expected values. The big
 * table sends each input through both plainText() and read(), which have to agree with each other
 * and with the document's character count. The remaining slots build a document and look at it
 * through the helpers' descriptions, by position for characters and by block for paragraphs. Every
 * slot makes its own documents, so they can run alone and in any order.
 */
#include "rtfreader.h"
#include "rtftesthelpers.h"

#include <QElapsedTimer>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace RtfTest;

class TestRtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that one once
    // per row.
    void plainTextAgrees_data();
    void plainTextAgrees();
    void lineAndNbspInDocument();
    void noExtraFirstParagraph();
    void trailingPar();
    void characterFormats();
    void fontsAndColours();
    void fontTableWithoutGroups();
    void paragraphFormats();
    void paragraphStateAtParAndEnd();
    void emptyParagraphKeepsCharFormat();
    void clampedNumbers();
    void deepNesting();
    void codepages();
    void notRtf();
    void replacesDocument();
    void pointSizeAsIfMergedAfterwards_data();
    void pointSizeAsIfMergedAfterwards();
};

// Copies up to the first zero byte, so an input that contains a raw NUL cannot be passed through
// here.
static QByteArray b(const char *s)
{
    return QByteArray(s);
}

void TestRtfReader::plainTextAgrees_data()
{
    // The column names and types have to match the QFETCH calls in plainTextAgrees().
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("isRtf");

    // isRtf is the expected return value of read(); only the plain text rows at the end pass
    // false.
    auto row = [](const char *name, const QByteArray &rtf, const QString &expected,
                  bool isRtf = true) { QTest::newRow(name) << rtf << expected << isRtf; };

    // basics and the position rule
    row("empty group", b("{\\rtf1}"), "");
    row("simple", b("{\\rtf1 abc}"), "abc");
    row("two paragraphs", b("{\\rtf1 a\\par b}"), "a\nb");
    row("par at end", b("{\\rtf1 abc\\par}"), "abc\n");
    // The space after the last \par is its delimiter and adds no text.
    row("par par at end", b("{\\rtf1 abc\\par\\par }"), "abc\n\n");
    row("leading par", b("{\\rtf1\\par a}"), "\na");
    row("line", b("{\\rtf1 a\\line b}"), "a\nb");
    row("tab", b("{\\rtf1 a\\tab b}"), "a\tb");
    row("literal tab", b("{\\rtf1 a\tb}"), "a\tb");
    // Table cells are flattened: \cell becomes a tab and \row a paragraph break.
    row("cell", b("{\\rtf1 a\\cell b\\row}"), "a\tb\n");
    // Only the first of the two spaces after \b0 is the delimiter; the second is text.
    row("delimiter space", b("{\\rtf1 \\b bold\\b0  x}"), "bold x");
    // A semicolon cannot belong to a control word, so it ends \b and stays in the text.
    row("no delimiter", b("{\\rtf1 \\b;x}"), ";x");
    row("escapes", b("{\\rtf1 \\\\\\{\\}}"), "\\{}");
    row("crlf ignored", b("{\\rtf1 a\r\nb\rc\nd}"), "abcd");
    row("backslash newline is par", b("{\\rtf1 a\\\nb}"), "a\nb");
    // The expected blank is an ordinary space because toPlainText() turns U+00A0 into one.
    // lineAndNbspInDocument() checks the character that is really stored.
    row("nbsp", b("{\\rtf1 a\\~b}"), "a b");
    row("optional hyphen", b("{\\rtf1 a\\-b}"), QString::fromUtf16(u"a\u00ADb"));
    row("nonbreaking hyphen", b("{\\rtf1 a\\_b}"), QString::fromUtf16(u"a\u2011b"));
    row("special words",
        b("{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}"),
        QString::fromUtf16(u"\u2014\u2013\u2018\u2019\u201C\u201D\u2022"));
    // The minus after \baz has no digit behind it, so it is text and not the sign of a parameter.
    row("unknown words", b("{\\rtf1 \\foo12 x\\bar-3 y\\baz- z}"), "xy- z");
    // The name has 36 letters; it has to be swallowed whole, with its delimiter, and leave no tail
    // in the text.
    row("word longer than 32", b("{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghij x}"), "x");
    // The brace that closes the document group ends the reading.
    row("text after the end", b("{\\rtf1 a}b{c}"), "a");
    row("page ends a paragraph with text", b("{\\rtf1 a\\page b}"), "a\nb");
    // \par has already ended the paragraph, so \page finds no text to end and adds nothing.
    row("page adds no empty paragraph", b("{\\rtf1 a\\par\\page b}"), "a\nb");
    row("sect ends a paragraph like par", b("{\\rtf1 a\\sect}"), "a\n");

    // characters
    row("hex 1252", b("{\\rtf1 \\'e4\\'f6\\'fc\\'df\\'c4\\'80\\'84\\'93}"),
        QString::fromUtf16(u"äöüßÄ€„“"));
    row("hex upper case", b("{\\rtf1 \\'E4}"), QString::fromUtf16(u"ä"));
    row("raw 8-bit", b("{\\rtf1 \xe4\x80}"), QString::fromUtf16(u"ä€"));
    row("u with fallback", b("{\\rtf1 \\u8364?x}"), QString::fromUtf16(u"€x"));
    row("uc2", b("{\\rtf1\\uc2 \\u8364??x}"), QString::fromUtf16(u"€x"));
    // With no fallback to skip, the space only delimits the number and x is kept.
    row("uc0", b("{\\rtf1\\uc0 \\u8364 x}"), QString::fromUtf16(u"€x"));
    // \'e4 counts as one fallback character, although it takes four bytes.
    row("fallback hex skipped", b("{\\rtf1 \\u228\\'e4x}"), QString::fromUtf16(u"äx"));
    // A control word also counts as one fallback character, so this \par makes no paragraph.
    row("fallback control word skipped", b("{\\rtf1 \\u228\\par x}"), QString::fromUtf16(u"äx"));
    // The 2 holds only inside the inner group; after it a single fallback character is skipped
    // again.
    row("uc is group state", b("{\\rtf1 {\\uc2 \\u8364??}\\u8364?x}"), QString::fromUtf16(u"€€x"));
    // The brace ends the skip with all three characters still owed, so x and y both survive.
    row("skip ends at a brace", b("{\\rtf1\\uc3 \\u8364{x}y}"), QString::fromUtf16(u"€xy"));
    // Negative values are the signed 16-bit form: -3933 + 65536 = 61603, which is 0xF0A3.
    row("negative u", b("{\\rtf1 \\u-3933?}"), QString(QChar(0xF0A3)));
    // -10179 stands for 0xD83D and -8704 for 0xDE00, the two halves of U+1F600.
    row("surrogate pair", b("{\\rtf1 \\u-10179?\\u-8704?}"), QString::fromUtf8("😀"));
    // The high half has to be held across the end of one group and the start of the next.
    row("surrogate pair in groups", b("{\\rtf1 {\\u55357?}{\\u56832?}}"), QString::fromUtf8("😀"));
    row("astral u", b("{\\rtf1\\uc0 \\u128512 x}"), QString::fromUtf8("😀x"));
    row("cjk", b("{\\rtf1 \\u20013?\\u25991?}"), QString::fromUtf16(u"中文"));
    row("lone high surrogate", b("{\\rtf1\\uc0 a\\u-10179 b}"), QString::fromUtf16(u"a\uFFFDb"));
    row("lone low surrogate", b("{\\rtf1\\uc0 a\\u-8704 b}"), QString::fromUtf16(u"a\uFFFDb"));
    row("high surrogate at the end", b("{\\rtf1\\uc0 a\\u-10179}"), QString::fromUtf16(u"a\uFFFD"));
    // The waiting half is replaced before the break is made, so U+FFFD stays in the first
    // paragraph.
    row("high surrogate before par", b("{\\rtf1\\uc0 a\\u-10179\\par b}"),
        QString::fromUtf16(u"a\uFFFD\nb"));
    // The literal is split after \x01 because the b would otherwise count as another hex digit of
    // the escape.
    row("control characters dropped",
        b("{\\rtf1\\uc0 a\x01"
          "b\\u0 c\\u10 d\\u13 e\\'0a\\'00f}"),
        "abcdef");
    row("u2029 is a paragraph", b("{\\rtf1\\uc0 a\\u8233 b}"), "a\nb");
    row("u2028 is a line", b("{\\rtf1\\uc0 a\\u8232 b}"), "a\nb");
    // -560 and -559 are U+FDD0 and U+FDD1, which QTextDocument uses to mark frames, so they must
    // not arrive as text.
    row("frame markers dropped", b("{\\rtf1\\uc0 a\\u-560 \\u-559 b}"), "ab");
    // -4 is U+FFFC, which stands for an embedded object in QTextDocument. A replacement character
    // keeps the position without claiming an object.
    row("object marker replaced", b("{\\rtf1\\uc0 a\\u-4 b}"), QString::fromUtf16(u"a\uFFFDb"));

    // destinations
    row("fonttbl",
        b("{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1{\\*\\panose 0}Times{\\*\\falt "
          "T};}}\\f0 x}"),
        "x");
    row("colortbl", b("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 x}"), "x");
    row("stylesheet and info",
        b("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}x}"), "x");
    // \* marks a destination that may be ignored when unknown; nested groups and the \par in them
    // go with it.
    row("star destinations", b("{\\rtf1{\\*\\generator Foo;}{\\*\\unknown abc{nested \\par}}x}"),
        "x");
    row("header footer footnote", b("{\\rtf1{\\header H}{\\footer F}a{\\footnote N\\par}b}"), "ab");
    row("pict hex", b("{\\rtf1 a{\\pict\\pngblip 89504e470d0a1a0a}b}"), "ab");
    row("pict bin", b("{\\rtf1 a{\\pict\\bin3 }{\\}b}"), "ab");
    row("bin in text", b("{\\rtf1 a\\bin2 xyb}"), "ab");
    row("field result shown", b("{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}"),
        "link");
    // \v ends with its group in the first case and with \v0 in the second.
    row("hidden text", b("{\\rtf1 a{\\v hidden}b\\v c\\v0 d}"), "abd");
    row("listtext shown", b("{\\rtf1{\\listtext\\pard\\plain \\'b7\\tab}Item}"),
        QString::fromUtf16(u"·\tItem"));

    // malformed
    row("unbalanced open", b("{\\rtf1 a{\\b b"), "ab");
    row("unbalanced close", b("{\\rtf1 a}}}"), "a");
    // The signature alone is enough to be treated as RTF, even with no version and no closing
    // brace.
    row("only the start", b("{\\rtf"), "");
    row("truncated in a word", b("{\\rtf1 a\\pa"), "a");
    row("truncated after a backslash", b("{\\rtf1 a\\"), "a");
    row("truncated hex", b("{\\rtf1 a\\'e"), "a");
    // Without valid digits only the \' is dropped and both letters stay; in the next row the valid
    // digit 4 is dropped with it.
    row("bad hex", b("{\\rtf1 a\\'zz}"), "azz");
    row("half hex", b("{\\rtf1 a\\'4z}"), "az");
    row("truncated u", b("{\\rtf1 a\\u"), "a");
    row("huge fs", b("{\\rtf1\\fs999999999999 a}"), "a");
    // A negative count acts as 0, so neither a nor b is skipped as fallback.
    row("uc-5", b("{\\rtf1\\uc-5 \\u8364 ab}"), QString::fromUtf16(u"€ab"));
    // The value lies beyond U+10FFFF and becomes U+FFFD; its fallback character is still skipped.
    row("u99999999", b("{\\rtf1 \\u99999999?x}"), QString::fromUtf16(u"\uFFFDx"));
    row("u-99999", b("{\\rtf1 \\u-99999?x}"), QString::fromUtf16(u"\uFFFDx"));
    // A length beyond the end of the input takes all the rest, closing brace included.
    row("huge bin", b("{\\rtf1 a\\bin999999999999 b}"), "a");
    row("negative bin", b("{\\rtf1 a\\bin-5 b}"), "ab");
    // \* need not follow a brace: here it makes the rest of the document group an ignored
    // destination.
    row("star in the document group", b("{\\rtf1 a\\*b}"), "a");
    row("long digits", QByteArray("{\\rtf1\\fs") + QByteArray(100000, '9') + " x}", "x");
    row("braces in font table", b("{\\rtf1{\\fonttbl{\\f0 A{{{;}x"), ""); // x: still the table
    row("colour table unterminated", b("{\\rtf1{\\colortbl\\red300"), "");

    // not RTF: Windows-1252 text, line ends as paragraphs
    row("plain", b("Hallo Welt"), "Hallo Welt", false);
    // \r\n is one break, while a lone \r or \n is one each. The control character at the end is
    // dropped.
    row("plain 1252", b("a\xe4\x80\r\nb\rc\nd\te\x01"), QString::fromUtf16(u"aä€\nb\nc\nd\te"),
        false);
    row("plain trailing newline", b("a\n"), "a\n", false);
    row("empty input", QByteArray(), "", false);
    // The signature has to start at the first byte, and the next row shows that its case matters
    // too.
    row("leading space", b(" {\\rtf1 a}"), " {\\rtf1 a}", false);
    row("rtf in other case", b("{\\RTF1 a}"), "{\\RTF1 a}", false);
}

void TestRtfReader::plainTextAgrees()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QFETCH(bool, isRtf);

    QCOMPARE(RtfReader::plainText(rtf), expected);
    QTextDocument doc;
    // For input that is not RTF read() returns false but still fills the document, so the text is
    // compared either way.
    QCOMPARE(RtfReader::read(rtf, &doc), isRtf);
    QCOMPARE(doc.toPlainText(), expected);
    // The position rule: characterCount() is the text plus the final paragraph separator.
    QCOMPARE(doc.characterCount(), expected.size() + 1);
}

void TestRtfReader::lineAndNbspInDocument()
{
    QTextDocument doc;
    RtfReader::read("{\\rtf1 a\\line b\\~c}", &doc);
    // \line is U+2028 inside the paragraph and not a new block. toPlainText() hides the difference
    // from \par, so the raw text is checked too.
    QCOMPARE(doc.blockCount(), 1);
    QCOMPARE(doc.firstBlock().text(), QString::fromUtf16(u"a\u2028b\u00A0c"));
    QCOMPARE(doc.toPlainText(), QStringLiteral("a\nb c"));
    QCOMPARE(doc.toRawText(), QString::fromUtf16(u"a\u2028b\u00A0c"));
}

void TestRtfReader::noExtraFirstParagraph()
{
    QTextDocument doc;
    // The first paragraph has to use the block that an empty QTextDocument already has, or a blank
    // one would precede it.
    RtfReader::read("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\f0 a\\par b}", &doc);
    QCOMPARE(doc.blockCount(), 2);
    QCOMPARE(doc.firstBlock().text(), QStringLiteral("a"));
}

void TestRtfReader::trailingPar()
{
    // Decision: every \par is a paragraph break, also the last one. So "abc\par" is the
    // paragraph "abc" and an empty one after it, as QTextDocument would hold "abc\n".
    QTextDocument doc;
    RtfReader::read("{\\rtf1 abc\\par}", &doc);
    QCOMPARE(doc.blockCount(), 2);
    QCOMPARE(doc.toPlainText(), QStringLiteral("abc\n"));
    QCOMPARE(doc.lastBlock().text(), QString());
}

// Takes the zero-based position of a character, which must exist. QTextCursor wants a non-const
// document, hence the cast; nothing is edited through it.
static QTextCharFormat formatAt(const QTextDocument &doc, int position)
{
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(position + 1); // charFormat() is the format of the character before
    return c.charFormat();
}

void TestRtfReader::characterFormats()
{
    QTextDocument doc;
    RtfReader::read("{\\rtf1 a\\b b\\i c\\b0 d\\i0\\ul e\\ulnone f\\strike g\\strike0"
                    "\\super h\\nosupersub\\sub i\\sub0 {\\b j}k\\fs28 l\\plain m\\uld n\\ul0 o"
                    "\\ulwave p\\ulnone\\up6 q\\dn4 r\\up0 s}",
                    &doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("abcdefghijklmnopqrs"));
    QStringList got = charPropsByPosition(doc);
    const QStringList expected = {
        "", "b",    "b,i", "i",   "ul1", "",    "strike", "super", "sub", "b",
        "", "pt14", "",    "ul3", "",    "ul6", "super",  "sub",   "",
    };
    QCOMPARE(got, expected);
    // Runs are batched: one fragment per format change (every neighbour differs here).
    int fragments = 0;
    for (auto it = doc.firstBlock().begin(); !it.atEnd(); ++it)
        ++fragments;
    QCOMPARE(fragments, 19);
    QCOMPARE(formatAt(doc, 1).fontWeight(), int(QFont::Bold));
    // Text without \b must have no weight property at all, which charProps() could not tell from
    // an explicit normal weight.
    QVERIFY(!formatAt(doc, 0).hasProperty(QTextFormat::FontWeight));
}

void TestRtfReader::fontsAndColours()
{
    QTextDocument doc;
    // The letter a comes before any \f and so shows the \deff1 font. \fs counts half points, which
    // makes \fs21 10.5 pt.
    RtfReader::read("{\\rtf1\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
                    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
                    "a\\f0 b\\cf1 c\\cf2\\highlight1 d\\cf0\\highlight0 e\\cb2 f\\chcbpat1 g"
                    "\\plain h\\f7 i\\cf99 j\\f0\\fs21 k}",
                    &doc);
    const QStringList expected = {
        "font=Arial",
        "font=Times New Roman",
        "font=Times New Roman,fg=#ff0000",
        "font=Times New Roman,fg=#008000,bg=#ff0000",
        "font=Times New Roman",
        "font=Times New Roman,bg=#008000",
        "font=Times New Roman,bg=#ff0000",
        "font=Arial", // \plain: the \deff font
        "",           // an unknown font: no family
        "",           // an unknown colour: none
        "pt10.5,font=Times New Roman",
    };
    QCOMPARE(charPropsByPosition(doc), expected);
}

void TestRtfReader::fontTableWithoutGroups()
{
    QTextDocument doc;
    // Here a semicolon ends each entry instead of a brace, and a \'hh inside a name is decoded
    // like text.
    RtfReader::read("{\\rtf1{\\fonttbl\\f0\\froman Times;\\f1\\fswiss Ari\\'e4l;}\\f1 x\\f0 y}",
                    &doc);
    QCOMPARE(charPropsByPosition(doc),
             QStringList({QString::fromUtf16(u"font=Ariäl"), "font=Times"}));
}

void TestRtfReader::paragraphFormats()
{
    QTextDocument doc;
    RtfReader::read("{\\rtf1\\pard\\qc\\li720\\ri360\\fi-360\\sb120\\sa240 x\\par"
                    "\\pard y\\par\\qr z\\par\\pard\\qj\\li-150 w\\par\\ql v}",
                    &doc);
    QCOMPARE(doc.blockCount(), 5);
    QTextBlock block = doc.firstBlock();
    QTextBlockFormat f = block.blockFormat();
    QCOMPARE(f.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Twips are divided by 15, that is 1440 per inch at 96 pixels per inch: 720 gives 48, and -360
    // gives -24 for the first line.
    QCOMPARE(f.leftMargin(), 48.0);
    QCOMPARE(f.rightMargin(), 24.0);
    QCOMPARE(f.textIndent(), -24.0);
    QCOMPARE(f.topMargin(), 8.0);
    QCOMPARE(f.bottomMargin(), 16.0);
    QStringList got;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        got << blockProps(b.blockFormat());
    // \pard clears everything for y, but z and v have none before them: v keeps the -10 of \li-150
    // (-150 / 15) and only changes its alignment.
    QCOMPARE(got, QStringList({"center,left=48.00,right=24.00,indent=-24.00,top=8.00,bottom=16.00",
                               "", "right", "justify,left=-10.00", "left,left=-10.00"}));
}

void TestRtfReader::paragraphStateAtParAndEnd()
{
    // The properties in force at \par are the paragraph's; the last paragraph takes those in
    // force when the document group closes, before its state is dropped.
    QTextDocument doc;
    // a is centred although \qc comes after it, because it is in force at the \par. The \qr ends
    // with its group, so c is centred again.
    RtfReader::read("{\\rtf1 a\\qc\\par {\\qr b\\par}c\\par\\qj d}", &doc);
    QStringList got;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        got << blockProps(b.blockFormat());
    QCOMPARE(got, QStringList({"center", "right", "center", "justify"}));

    // The inner group closes before the document does, so its \qc is gone when the last paragraph
    // gets its format. The same document is reused, as read() replaces its contents.
    RtfReader::read("{\\rtf1 a\\par{\\qc b}}", &doc);
    QCOMPARE(blockProps(doc.lastBlock().blockFormat()), QString());
}

void TestRtfReader::emptyParagraphKeepsCharFormat()
{
    QTextDocument doc;
    // An empty paragraph has no run to carry a size, so the one in force at its \par goes to the
    // block: \fs40 gives 20 pt. The last, empty one takes the 10 pt left by \fs20.
    RtfReader::read("{\\rtf1 a\\par\\fs40\\par\\fs20 b\\par}", &doc);
    QCOMPARE(describe(doc),
             QStringList({"[]{}a", "[] empty{pt20}", "[]{pt10}b", "[] empty{pt10}"}));
}

void TestRtfReader::clampedNumbers()
{
    QTextDocument doc;
    RtfReader::read("{\\rtf1\\fs999999999999 a\\fs-5 b\\li99999999 c\\par\\sb-400 d}", &doc);
    // The huge size is held to 1638 pt, and the negative one counts as no size at all.
    QCOMPARE(charPropsByPosition(doc), QStringList({"pt1638", "", "", "|", ""}));
    // \li stops at 31680 twips, which is 2112 pixels, and the negative \sb becomes 0.
    QCOMPARE(doc.firstBlock().blockFormat().leftMargin(), 31680 / 15.0);
    QCOMPARE(doc.lastBlock().blockFormat().topMargin(), 0.0);
}

void TestRtfReader::deepNesting()
{
    QElapsedTimer timer;
    timer.start();
    // Deep enough that recursion for each brace or repeated scanning of open groups would show as
    // a crash or as a timeout.
    const int n = 100000;
    const QByteArray closed = "{\\rtf1 " + QByteArray(n, '{') + "x" + QByteArray(n, '}') + "y}";
    QCOMPARE(RtfReader::plainText(closed), QStringLiteral("xy"));
    QTextDocument doc;
    RtfReader::read(closed, &doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("xy"));

    QByteArray open = "{\\rtf1 ";
    // These groups are left open, so each level still holds its own format when the input ends.
    for (int i = 0; i < n; ++i)
        open += "{\\b\\i\\fs30 ";
    open += "deep";
    QCOMPARE(RtfReader::plainText(open), QStringLiteral("deep"));
    RtfReader::read(open, &doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("deep"));
    QCOMPARE(charPropsByPosition(doc).first(), QStringLiteral("b,i,pt15"));

    // Beyond the kept depth, braces are only counted: closing them does not pop real groups.
    QByteArray mixed = "{\\rtf1 {\\b " + QByteArray(5000, '{') + QByteArray(5000, '}') + "B}n}";
    RtfReader::read(mixed, &doc);
    // If the uncounted closing braces popped real groups, the \b would end early and B would no
    // longer be bold.
    QCOMPARE(charPropsByPosition(doc), QStringList({"b", ""}));
    QVERIFY2(timer.elapsed() < 5000, "deep nesting must stay linear");
}

void TestRtfReader::codepages()
{
    // Which code pages QStringDecoder knows depends on how Qt was built, so without them the test
    // is skipped, not failed.
    if (!QStringDecoder("windows-1253").isValid() || !QStringDecoder("windows-1251").isValid())
        QSKIP("this Qt has no Windows code page decoders: only 1252 is decoded");
    // An extension of the 1252 rule: \ansicpg and a font's \fcharset choose the code page of
    // \'hh, as Word does. German texts (1252) are unaffected.
    const QByteArray greek = "{\\rtf1{\\fonttbl{\\f0 Times;}{\\f1\\fcharset161 Greek;}"
                             "{\\f2\\fcharset177 Hebrew;}}\\f0\\'e1\\f1\\'e1\\f2\\'e1}";
    // The same byte e1 gives three letters: f0 has no charset and falls back to 1252, 161 selects
    // Greek and 177 Hebrew.
    QCOMPARE(RtfReader::plainText(greek), QString::fromUtf16(u"áαב"));
    QTextDocument doc;
    RtfReader::read(greek, &doc);
    QCOMPARE(doc.toPlainText(), QString::fromUtf16(u"áαב"));
    QCOMPARE(RtfReader::plainText("{\\rtf1\\ansi\\ansicpg1251 \\'c0}"), QString::fromUtf16(u"А"));
    // Multi-byte Asian code pages are not decoded: 1252 instead.
    QCOMPARE(RtfReader::plainText("{\\rtf1\\ansi\\ansicpg932 \\'e4}"), QString::fromUtf16(u"ä"));
}

void TestRtfReader::notRtf()
{
    QTextDocument doc;
    QVERIFY(!RtfReader::read("Gr\xfc\xdf Gott\r\n", &doc));
    QCOMPARE(doc.toPlainText(), QString::fromUtf16(u"Grüß Gott\n"));
    QCOMPARE(RtfReader::plainText("Gr\xfc\xdf Gott\r\n"), QString::fromUtf16(u"Grüß Gott\n"));
}

void TestRtfReader::replacesDocument()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("old\ncontents"));
    QVERIFY(RtfReader::read("{\\rtf1\\b new}", &doc));
    QCOMPARE(doc.toPlainText(), QStringLiteral("new"));
    QCOMPARE(doc.blockCount(), 1);
    // Undo has to be on after read(), whatever the reader does with it while it fills the
    // document.
    QVERIFY(doc.isUndoRedoEnabled());
    // A null document is accepted here; the result is false because empty input is not RTF.
    QVERIFY(!RtfReader::read(QByteArray(), nullptr));
}

// Every block's formats and its text in runs of equal character formats: two documents that
// agree here look and lay out the same, however Qt cut their fragments.
static QStringList formatRuns(const QTextDocument &doc)
{
    // Prints the whole property map, so properties that charProps() ignores count as well. The
    // temporary QDebug writes its text to out by the end of the statement, before out is returned.
    const auto props = [](const QTextFormat &f) {
        QString out;
        QDebug(&out).nospace() << f.properties();
        return out;
    };
    QStringList runs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        runs << QStringLiteral("block %1 %2")
                    .arg(props(block.blockFormat()), props(block.charFormat()));
        QString text;
        QTextCharFormat format;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The first fragment finds text empty and so is not compared with the still unset
            // format.
            if (!text.isEmpty() && fragment.charFormat() != format) {
                runs << props(format) + QLatin1Char(' ') + text;
                text.clear();
            }
            format = fragment.charFormat();
            text += fragment.text();
        }
        if (!text.isEmpty())
            runs << props(format) + QLatin1Char(' ') + text;
    }
    return runs;
}

// The rows stress where a size can sit: on runs with their own \fs, after \plain, on empty
// paragraphs at the start or the end, and in input that is not RTF.
void TestRtfReader::pointSizeAsIfMergedAfterwards_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addRow("plain paragraphs") << b("{\\rtf1 Am Anfang\\par schuf Gott}");
    QTest::addRow("own sizes") << b("{\\rtf1\\fs40 gross\\par\\fs16 klein {\\b\\fs60 fett}}");
    QTest::addRow("empty paragraphs") << b("{\\rtf1 a\\par\\fs40\\par\\fs20 b\\par}");
    QTest::addRow("first paragraph empty") << b("{\\rtf1\\par\\qc Titel\\par}");
    QTest::addRow("plain resets") << b(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\deff0\\fs30\\b x\\plain y}");
    QTest::addRow("line and table breaks") << b("{\\rtf1 a\\line b\\cell c\\row d}");
    QTest::addRow("sized empty paragraphs first") << b("{\\rtf1\\fs30\\par\\fs12\\par a\\par}");
    QTest::addRow("not rtf") << b("Gr\xfc\xdf\r\nGott\r\n");
    QTest::addRow("nothing") << QByteArray();
    QTest::addRow("book") << generateBookRtf(20000);
}

void TestRtfReader::pointSizeAsIfMergedAfterwards()
{
    QFETCH(QByteArray, rtf);
    // read() with a size must give the same document as reading without one and then merging that
    // size over everything, so it also overrides each \fs in the RTF.
    for (const qreal size : {10.0, 14.5}) {
        QTextDocument merged;
        RtfReader::read(rtf, &merged);
        QTextCursor all(&merged);
        // characterCount() includes the final separator, so one less is the last valid position.
        // For the empty input it is 0 and nothing is selected.
        all.setPosition(merged.characterCount() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat sized;
        sized.setFontPointSize(size);
        all.mergeCharFormat(sized);
        QTextDocument read;
        RtfReader::read(rtf, &read, size);
        // The blocks' own character formats are compared too, so the size has to reach empty
        // paragraphs just where the merge puts it.
        QCOMPARE(formatRuns(read), formatRuns(merged));
    }
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
