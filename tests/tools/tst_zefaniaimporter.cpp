// Importers::fromZefania: hand-written Zefania XML fixtures.
#include "importers.h"

#include "importtesthelpers.h"

#include <QTest>

using namespace ImportTest;

// Passes XML through Importers::fromZefania and checks the resulting SourceBible: titles, the
// order and text of entries, error messages and the list of problems. The importer takes a path,
// so the private import() first writes the XML to a file in the shared temporary folder.
class TstZefaniaImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Stops the run early if the folder could not be created, since import() writes its fixtures
    // there.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void upperCase();
    void keepNotes();
    void lowerCaseAndBibleName();
    void errors_data();
    void errors();
    void oddNumbersReported_data();
    void oddNumbersReported();
    void chaptersBeyondTheIndexNeverMerge();

private:
    Result<SourceBible> import(const QByteArray &content, bool keepNotes = false);

    QTemporaryDir m_dir;
    // Numbers the fixture files, so that one import does not overwrite the file of another.
    int m_fixture = 0;
};

namespace {

// Shared by upperCase and keepNotes, which expect different text from the same input. A change
// here has to be followed in both expectations. The raw string ends at the first closing
// parenthesis directly followed by a double quote, so the XML must not contain that pair.
const QByteArray upperCaseBible = R"(<?xml version="1.0" encoding="utf-8"?>
<XMLBIBLE xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" biblename="ZEF" type="x-bible">
  <INFORMATION>
    <identifier>ZT</identifier>
    <title>Zefania   Testbibel</title>
    <language>GER</language>
  </INFORMATION>
  <BIBLEBOOK bnumber="1" bname="Genesis" bsname="Gen">
    <PROLOG>Einleitung zum Buch</PROLOG>
    <CAPTION>Buchtitel</CAPTION>
    <CHAPTER cnumber="1">
      <CAPTION vref="1">Die Schöpfung</CAPTION>
      <VERS vnumber="1">Am Anfang <gr str="1254">schuf</gr> Gott<NOTE type="x-studynote">Elohim</NOTE> Himmel und <STYLE css="font-weight:bold">Erde</STYLE>.</VERS>
      <VERS vnumber="2">Und die Erde<BR art="x-nl"/>war wüst<XREF mscope="24;1;1" fscope="Jer 4,23"/>. <DIV><NOTE type="x-footnote">Oder: öde</NOTE></DIV></VERS>
      <VERS vnumber="3"/>
      <VERS vnumber="3"><CAPTION>Licht</CAPTION>Und Gott sprach.</VERS>
      <REMARK refvnumber="3">Eine Bemerkung</REMARK>
    </CHAPTER>
    <CHAPTER cnumber="2">
      <VERS vnumber="1">So wurden vollendet.</VERS>
      <CAPTION>Am Ende</CAPTION>
    </CHAPTER>
  </BIBLEBOOK>
  <BIBLEBOOK bnumber="67" bname="Tobit">
    <CHAPTER cnumber="1"><CAPTION>Tobit</CAPTION><VERS vnumber="1">Tobit</VERS></CHAPTER>
  </BIBLEBOOK>
  <BIBLEBOOK bnumber="66" bname="Offenbarung">
    <CHAPTER cnumber="22">
      <VERS vnumber="21">Die Gnade des Herrn Jesus sei mit allen!</VERS>
    </CHAPTER>
  </BIBLEBOOK>
</XMLBIBLE>
)";

} // namespace

Result<SourceBible> TstZefaniaImporter::import(const QByteArray &content, bool keepNotes)
{
    // Counting up before use names the files zefania1.xml, zefania2.xml and so on.
    const QString path =
        writeFile(m_dir, QStringLiteral("zefania%1.xml").arg(++m_fixture), content);
    ImportOptions options;
    options.keepNotes = keepNotes;
    return Importers::fromZefania(path, options);
}

