// Importers::fromOsis: hand-written fixtures and the three German test Bibles.
#include "importers.h"

#include "importtesthelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace ImportTest;

namespace {

// Positions in SourceBible::books, counted from 0 in the order that bookCodes() checks: Genesis is
// 0, Revelation 65.
constexpr int Gen = 0, Exod = 1, Ezek = 25, Ps = 18, Joel = 28, Mark = 40, Luke = 41, Acts = 43,
              Rom = 44, Rev = 65;

const QByteArray osisOpen = "<?xml version='1.0' encoding='UTF-8'?>\n"
                            "<osis xmlns='http://www.bibletechnologies.net/2003/OSIS/namespace'>\n"
                            "<osisText osisIDWork='Test' osisRefWork='Bible'>\n";
const QByteArray osisClose = "</osisText>\n</osis>\n";

QByteArray osis(const QByteArray &body)
{
    return osisOpen + body + osisClose;
}

} // namespace

// Each test writes OSIS text to a file through import(), has Importers::fromOsis read it and looks
// at the books, entries and problems in the result. The fixtures cover one peculiarity of the
// format at a time, while the last four tests run whole Bibles unpacked by testBible() and compare
// counts and sample verses. All tests share one temporary folder, a counter that keeps fixture
// names apart and a cache of unpacked Bibles, so no test depends on another having run before it.
class TstOsisImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void bookCodes();
    void containers();
    void keepNotes();
    void milestones();
    void bookMilestones();
    void versesWithoutChapters();
    void namespaces();
    void nestedNotes();
    void wordsStayApart();
    void headingPlaces();
    void titleOnlyVerse();
    void splitEmptyAndMissingVerses();
    void unknownBooksSkipped();
    void oddNumbersReported();
    void errors_data();
    void errors();

    void luther1912();
    void luther1912KeepNotes();
    void menge1939();
    void elberfelder1905();

private:
    Result<SourceBible> import(const QByteArray &content, bool keepNotes = false);
    // The unpacked test Bible (xz -dc into the temporary folder), or an empty string.
    QString testBible(const QString &name);

    QTemporaryDir m_dir;
    // Number of the last fixture written; raised before each use, so the first is fixture1.xml.
    int m_fixture = 0;
    // Bible name to unpacked path. An empty path records that unpacking failed, so it is not tried
    // again.
    QHash<QString, QString> m_unpacked;
};

void TstOsisImporter::initTestCase()
{
    // Each test needs the folder. When this check fails, Qt Test runs none of the test functions.
    QVERIFY(m_dir.isValid());
}

// The importer takes a path, not data, so each content becomes a new file. Notes are left out
// unless keepNotes is set.
Result<SourceBible> TstOsisImporter::import(const QByteArray &content, bool keepNotes)
{
    const QString path =
        writeFile(m_dir, QStringLiteral("fixture%1.xml").arg(++m_fixture), content);
    ImportOptions options;
    options.keepNotes = keepNotes;
    return Importers::fromOsis(path, options);
}

QString TstOsisImporter::testBible(const QString &name)
{
    // Asks with contains() and not by the value, since an empty value is a remembered failure.
    if (m_unpacked.contains(name))
        return m_unpacked.value(name);
    const QString source = QStringLiteral(LESEPULT_SHARED_DATA "/bibles/%1.xml.xz").arg(name);
    QString result;
    // Without the archive or the xz program the result stays empty, and the tests that need it are
    // skipped rather than failed.
    if (QFileInfo::exists(source) &&
        !QStandardPaths::findExecutable(QStringLiteral("xz")).isEmpty()) {
        const QString target = m_dir.filePath(name + QStringLiteral(".xml"));
        QProcess xz;
        // Has to be set before start(). The output goes straight to the file and never through
        // this process's memory.
        xz.setStandardOutputFile(target);
        xz.start(QStringLiteral("xz"), {QStringLiteral("-dc"), source});
        // The path counts only after a normal end with exit code 0 within 60 seconds; a file left
        // half written by a failed run is thus not imported.
        if (xz.waitForFinished(60000) && xz.exitStatus() == QProcess::NormalExit &&
            xz.exitCode() == 0)
            result = target;
    }
    m_unpacked.insert(name, result);
    return result;
}

// A macro and not a function because QSKIP returns from the function it stands in, which has to be
// the test itself. It also declares var in the test's scope. The name must be a string literal, as
// it is joined with the skip message.
#define REQUIRE_TEST_BIBLE(var, name)                                                              \
    const QString var = testBible(QStringLiteral(name));                                           \
    if (var.isEmpty())                                                                             \
        QSKIP("Test Bible " name " not available (LESEPULT_SHARED_DATA or xz missing)");

void TstOsisImporter::bookCodes()
{
    const QStringList codes =
        QStringLiteral(
            "Gen Exod Lev Num Deut Josh Judg Ruth 1Sam 2Sam 1Kgs 2Kgs 1Chr 2Chr Ezra Neh Esth Job "
            "Ps "
            "Prov Eccl Song Isa Jer Lam Ezek Dan Hos Joel Amos Obad Jonah Mic Nah Hab Zeph Hag "
            "Zech "
            "Mal Matt Mark Luke John Acts Rom 1Cor 2Cor Gal Eph Phil Col 1Thess 2Thess 1Tim 2Tim "
            "Titus Phlm Heb Jas 1Pet 2Pet 1John 2John 3John Jude Rev")
            .split(u' ');
    // The list is pasted together from several literals. A space lost at a seam would merge two
    // codes and make this 65.
    QCOMPARE(codes.size(), 66);
    // The position in the list is the index expected, so this also fixes the order of the books,
    // which the constants at the top rely on.
    for (int i = 0; i < codes.size(); ++i)
        QCOMPARE(Importers::bookIndexOfOsisCode(codes.at(i)), i);
    // Upper and lower case make no difference here.
    QCOMPARE(Importers::bookIndexOfOsisCode(QStringLiteral("gen")), 0);
    // Apocrypha, additions to Esther and Daniel, the empty string, a full name and an unknown code
    // give -1. "Ps151" shows that a code is not matched by its beginning alone.
    for (const char *other : {"Tob", "Jdt", "Sir", "1Macc", "AddEsth", "EsthGr", "AddDan", "PrMan",
                              "Bar", "Wis", "", "Genesis", "Ps151", "Foo"})
        QCOMPARE(Importers::bookIndexOfOsisCode(QString::fromLatin1(other)), -1);
}

void TstOsisImporter::containers()
{
    // The header holds three titles. The one wanted belongs to the work "Test", which osisIDWork
    // names; the titles in the revision note and in the other work come before it and must not
    // win.
    const auto result = import(osisOpen + R"(<header>
  <revisionDesc><date>2010</date><p>initial version</p><title>Kein Titel</title></revisionDesc>
  <work osisWork='Other'><title>Not this one</title></work>
  <work osisWork='Test'><title>Test  Bibel
  1912</title></work>
</header>
<div type='book' osisID='Gen'>
  <title type='main'>Das erste Buch Mose</title>
  <chapter osisID='Gen.1'>
    <title>Die Schöpfung</title>
    <verse osisID='Gen.1.1'>Am Anfang   schuf
       Gott Himmel <note>Hebr. Mehrzahl</note> und Erde.</verse>
    <verse osisID='Gen.1.2 Gen.1.3'>Zwei <hi type='italic'>Verse</hi> in <transChange type='added'>einem</transChange>.</verse>
    <verse osisID='Bible:Gen.1.4'>Der <divineName>HERR</divineName> sah <w lemma='strong:H7200' morph='x'>das</w> Licht.</verse>
  </chapter>
</div>
)" + osisClose);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBible &bible = result.value();
    // The double space and the line break in the source title each become one space.
    QCOMPARE(bible.title, QStringLiteral("Test Bibel 1912"));
    QCOMPARE(bookCount(bible), 1);
    const SourceBook &gen = bible.books[Gen];
    // One heading and three verses. The book's main title gives no entry, and the verse element
    // with two osisIDs gives one entry, not two.
    QCOMPARE(gen.entries.size(), 4);
    QCOMPARE(gen.entries[0].kind, SourceEntry::Heading);
    QCOMPARE(gen.entries[0].text, QStringLiteral("Die Schöpfung"));
    QCOMPARE(gen.entries[1].kind, SourceEntry::Verse);
    QCOMPARE(gen.entries[1].chapter, 1);
    QCOMPARE(gen.entries[1].verse, 1);
    QCOMPARE(gen.entries[1].text, QStringLiteral("Am Anfang schuf Gott Himmel und Erde."));
    QCOMPARE(gen.entries[2].verse, 2); // the first of "Gen.1.2 Gen.1.3"
    QCOMPARE(gen.entries[2].text, QStringLiteral("Zwei Verse in einem."));
    // The "Bible:" prefix of the osisID is ignored. Verse 3 has no entry of its own, so verse 4
    // follows verse 2 directly.
    QCOMPARE(gen.entries[3].verse, 4);
    QCOMPARE(gen.entries[3].text, QStringLiteral("Der HERR sah das Licht."));
    QCOMPARE(badText(bible), QString());
}

void TstOsisImporter::keepNotes()
{
    // Both runs use the same source, so keepNotes alone makes the difference. The notes stand in
    // awkward places: before a comma, at the end of a verse, between words without a space, and
    // one holds only a space.
    const QByteArray body = R"(<div type='book' osisID='Gen'><chapter osisID='Gen.2'>
<verse osisID='Gen.2.14'>Das dritte Wasser heißt Hiddekel <note>Tigris</note>, das fließt vor Assyrien. <note>
   Assur </note></verse>
<verse osisID='Gen.2.15'>Gott<note type='crossReference'><reference osisRef='Ps.8.7'>Ps 8,7</reference></note> nahm<note><reference type='annotateRef'>2:15 </reference>Oder: <reference osisRef='Gen.1.1'>1,1</reference></note> den Menschen<note> </note>.</verse>
</chapter></div>)";
    {
        const auto result = import(osis(body), false);
        QVERIFY2(result.ok(), qPrintable(result.error()));
        const SourceBook &gen = result->books[Gen];
        // The source has a space before the first note and a comma after it. Dropping the note
        // must not leave "Hiddekel ,", and the space before the last note must go as well.
        QCOMPARE(verse(gen, 2, 14)->text,
                 QStringLiteral("Das dritte Wasser heißt Hiddekel, das fließt vor Assyrien."));
        QCOMPARE(verse(gen, 2, 15)->text, QStringLiteral("Gott nahm den Menschen."));
    }
    {
        const auto result = import(osis(body), true);
        QVERIFY2(result.ok(), qPrintable(result.error()));
        const SourceBook &gen = result->books[Gen];
        // The line break and the spaces inside the second note are trimmed before the brackets are
        // set.
        QCOMPARE(
            verse(gen, 2, 14)->text,
            QStringLiteral(
                "Das dritte Wasser heißt Hiddekel [Tigris], das fließt vor Assyrien. [Assur]"));
        // Cross-references stay out, and so do a note's own label and empty notes.
        QCOMPARE(verse(gen, 2, 15)->text, QStringLiteral("Gott nahm [Oder: 1,1] den Menschen."));
        QCOMPARE(badText(result.value()), QString());
    }
}