void TstZefaniaImporter::upperCase()
{
    const auto result = import(upperCaseBible);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBible &bible = result.value();
    // The title element wins over the biblename attribute "ZEF", and its run of three spaces
    // shrinks to one.
    QCOMPARE(bible.title, QStringLiteral("Zefania Testbibel"));
    QCOMPARE(bookCount(bible), 2); // Tobit (67) is skipped
    const SourceBook &gen = bible.books[0];
    // Flattening entries to strings compares kind, numbers, text and order in one step, and a
    // failure shows the differing entry in readable form.
    QStringList seen;
    for (const SourceEntry &e : gen.entries) {
        seen.append(e.kind == SourceEntry::Heading
                        ? QStringLiteral("H:") + e.text
                        : QStringLiteral("V%1:%2:").arg(e.chapter).arg(e.verse) + e.text);
    }
    // The prologue, the book-level caption, the remark and the caption after the last verse of
    // chapter 2 leave no entry. The line break in verse 2 becomes a space. Verse 3 occurs twice
    // and both stay, the first one empty. The caption inside the second becomes a heading in front
    // of it.
    QCOMPARE(seen, (QStringList{
                       QStringLiteral("H:Die Schöpfung"),
                       QStringLiteral("V1:1:Am Anfang schuf Gott Himmel und Erde."),
                       QStringLiteral("V1:2:Und die Erde war wüst."),
                       QStringLiteral("V1:3:"),
                       QStringLiteral("H:Licht"),
                       QStringLiteral("V1:3:Und Gott sprach."),
                       QStringLiteral("V2:1:So wurden vollendet."),
                   }));
    // Book numbers count from 1 and the array from 0, so bnumber 66 lands at index 65, even though
    // Tobit stands before it in the file.
    QCOMPARE(verse(bible.books[65], 22, 21)->text,
             QStringLiteral("Die Gnade des Herrn Jesus sei mit allen!"));
    QCOMPARE(badText(bible), QString());
}

void TstZefaniaImporter::keepNotes()
{
    const auto result = import(upperCaseBible, true);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBook &gen = result->books[0];
    // The note follows "Gott" without a space in the XML, so the importer has to add one before
    // the bracket.
    QCOMPARE(verse(gen, 1, 1)->text,
             QStringLiteral("Am Anfang schuf Gott [Elohim] Himmel und Erde."));
    // Cross-references (XREF) stay out.
    QCOMPARE(verse(gen, 1, 2)->text, QStringLiteral("Und die Erde war wüst. [Oder: öde]"));
}

void TstZefaniaImporter::lowerCaseAndBibleName()
{
    // Element names are lower case and there is no title element, so the title must come from
    // biblename and not from the identifier "kb". The content is plain ASCII, so it reads the same
    // under the declared encoding.
    const auto result = import(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<xmlbible biblename="Kleine Bibel">
  <information><identifier>kb</identifier></information>
  <biblebook bnumber="19"><chapter cnumber="23">
    <caption>Der gute Hirte</caption>
    <vers vnumber="1">Ein Psalm <style fs="italic">Davids</style>.<note>n</note></vers>
    <vers vnumber="2">Der HERR ist mein Hirte,<br/>mir wird nichts mangeln.</vers>
  </chapter></biblebook>
</xmlbible>
)");
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(result->title, QStringLiteral("Kleine Bibel"));
    const SourceBook &ps = result->books[18];
    // One heading and two verses; the note in verse 1 adds no entry and no text, because keepNotes
    // is off by default.
    QCOMPARE(ps.entries.size(), 3);
    QCOMPARE(ps.entries[0].text, QStringLiteral("Der gute Hirte"));
    QCOMPARE(ps.entries[1].text, QStringLiteral("Ein Psalm Davids."));
    QCOMPARE(ps.entries[2].chapter, 23);
    // The break stands between "Hirte," and "mir" with no space around it, so a dropped break
    // would join the two words.
    QCOMPARE(ps.entries[2].text,
             QStringLiteral("Der HERR ist mein Hirte, mir wird nichts mangeln."));
}