void TstOsisImporter::milestones()
{
    // Chapters and verses are marked by empty elements with sID and eID, so a verse can begin in
    // one <l> and end in the next. A reader that waits for a closing </verse> would find no text
    // here.
    const auto result = import(osis(R"(<div type='book' osisID='Ps'>
<chapter sID='Ps.3' osisID='Ps.3'/>
<title type='psalm' canonical='true'>Ein Psalm Davids.</title>
<lg><l><verse sID='Ps.3.1' osisID='Ps.3.1'/>Ach HERR, wie sind meiner Feinde so viel</l>
<l>und setzen sich so viele wider mich!<verse eID='Ps.3.1'/></l>
<l><verse sID='Ps.3.2' osisID='Ps.3.2'/>Viele sagen<note type='crossReference'><reference osisRef='Ps.22.8'>Ps 22,8</reference></note>: <q who='x'>Er hat keine Hilfe</q>.<verse eID='Ps.3.2'/></l></lg>
<chapter eID='Ps.3'/>
<chapter sID='Ps.4' osisID='Ps.4'/>
<p><verse sID='Ps.4.1' osisID='Ps.4.1'/><title type='psalm' canonical='true'>Ein Psalm</title>Erhöre mich,<lb/>wenn ich rufe<verse eID='Ps.4.1'/> Text zwischen Versen
<verse sID='Ps.4.2' osisID='Ps.4.2'/><l sID='l1'/>Herr,<l eID='l1'/><l sID='l2'/>hilf<l eID='l2'/><verse eID='Ps.4.2'/></p>
<chapter eID='Ps.4'/>
</div>)"));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBook &ps = result->books[Ps];
    // A heading and two verses for each of the two psalms.
    QCOMPARE(ps.entries.size(), 6);
    QCOMPARE(ps.entries[0].kind, SourceEntry::Heading);
    QCOMPARE(ps.entries[0].text, QStringLiteral("Ein Psalm Davids."));
    // The verse runs over the border between two <l> elements, and that border has to part "viel"
    // from "und".
    QCOMPARE(ps.entries[1].text,
             QStringLiteral(
                 "Ach HERR, wie sind meiner Feinde so viel und setzen sich so viele wider mich!"));
    // The cross-reference is dropped without a space before the colon, and <q> leaves its text in
    // place.
    QCOMPARE(ps.entries[2].text, QStringLiteral("Viele sagen: Er hat keine Hilfe."));
    // A title inside a verse becomes a heading before that verse.
    QCOMPARE(ps.entries[3].kind, SourceEntry::Heading);
    QCOMPARE(ps.entries[3].text, QStringLiteral("Ein Psalm"));
    QCOMPARE(ps.entries[4].chapter, 4);
    QCOMPARE(ps.entries[4].verse, 1);
    // <lb/> counts as a space. "Text zwischen Versen" comes after the eID of verse 1 and before
    // verse 2, so it belongs to no verse and is left out.
    QCOMPARE(ps.entries[4].text, QStringLiteral("Erhöre mich, wenn ich rufe"));
    // Here the lines are empty elements too. The end of one and the start of the next together
    // give a single space.
    QCOMPARE(ps.entries[5].text, QStringLiteral("Herr, hilf"));
}

void TstOsisImporter::bookMilestones()
{
    // The sIDs are plain names such as "v1"; only the osisID says which verse it is. Tobit stands
    // between two accepted books, so the test also shows that skipping a book ends where the next
    // one starts.
    const auto result = import(osis(R"(<div type='bookGroup'>
<div type='book' sID='b1' osisID='Gen'/>
<chapter sID='Gen.1' osisID='Gen.1'/>
<verse sID='v1' osisID='Gen.1.1'/>Am Anfang<verse eID='v1'/>
<chapter eID='Gen.1'/>
<div type='book' eID='b1'/>
<div type='book' sID='b2' osisID='Tob'/>
<chapter sID='Tob.1' osisID='Tob.1'/><title>Tobit</title>
<verse sID='v2' osisID='Tob.1.1'/>Tobit<verse eID='v2'/>
<chapter eID='Tob.1'/>
<div type='book' eID='b2'/>
<div type='book' sID='b3' osisID='Exod'/>
<chapter sID='Exod.1' osisID='Exod.1'/>
<verse sID='v3' osisID='Exod.1.1'/>Dies sind<verse eID='v3'/>
<chapter eID='Exod.1'/>
<div type='book' eID='b3'/>
</div>)"));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    // Tobit is not one of the 66 books and leaves nothing behind.
    QCOMPARE(bookCount(result.value()), 2);
    QCOMPARE(result->books[Gen].entries.size(), 1);
    QCOMPARE(verse(result->books[Gen], 1, 1)->text, QStringLiteral("Am Anfang"));
    QCOMPARE(result->books[Exod].entries.size(), 1); // Tobit's heading did not move into Exodus
    QCOMPARE(verse(result->books[Exod], 1, 1)->text, QStringLiteral("Dies sind"));
}

void TstOsisImporter::versesWithoutChapters()
{
    // No <div type="book"> and no <chapter>: the verses' osisIDs say where they belong.
    const auto result = import(osis(R"(<div type='x-other'>
<verse osisID='Rev.22.20'>Es spricht, der dies bezeugt: Ja, ich komme bald.</verse>
<title>Schluss</title>
<verse osisID='Rev.22.21'>Die Gnade sei mit allen.</verse>
</div>)"));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBook &rev = result->books[Rev];
    // Verse, heading, verse: the title has no osisID, so its place between the verses 20 and 21
    // decides where it goes.
    QCOMPARE(rev.entries.size(), 3);
    QCOMPARE(rev.entries[1].kind, SourceEntry::Heading);
    QCOMPARE(rev.entries[2].text, QStringLiteral("Die Gnade sei mit allen."));
}

void TstOsisImporter::namespaces()
{
    // A prefix instead of the default namespace.
    {
        // The note has to be left out and the title found under prefixed names as well. This
        // fixture carries its own header, so osisOpen is not used.
        const auto result = import(R"(<?xml version='1.0' encoding='UTF-8'?>
<osis:osis xmlns:osis='http://www.bibletechnologies.net/2003/OSIS/namespace'>
<osis:osisText osisIDWork='P'><osis:header><osis:work osisWork='P'><osis:title>Präfix</osis:title></osis:work></osis:header>
<osis:div type='book' osisID='Gen'><osis:chapter osisID='Gen.1'>
<osis:verse osisID='Gen.1.1'>Am <osis:note>n</osis:note>Anfang</osis:verse>
</osis:chapter></osis:div></osis:osisText></osis:osis>)");
        QVERIFY2(result.ok(), qPrintable(result.error()));
        QCOMPARE(result->title, QStringLiteral("Präfix"));
        QCOMPARE(verse(result->books[Gen], 1, 1)->text, QStringLiteral("Am Anfang"));
    }
    // No namespace at all.
    {
        // Files without any xmlns are accepted as OSIS too.
        const auto result = import(R"(<osis><osisText>
<div type='book' osisID='Gen'><chapter osisID='Gen.1'>
<verse osisID='Gen.1.1'>Ohne Namensraum</verse></chapter></div></osisText></osis>)");
        QVERIFY2(result.ok(), qPrintable(result.error()));
        QCOMPARE(verse(result->books[Gen], 1, 1)->text, QStringLiteral("Ohne Namensraum"));
    }
    // Elements of another vocabulary mean nothing: their text is just text.
    {
        // x:note is not dropped, x:verse opens no new verse and x:title makes no heading, although
        // their local names are those of OSIS elements. Judging by the local name alone would fail
        // here.
        const auto result =
            import(osis(R"(<div type='book' osisID='Gen' xmlns:x='urn:example:other'>
<chapter osisID='Gen.1'>
<verse osisID='Gen.1.1'>Am <x:note>fremd</x:note> Anfang <x:verse osisID='Gen.1.2'>und</x:verse> so</verse>
<x:title>kein Titel</x:title>
</chapter></div>)"));
        QVERIFY2(result.ok(), qPrintable(result.error()));
        const SourceBook &gen = result->books[Gen];
        QCOMPARE(gen.entries.size(), 1);
        QCOMPARE(gen.entries[0].text, QStringLiteral("Am fremd Anfang und so"));
    }
}

// Numbers a data file cannot hold: the verse is left out and named with the number as the
// osisID or the n attribute writes it; a verse part ("4a") is its verse, as before.
void TstOsisImporter::oddNumbersReported()
{
    // 2147483648 is one more than a 32-bit int can hold, so the report can show it only if it
    // keeps the digits as text. The other cases are a verse part, a word, zero, a negative number
    // and a chapter above 255. The last chapter has no osisID and gets its number from n.
    const QByteArray body = R"(<div type='book' osisID='Gen'><chapter osisID='Gen.1'>
<verse osisID='Gen.1.1'>Eins.</verse>
<verse osisID='Gen.1.2147483648'>Zu groß.</verse>
<verse osisID='Gen.1.4a'>Vier a.</verse>
<verse n='abc'>Kein Vers.</verse>
<verse osisID='Gen.1.0'>Null.</verse>
</chapter><chapter osisID='Gen.300'>
<verse osisID='Gen.300.1'>Kapitel 300.</verse>
</chapter><chapter n='2'>
<verse n='-1'>Negativ.</verse>
<verse n='1'>Zwei eins.</verse>
</chapter></div>)";
    const auto result = import(osis(body));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QStringList seen;
    for (const SourceEntry &e : result->books[Gen].entries)
        seen.append(QStringLiteral("%1:%2 %3").arg(e.chapter).arg(e.verse).arg(e.text));
    // Three of the eight verses remain. "4a" becomes 4, and the valid verse after "-1" shows that
    // one bad number does not spoil the rest of its chapter.
    QCOMPARE(seen, (QStringList{QStringLiteral("1:1 Eins."), QStringLiteral("1:4 Vier a."),
                                QStringLiteral("2:1 Zwei eins.")}));
    const QString tail = QStringLiteral(" ist keine Zahl von 1 bis 255, der Vers wurde nicht "
                                        "übernommen.");
    // Five problems in the order of the source. For 300:1 the chapter number is blamed, as the
    // verse number is fine.
    QCOMPARE(result->problems,
             (QStringList{
                 QStringLiteral("1.Mose, Kapitel „1“, Vers „2147483648“: die Versnummer "
                                "„2147483648“") +
                     tail,
                 QStringLiteral("1.Mose, Kapitel „1“, Vers „abc“: die Versnummer „abc“") + tail,
                 QStringLiteral("1.Mose, Kapitel „1“, Vers „0“: die Versnummer „0“") + tail,
                 QStringLiteral("1.Mose, Kapitel „300“, Vers „1“: die Kapitelnummer „300“") + tail,
                 QStringLiteral("1.Mose, Kapitel „2“, Vers „-1“: die Versnummer „-1“") + tail,
             }));
}

void TstOsisImporter::nestedNotes()
{
    // The inner note ends before the outer one. A reader that stopped dropping at the first
    // </note> would let "weiter T" into the verse.
    const QByteArray body = R"(<div type='book' osisID='Gen'><chapter osisID='Gen.1'>
<verse osisID='Gen.1.1'>Himmel <note>außen <note>innen</note> weiter <title>T</title></note> und Erde<note>x<reference>Ps 1</reference></note>.</verse>
</chapter></div>)";
    const auto dropped = import(osis(body));
    QVERIFY2(dropped.ok(), qPrintable(dropped.error()));
    QCOMPARE(dropped->books[Gen].entries.size(), 1); // the title inside the note is no heading
    QCOMPARE(dropped->books[Gen].entries[0].text, QStringLiteral("Himmel und Erde."));
    const auto kept = import(osis(body), true);
    QVERIFY2(kept.ok(), qPrintable(kept.error()));
    QCOMPARE(kept->books[Gen].entries.size(), 1);
    // Each note gets its own pair of brackets, and the title inside is ordinary note text. "xPs 1"
    // shows that <reference> adds no space where the source has none.
    QCOMPARE(kept->books[Gen].entries[0].text,
             QStringLiteral("Himmel [außen [innen] weiter T] und Erde [xPs 1]."));
}

void TstOsisImporter::wordsStayApart()
{
    // The SWORD WEB way: notes inside the spacing of <w> elements, quotes as <q>.
    const QByteArray body = R"(<div type='book' osisID='Gen'><chapter osisID='Gen.1'>
<verse osisID='Gen.1.1'><w lemma='strong:H7225'>In</w> <w>the</w> <w>beginning</w>, <w>God</w><note placement='foot'><reference type='annotateRef'>1:1 </reference>The Hebrew word rendered “God” is “אֱלֹהִ֑ים” (Elohim).</note><w>created</w> <w>the</w> <w>heavens</w> <w>and</w> <w>the</w> <w>earth</w>.</verse>
<verse osisID='Gen.1.2'>he answered, <q who='Jesus'>“<w>It</w> is written.”</q><w>Then</w> he <q who='Jesus'>only born</q><q who='Jesus'><w>Son</w>,</q><note>n</note><q who='Jesus'><w>Satan</w>!</q></verse>
</chapter></div>)";
    const auto result = import(osis(body));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBook &gen = result->books[Gen];
    // Nothing but the note stands between "God" and "created" in the source, so the space has to
    // come from the importer.
    QCOMPARE(verse(gen, 1, 1)->text,
             QStringLiteral("In the beginning, God created the heavens and the earth."));
    // Spaces have to be added after the closing quote before "Then", between "born" and "Son" and
    // between "Son," and "Satan", but not between the opening quote and "It" or before
    // punctuation.
    QCOMPARE(verse(gen, 1, 2)->text,
             QStringLiteral("he answered, “It is written.” Then he only born Son, Satan!"));
    const auto kept = import(osis(body), true);
    QVERIFY2(kept.ok(), qPrintable(kept.error()));
    QCOMPARE(verse(kept->books[Gen], 1, 1)->text,
             QStringLiteral("In the beginning, God [The Hebrew word rendered “God” is “אֱלֹהִ֑ים” "
                            "(Elohim).] created the heavens and the earth."));
}

void TstOsisImporter::headingPlaces()
{
    // Titles in many places, only some of which are section headings: book title, introduction,
    // chapter title after the last verse, acrostic letter, speaker, parallel passage and a title
    // with no verse after it.
    const auto result = import(osis(R"(<div type='book' osisID='Ps'>
<title>Das Buch der Psalmen</title>
<div type='introduction'><title>Einleitung</title><p>Lorem</p></div>
<chapter osisID='Ps.118'>
<verse osisID='Ps.118.29'>Danket dem HERRN.</verse>
<title type='chapter'>Psalm 119</title>
</chapter>
<chapter osisID='Ps.119'>
<title>Das güldene ABC</title>
<verse osisID='Ps.119.1'><title type='acrostic'>Aleph<note>Buchstabe</note></title>Wohl denen, die <speaker>Chor</speaker> ohne Tadel leben</verse>
<verse osisID='Ps.119.2'><title type='parallel'><reference osisRef='Ps.1.1'>Ps 1,1</reference></title>Wohl denen</verse>
<title>Am Ende des Buches</title>
</chapter>
</div>)"));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBook &ps = result->books[Ps];
    QStringList seen;
    // Marks each entry as heading or verse, so that a single comparison checks kind, text and
    // order.
    for (const SourceEntry &e : ps.entries)
        seen.append((e.kind == SourceEntry::Heading ? QStringLiteral("H:") : QStringLiteral("V:")) +
                    e.text);
    // The title and the speaker inside 119:1 both move before that verse, in their order, and the
    // note in "Aleph" is dropped. The titles of the book, the introduction, the chapter and the
    // parallel passage give no entry, nor does the last one, which has no verse to stand before.
    QCOMPARE(seen, (QStringList{
                       QStringLiteral("V:Danket dem HERRN."),
                       QStringLiteral("H:Das güldene ABC"),
                       QStringLiteral("H:Aleph"),
                       QStringLiteral("H:Chor"),
                       QStringLiteral("V:Wohl denen, die ohne Tadel leben"),
                       QStringLiteral("V:Wohl denen"),
                   }));
}

void TstOsisImporter::titleOnlyVerse()
{
    // German versification counts the psalm title as verse 1; a source may mark it as a title.
    const auto result = import(osis(R"(<div type='book' osisID='Ps'><chapter osisID='Ps.3'>
<verse osisID='Ps.3.1'><title type='psalm' canonical='true'>Ein Psalm Davids, als er floh.</title></verse>
<verse osisID='Ps.3.2'>Ach HERR, wie sind meiner Feinde so viel!</verse>
</chapter></div>)"));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBook &ps = result->books[Ps];
    // A title inside a verse normally becomes a heading. Here that would leave verse 1 empty and
    // make three entries, so the title's text stays as the text of the verse.
    QCOMPARE(ps.entries.size(), 2);
    QCOMPARE(ps.entries[0].kind, SourceEntry::Verse);
    QCOMPARE(ps.entries[0].verse, 1);
    QCOMPARE(ps.entries[0].text, QStringLiteral("Ein Psalm Davids, als er floh."));
}

void TstOsisImporter::splitEmptyAndMissingVerses()
{
    // Gen 2:4 comes twice with a title between, 2:5 is an empty element, 2:6 has nothing but a
    // note and spaces, and 2:7 does not exist.
    const auto result = import(osis(R"(<div type='book' osisID='Gen'><chapter osisID='Gen.2'>
<verse osisID='Gen.2.4'>Dies ist die Geschichte.</verse>
<title>Das Paradies</title>
<verse osisID='Gen.2.4'>Zur Zeit, als Gott schuf,</verse>
<verse osisID='Gen.2.5'/>
<verse osisID='Gen.2.6'>  <note>nur eine Anmerkung</note>  </verse>
<verse osisID='Gen.2.8'>Acht.</verse>
</chapter></div>)"));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    const SourceBook &gen = result->books[Gen];
    // Two parts of verse 4, the heading between them, and the verses 5, 6 and 8.
    QCOMPARE(gen.entries.size(), 6);
    // A split verse: two entries with the same numbers, a heading may stand between them.
    QCOMPARE(verse(gen, 2, 4, 0)->text, QStringLiteral("Dies ist die Geschichte."));
    QCOMPARE(gen.entries[1].kind, SourceEntry::Heading);
    QCOMPARE(verse(gen, 2, 4, 1)->text, QStringLiteral("Zur Zeit, als Gott schuf,"));
    // Empty verses stay, with empty text; a missing verse stays missing.
    QVERIFY(verse(gen, 2, 5));
    QCOMPARE(verse(gen, 2, 5)->text, QString());
    QCOMPARE(verse(gen, 2, 6)->text, QString());
    QVERIFY(!verse(gen, 2, 7));
    QCOMPARE(verse(gen, 2, 8)->text, QStringLiteral("Acht."));
}

void TstOsisImporter::unknownBooksSkipped()
{
    // Besides two unknown books there are two odd verses within Malachi: one whose osisID names
    // another book, and one whose osisID has neither chapter nor verse. Neither may end up as a
    // verse of Malachi.
    const auto result = import(osis(R"(<div type='book' osisID='Tob'><chapter osisID='Tob.1'>
<title>Tobits Frömmigkeit</title>
<verse osisID='Tob.1.1'>Tobit</verse></chapter></div>
<div type='book' osisID='Foo'><chapter osisID='Foo.1'><verse osisID='Foo.1.1'>Foo</verse></chapter></div>
<div type='book' osisID='Mal'><chapter osisID='Mal.3'>
<verse osisID='Mal.3.24'>Der soll das Herz der Väter bekehren.</verse>
<verse osisID='1Macc.1.1'>Ein fremder Vers</verse>
<verse osisID='Mal'>Kein Vers</verse>
</chapter></div>)"));
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(bookCount(result.value()), 1);
    // Malachi is the last book of the Old Testament, the 39th, hence index 38.
    const SourceBook &mal = result->books[38];
    // One entry also means that the heading from Tobit was not carried over.
    QCOMPARE(mal.entries.size(), 1);
    QCOMPARE(mal.entries[0].verse, 24);
}

// Each row gives a whole file and a part of the German message. Parts are enough where the rest
// depends on the file's path or on the wording of the XML parser.
void TstOsisImporter::errors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("not xml") << QByteArray("Das ist kein XML.\n") << "ist keine XML-Datei";
    QTest::newRow("empty") << QByteArray() << "ist keine XML-Datei";
    // Well-formed XML of another format: the message has to name the root element found and the
    // one expected.
    QTest::newRow("wrong root")
        << QByteArray("<?xml version='1.0'?>\n<XMLBIBLE biblename='x'></XMLBIBLE>")
        << "ist keine OSIS-Bibel: ihr Wurzelelement ist <XMLBIBLE>, erwartet wird <osis>";
    QTest::newRow("mismatched tag")
        << osis("<div type='book' osisID='Gen'><chapter osisID='Gen.1'>\n"
                "<verse osisID='Gen.1.1'>Text</chapter>\n</div>")
        << "in Zeile 5, Spalte";
    QTest::newRow("truncated") << QByteArray(osisOpen + "<div type='book' osisID='Gen'>\n<chapter")
                               << "Zeile 5";
    // The file is valid OSIS, but its only book is skipped. That is an error and not an empty
    // success.
    QTest::newRow("no book") << osis("<div type='book' osisID='Tob'><chapter osisID='Tob.1'>"
                                     "<verse osisID='Tob.1.1'>T</verse></chapter></div>")
                             << "keines der 66 Bücher";
    QTest::newRow("no verse") << osis("") << "keines der 66 Bücher";
}

void TstOsisImporter::errors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const auto result = import(content);
    QVERIFY(!result.ok());
    QVERIFY2(result.error().contains(expected), qPrintable(result.error()));

    // This name is never written, so the file does not exist. The check does not use the row's
    // data and is simply repeated for each row.
    const QString missingPath = m_dir.filePath(QStringLiteral("fehlt.xml"));
    const auto missing = Importers::fromOsis(missingPath, ImportOptions());
    QVERIFY(!missing.ok());
    QCOMPARE(missing.error(),
             QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(missingPath));
}

void TstOsisImporter::luther1912()
{
    REQUIRE_TEST_BIBLE(path, "luth1912");
    // The time is only logged; no limit is tested, so a slow machine does not fail.
    QElapsedTimer timer;
    timer.start();
    const auto result = Importers::fromOsis(path, ImportOptions());
    const qint64 ms = timer.elapsed();
    QVERIFY2(result.ok(), qPrintable(result.error()));
    qInfo("Luther 1912: %lld ms", ms);
    const SourceBible &bible = result.value();
    QVERIFY(!bible.title.isEmpty());
    // The counts are those of this one source file. A change in the importer that moves them has
    // lost, doubled or misplaced entries somewhere.
    QCOMPARE(bookCount(bible), 66);
    QCOMPARE(chapterCount(bible), 1189);
    QCOMPARE(count(bible, SourceEntry::Verse), 31171);
    // This source yields no headings, so a heading here would be verse or note text put in the
    // wrong place.
    QCOMPARE(count(bible, SourceEntry::Heading), 0);
    QCOMPARE(badText(bible), QString());
    QCOMPARE(verse(bible.books[Gen], 1, 1)->text,
             QStringLiteral("Am Anfang schuf Gott Himmel und Erde."));
    // The source has a note after "Hiddekel". Here it is dropped without a trace;
    // luther1912KeepNotes() reads the same verse with the note.
    QCOMPARE(verse(bible.books[Gen], 2, 14)->text,
             QStringLiteral("Das dritte Wasser heißt Hiddekel, das fließt vor Assyrien. Das vierte "
                            "Wasser ist der Euphrat."));
    // German versification, as the source numbers it.
    QCOMPARE(chapterCount(bible.books[Joel]), 4);
    // More than the 2461 of English Bibles, because psalm titles are counted as verses.
    QCOMPARE(count(bible.books[Ps], SourceEntry::Verse), 2528);
    // The first and the last entry show that nothing stands before Gen 1:1 or after Rev 22:21.
    QCOMPARE(bible.books[Gen].entries.first().verse, 1);
    QCOMPARE(bible.books[Rev].entries.last().chapter, 22);
    QCOMPARE(bible.books[Rev].entries.last().verse, 21);
    int empty = 0;
    for (const SourceBook &book : bible.books) {
        for (const SourceEntry &e : book.entries)
            empty += e.text.isEmpty() ? 1 : 0;
    }
    // Other sources do have empty verses, so this holds for Luther 1912 only. An empty text here
    // means that the importer lost it.
    QCOMPARE(empty, 0);
}

void TstOsisImporter::luther1912KeepNotes()
{
    REQUIRE_TEST_BIBLE(path, "luth1912");
    ImportOptions options;
    options.keepNotes = true;
    const auto result = Importers::fromOsis(path, options);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(verse(result->books[Gen], 2, 14)->text,
             QStringLiteral("Das dritte Wasser heißt Hiddekel [Tigris], das fließt vor Assyrien. "
                            "Das vierte Wasser ist der Euphrat."));
    // Each kept note brings an opening bracket, so the brackets stand in for the notes.
    int notes = 0;
    for (const SourceBook &book : result->books) {
        for (const SourceEntry &e : book.entries)
            notes += int(e.text.count(u'['));
    }
    QVERIFY2(notes >= 85,
             qPrintable(QString::number(notes))); // 85 notes, some with brackets inside
    // The text rules hold with notes as well: the brackets must not bring double spaces or line
    // breaks.
    QCOMPARE(badText(result.value()), QString());
}

void TstOsisImporter::menge1939()
{
    REQUIRE_TEST_BIBLE(path, "meng39");
    QElapsedTimer timer;
    timer.start();
    const auto result = Importers::fromOsis(path, ImportOptions());
    const qint64 ms = timer.elapsed();
    QVERIFY2(result.ok(), qPrintable(result.error()));
    qInfo("Menge 1939: %lld ms", ms);
    const SourceBible &bible = result.value();
    QCOMPARE(bible.title, QStringLiteral("Menge-Bibel"));
    // The apocrypha are skipped: only the 66 books, with their counts.
    QCOMPARE(bookCount(bible), 66);
    QCOMPARE(chapterCount(bible), 1189);
    // Entries are counted, so each part of a split verse counts by itself and the number is not
    // that of distinct verses.
    QCOMPARE(count(bible, SourceEntry::Verse), 31183);
    QCOMPARE(count(bible, SourceEntry::Heading), 1478);
    QCOMPARE(badText(bible), QString());

    const SourceBook &gen = bible.books[Gen];
    // The first heading comes before the first verse, so verse 1:1 is entry 1 and not entry 0.
    QCOMPARE(gen.entries[0].kind, SourceEntry::Heading);
    QCOMPARE(gen.entries[0].text, QStringLiteral("I. Die Urgeschichte (Kap. 1-11)"));
    QCOMPARE(gen.entries[1].text, QStringLiteral("Im Anfang schuf Gott den Himmel und die Erde;"));
    // Split verses: two entries with the same numbers.
    QCOMPARE(verse(gen, 2, 4, 0)->text,
             QStringLiteral("Dies ist die Entstehungsgeschichte des Himmels und der Erde, als sie "
                            "geschaffen wurden."));
    QCOMPARE(verse(gen, 2, 4, 1)->text,
             QStringLiteral("Zur Zeit, als Gott der HERR Erde und Himmel schuf,"));
    // nth counts from 0, so this asks for a third part, which must not exist.
    QVERIFY(!verse(gen, 2, 4, 2));
    QVERIFY(verse(bible.books[Exod], 22, 2, 1));
    const SourceBook &mark = bible.books[Mark];
    // Gives the first part of Mark 13:9. The entries after it have to be the heading and then the
    // second part, again with number 9.
    const int first = verseIndex(mark, 13, 9);
    // Also stops the test when the verse is not found: -1 would make the next lines look at the
    // wrong entries.
    QVERIFY(first > 0);
    QCOMPARE(mark.entries[first + 1].kind, SourceEntry::Heading);
    QCOMPARE(mark.entries[first + 1].text, QStringLiteral("Die Jüngerverfolgung"));
    QCOMPARE(mark.entries[first + 2].verse, 9);
    // An empty verse stays (empty), a missing one stays missing.
    QVERIFY(verse(bible.books[Ezek], 33, 15));
    QCOMPARE(verse(bible.books[Ezek], 33, 15)->text, QString());
    QVERIFY(verse(bible.books[Luke], 17, 35));
    // Checked between its two neighbours, so a chapter that broke off early could not pass as a
    // missing verse.
    QVERIFY(!verse(bible.books[Luke], 17, 36));
    QVERIFY(verse(bible.books[Luke], 17, 37));
    // 19 books have no headings.
    int withoutHeadings = 0;
    for (const SourceBook &book : bible.books)
        withoutHeadings += count(book, SourceEntry::Heading) == 0 ? 1 : 0;
    // Shows that the headings stay in their own books and do not spill over into the next.
    QCOMPARE(withoutHeadings, 19);
    // A heading always comes before a verse of its book.
    for (const SourceBook &book : bible.books)
        QCOMPARE(book.entries.last().kind, SourceEntry::Verse);
}

void TstOsisImporter::elberfelder1905()
{
    REQUIRE_TEST_BIBLE(path, "elb1905");
    QElapsedTimer timer;
    timer.start();
    const auto result = Importers::fromOsis(path, ImportOptions());
    const qint64 ms = timer.elapsed();
    QVERIFY2(result.ok(), qPrintable(result.error()));
    qInfo("Elberfelder 1905: %lld ms", ms);
    const SourceBible &bible = result.value();
    QCOMPARE(bookCount(bible), 66);
    QCOMPARE(chapterCount(bible), 1189);
    QCOMPARE(count(bible, SourceEntry::Verse), 31172);
    QCOMPARE(badText(bible), QString());
    QCOMPARE(verse(bible.books[Gen], 1, 1)->text,
             QStringLiteral("Im Anfang schuf Gott die Himmel und die Erde."));
    QCOMPARE(verse(bible.books[Gen], 2, 14)->text,
             QStringLiteral("Und der Name des dritten Flusses: Hiddekel; dieser ist es, der vor "
                            "Assyrien fließt. Und der vierte Fluß, das ist der Phrath."));
    // Only the end is compared. The same ending, followed by the note, is checked below.
    QVERIFY(verse(bible.books[Rom], 1, 17)
                ->text.endsWith(QStringLiteral("»Der Gerechte aber wird aus Glauben leben.«")));
    // Acts 15:34: only a note. Without notes an empty verse, with notes the note.
    QVERIFY(verse(bible.books[Acts], 15, 34));
    QCOMPARE(verse(bible.books[Acts], 15, 34)->text, QString());

    // The same file is read a second time, now with notes, so that the two results can be compared
    // verse by verse.
    ImportOptions options;
    options.keepNotes = true;
    const auto withNotes = Importers::fromOsis(path, options);
    QVERIFY2(withNotes.ok(), qPrintable(withNotes.error()));
    QCOMPARE(
        verse(withNotes->books[Acts], 15, 34)->text,
        QStringLiteral("[Dieser Vers gehört nicht zum ursprünglichen Text der Apostelgeschichte]"));
    // The note stays at its place in the middle of the sentence and is parted from the words on
    // both sides by one space.
    QCOMPARE(
        verse(withNotes->books[Gen], 1, 1)->text,
        QStringLiteral("Im Anfang schuf Gott die Himmel [Im Hebr. steht das Wort »Himmel« immer "
                       "in der Mehrzahl] und die Erde."));
    // The note's text starts with ">". badText() below lets that pass, since only "<" counts as a
    // sign of left-over markup.
    QVERIFY(
        verse(withNotes->books[Rom], 1, 17)->text.endsWith(QStringLiteral("leben.« [>Hab 2,4]")));
    QCOMPARE(badText(withNotes.value()), QString());
}

// The importer needs no windows, so the tests run on a QCoreApplication and work without a
// display.
QTEST_GUILESS_MAIN(TstOsisImporter)
#include "tst_osisimporter.moc"