void TstZefaniaImporter::errors_data()
{
    QTest::addColumn<QByteArray>("content");
    // Holds just a fragment of the message, which errors() looks for anywhere in the text.
    QTest::addColumn<QString>("expected");
    QTest::newRow("not xml") << QByteArray("{ \"bible\": 1 }") << "ist keine XML-Datei";
    QTest::newRow("osis")
        << QByteArray("<osis xmlns='http://www.bibletechnologies.net/2003/OSIS/namespace'/>")
        << "ist keine Zefania-XML-Bibel: ihr Wurzelelement ist <osis>, erwartet wird <XMLBIBLE>";
    // The chapter is closed while its verse is still open, on the fourth line. The expected text
    // fixes that line but leaves the column number open.
    QTest::newRow("malformed")
        << QByteArray("<XMLBIBLE>\n<BIBLEBOOK bnumber=\"1\">\n<CHAPTER cnumber=\"1\">\n"
                      "<VERS vnumber=\"1\">Text</CHAPTER>")
        << "in Zeile 4, Spalte";
    // The XML is well formed, but book 70 lies outside 1 to 66 and is skipped, which leaves
    // nothing to import.
    QTest::newRow("no book")
        << QByteArray("<XMLBIBLE><BIBLEBOOK bnumber=\"70\"><CHAPTER cnumber=\"1\">"
                      "<VERS vnumber=\"1\">Text</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>")
        << "keines der 66 Bücher";
}

void TstZefaniaImporter::errors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const auto result = import(content);
    QVERIFY(!result.ok());
    QVERIFY2(result.error().contains(expected), qPrintable(result.error()));

    // Does not depend on the row. The check looks at the end of the message, so whatever comes
    // before it may vary with the folder.
    const auto missing =
        Importers::fromZefania(m_dir.filePath(QStringLiteral("nicht-da.xml")), ImportOptions());
    QVERIFY(!missing.ok());
    QVERIFY2(missing.error().endsWith(QStringLiteral("wurde nicht gefunden.")),
             qPrintable(missing.error()));
}

// A verse whose number a data file cannot hold is left out and named in the problem list with
// its book, chapter and the number as written; the verses around it are kept as they were.
void TstZefaniaImporter::oddNumbersReported_data()
{
    // Chapter and verse are bytes and not numbers, because the rows also need values such as "abc"
    // and an empty attribute.
    QTest::addColumn<QByteArray>("chapter");
    QTest::addColumn<QByteArray>("verse");
    QTest::addColumn<QString>("problem");

    // Passing both values in one arg() call fills every place marker in a single pass, including
    // %2, which occurs twice. For verse 256 the message names "256" both as the place and as the
    // rejected number.
    const QString verseProblem = QStringLiteral(
        "1.Mose, Kapitel „%1“, Vers „%2“: die Versnummer „%2“ ist keine Zahl von 1 bis 255, der "
        "Vers wurde nicht übernommen.");
    // A bad chapter number is reported per verse, so the message names the verse too although its
    // own number is valid.
    const QString chapterProblem = QStringLiteral(
        "1.Mose, Kapitel „%1“, Vers „%2“: die Kapitelnummer „%1“ ist keine Zahl von 1 bis 255, "
        "der Vers wurde nicht übernommen.");
    // Once cut to its first six digits and taken as verse 214748.
    QTest::newRow("verse-beyond-32-bit")
        << QByteArray("1") << QByteArray("2147483648")
        << verseProblem.arg(QStringLiteral("1"), QStringLiteral("2147483648"));
    // The first number above the limit of 255; the row for 0 tests just below the lower end.
    QTest::newRow("verse-256") << QByteArray("1") << QByteArray("256")
                               << verseProblem.arg(QStringLiteral("1"), QStringLiteral("256"));
    QTest::newRow("verse-0") << QByteArray("1") << QByteArray("0")
                             << verseProblem.arg(QStringLiteral("1"), QStringLiteral("0"));
    QTest::newRow("verse-negative") << QByteArray("1") << QByteArray("-3")
                                    << verseProblem.arg(QStringLiteral("1"), QStringLiteral("-3"));
    QTest::newRow("verse-word") << QByteArray("1") << QByteArray("abc")
                                << verseProblem.arg(QStringLiteral("1"), QStringLiteral("abc"));
    QTest::newRow("verse-empty") << QByteArray("1") << QByteArray("")
                                 << verseProblem.arg(QStringLiteral("1"), QStringLiteral(""));
    QTest::newRow("chapter-300") << QByteArray("300") << QByteArray("1")
                                 << chapterProblem.arg(QStringLiteral("300"), QStringLiteral("1"));
    QTest::newRow("chapter-0") << QByteArray("0") << QByteArray("1")
                               << chapterProblem.arg(QStringLiteral("0"), QStringLiteral("1"));
}

void TstZefaniaImporter::oddNumbersReported()
{
    QFETCH(QByteArray, chapter);
    QFETCH(QByteArray, verse);
    QFETCH(QString, problem);
    // The odd verse sits between two good ones, so damage to either neighbour would show. In the
    // verse rows chapter 1 simply occurs a second time. The double quote just before each closing
    // parenthesis belongs to the XML and opens the attribute value.
    const QByteArray xml = R"(<XMLBIBLE><BIBLEBOOK bnumber="1">
      <CHAPTER cnumber="1"><VERS vnumber="1">Erster.</VERS></CHAPTER>
      <CHAPTER cnumber=")" +
                           chapter + R"("><VERS vnumber=")" + verse +
                           R"(">Seltsam.</VERS></CHAPTER>
      <CHAPTER cnumber="2"><VERS vnumber="1">Zweiter.</VERS></CHAPTER>
    </BIBLEBOOK></XMLBIBLE>)";
    const auto result = import(xml);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    // Comparing the whole list also proves that the two good verses cause no report.
    QCOMPARE(result->problems, QStringList{problem});
    QStringList seen;
    for (const SourceEntry &e : result->books[0].entries)
        seen.append(QStringLiteral("%1:%2 %3").arg(e.chapter).arg(e.verse).arg(e.text));
    // "Seltsam." must not turn up anywhere, neither under its own number nor under a changed one.
    QCOMPARE(seen, (QStringList{QStringLiteral("1:1 Erster."), QStringLiteral("2:1 Zweiter.")}));
}

void TstZefaniaImporter::chaptersBeyondTheIndexNeverMerge()
{
    // Chapters 255, 256 and 257: once all three went into chapter 255.
    QByteArray xml = "<XMLBIBLE><BIBLEBOOK bnumber=\"19\">";
    // Three chapters of two verses make six. The two of chapter 255 are kept, and the four of 256
    // and 257 each give one problem.
    for (int c = 255; c <= 257; ++c) {
        xml += "<CHAPTER cnumber=\"" + QByteArray::number(c) + "\">";
        for (int v = 1; v <= 2; ++v)
            xml += "<VERS vnumber=\"" + QByteArray::number(v) + "\">Text</VERS>";
        xml += "</CHAPTER>";
    }
    xml += "</BIBLEBOOK></XMLBIBLE>";
    const auto result = import(xml);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBook &psalms = result->books[18];
    QCOMPARE(psalms.entries.size(), 2);
    QCOMPARE(psalms.entries[1].chapter, 255);
    QCOMPARE(result->problems.size(), 4);
    // Problems keep file order: 256,1 comes first at index 0 and 257,2 last at index 3.
    QVERIFY(result->problems[0].startsWith(QStringLiteral("Psalm, Kapitel „256“, Vers „1“")));
    QVERIFY(result->problems[3].startsWith(QStringLiteral("Psalm, Kapitel „257“, Vers „2“")));
}

// The importer tests need no fonts or windows, so a core application is enough and no display is
// required.
QTEST_GUILESS_MAIN(TstZefaniaImporter)
#include "tst_zefaniaimporter.moc"
