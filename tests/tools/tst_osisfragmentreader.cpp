// OsisFragmentReader: the verse entries of SWORD modules, which need not be well-formed XML.
#include "osisfragmentreader.h"

#include <QRandomGenerator>
#include <QTest>

// Feeds single verse entries as strings to the reader and compares the plain text and the headings
// it returns. The table in texts_data() drives texts() once per row, with notes left out; the
// other tests cover psalm titles, the glossary after the last verse, kept notes and random input.
// No state is shared between the tests, as each builds its own reader, but several tests read more
// than once with the same reader to show that nothing carries over from one entry to the next.
class TstOsisFragmentReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void psalmTitle();
    void glossaryCut();
    void keepNotes();
    void garbageDoesNotCrash();
};

void TstOsisFragmentReader::texts_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("expected");

    // The source has no space between "God", the note and "created", so the reader has to part the
    // words itself, yet must not put a space before the full stop.
    QTest::newRow("words and note")
        << R"(<w lemma="strong:H0430">God</w><note placement="foot"><reference type="annotateRef">1:1 </reference>Elohim</note><w lemma="strong:H1254">created</w>.)"
        << "God created.";
    QTest::newRow("cross-reference")
        << R"(evaluated,<note type="crossReference"><reference subType="x-origin" type="annotateRef">12:4 </reference><reference>Exodus 30:12</reference></note> and)"
        << "evaluated, and";
    // The lines are marked by empty start and end elements. Their border has to give the space
    // between "Yahweh," and "how", while the space before the first word is trimmed away.
    QTest::newRow("milestones")
        << R"(<div type="x-milestone" subType="x-preverse" sID="pv1"/><lg sID="a"/> <l level="1" sID="b"/>Yahweh,<l eID="b" level="1"/><l level="2" sID="c"/>how<l eID="c"/>)"
        << "Yahweh, how";
    QTest::newRow("unbalanced: list opened here, closed in another verse")
        << R"(<list> <item type="x-indent-1"><w>Of</w> the sons</item>)"
        << "Of the sons";
    // End tags without a start are skipped and must not swallow the text after them.
    QTest::newRow("stray end tags") << R"(Benjamin, Malluch.</item></list> And)"
                                    << "Benjamin, Malluch. And";
    // </q> also closes the <hi> still open inside it; the text after it goes on as usual.
    QTest::newRow("end tag closes inner ones") << R"(<q>a <hi>b</q> c)"
                                               << "a b c";
    // Hexadecimal and decimal references are both resolved (8221 is 0x201D, the closing quote). An
    // unknown entity stays as written instead of being dropped.
    QTest::newRow("entities") << R"(Tom &amp; Jerry &lt;3 &#x201C;x&#8221; &unknown;)"
                              << "Tom & Jerry <3 “x” &unknown;";
    // The <note> inside the comment opens no note, and markup inside CDATA is literal text, so the
    // result may hold a "<".
    QTest::newRow("comment and cdata") << R"(a<!-- <note>x</note> --> b <![CDATA[<c>]]>)"
                                       << "a b <c>";
    // A tag that never ends is dropped up to the end of the entry, and the space before it is
    // trimmed.
    QTest::newRow("broken tag at the end") << R"(In the beginning <w lemma="x)"
                                           << "In the beginning";
    QTest::newRow("attribute quotes") << R"(<note type='crossReference' n=1>x</note>Word)"
                                      << "Word";
    QTest::newRow("prefixed names")
        << R"(<osis:w>God</osis:w><osis:note>n</osis:note><osis:w>created</osis:w>)"
        << "God created";
    QTest::newRow("empty") << ""
                           << "";
}

void TstOsisFragmentReader::texts()
{
    QFETCH(QString, fragment);
    QFETCH(QString, expected);
    // Braces are needed: with round brackets this line would declare a function and not a reader.
    OsisFragmentReader reader{ImportOptions()};
    const OsisFragmentReader::Verse verse = reader.read(fragment);
    QCOMPARE(verse.text, expected);
    QVERIFY(verse.headings.isEmpty());
    // The reader starts afresh with each entry.
    QCOMPARE(reader.read(u"<w>next</w>").text, QStringLiteral("next"));
}

void TstOsisFragmentReader::psalmTitle()
{
    OsisFragmentReader reader{ImportOptions()};
    // The title has to arrive as a heading and must not appear in the verse text as well.
    const auto verse = reader.read(
        uR"(<div type="x-milestone" subType="x-preverse" sID="pv4877"/><title canonical="true" type="psalm">A Psalm by David, when he fled from Absalom his son.</title> <lg sID="gen7860"/> <l level="1" sID="gen7861"/><div type="x-milestone" subType="x-preverse" eID="pv4877"/>Yahweh, how <w lemma="strong:H1732">my</w> adversaries <w lemma="strong:H1121">have</w> increased!<l eID="gen7861" level="1"/>)");
    QCOMPARE(verse.headings,
             QStringList{QStringLiteral("A Psalm by David, when he fled from Absalom his son.")});
    QCOMPARE(verse.text, QStringLiteral("Yahweh, how my adversaries have increased!"));
}

void TstOsisFragmentReader::glossaryCut()
{
    OsisFragmentReader reader{ImportOptions()};
    // Everything from the glossary div on is cut, its title and words included. The attributes of
    // that div come in a different order than in the psalm's divs, and the two spaces after
    // "Amen." are trimmed.
    QCOMPARE(
        reader
            .read(
                uR"(<w>saints</w>. Amen.  <chapter eID="Rev.22"/><div eID="gen35836" type="x-p"/> <div canonical="true" eID="gen35575" osisID="Rev" type="book"/> <div sID="gen35837" type="glossary"/> <title type="main">World English Bible Glossary</title> Abaddon)")
            .text,
        QStringLiteral("saints. Amen."));
    QCOMPARE(
        reader.read(uR"(Amen. <div sID="g" type="glossary"/> <list><item>Abaddon</item>)").text,
        QStringLiteral("Amen."));
}

void TstOsisFragmentReader::keepNotes()
{
    ImportOptions options;
    options.keepNotes = true;
    OsisFragmentReader reader(options);
    // A kept note goes in square brackets with spaces around it that the source lacks. Its own
    // "1:1" label and the whole cross-reference stay out, and the latter leaves no space before
    // the full stop.
    QCOMPARE(
        reader
            .read(
                uR"(<w>God</w><note placement="foot"><reference type="annotateRef">1:1 </reference>Or, <rdg type="alternate">Elohim</rdg></note><w>created</w><note type="crossReference"><reference>Ps 1</reference></note>.)")
            .text,
        QStringLiteral("God [Or, Elohim] created."));
}

void TstOsisFragmentReader::garbageDoesNotCrash()
{
    // Bits of markup rather than random characters, so that real tags, comments and quotes come
    // about by chance, such as "<" + "note" + ">".
    const QString pieces[] = {QStringLiteral("<"),
                              QStringLiteral(">"),
                              QStringLiteral("/"),
                              QStringLiteral("note"),
                              QStringLiteral("title"),
                              QStringLiteral("w"),
                              QStringLiteral("&"),
                              QStringLiteral(";"),
                              QStringLiteral("\""),
                              QStringLiteral(" "),
                              QStringLiteral("x"),
                              QStringLiteral("="),
                              QStringLiteral("<!--"),
                              QStringLiteral("<![CDATA["),
                              QStringLiteral("div type=\"glossary\""),
                              QStringLiteral("'")};
    // A fixed seed gives the same 2000 fragments in each run, so a failure can be repeated.
    QRandomGenerator random(1234);
    OsisFragmentReader reader{ImportOptions()};
    for (int round = 0; round < 2000; ++round) {
        QString fragment;
        // From 0 to 59 pieces, so empty fragments occur too.
        const int n = random.bounded(60);
        for (int i = 0; i < n; ++i)
            fragment += pieces[random.bounded(int(std::size(pieces)))];
        const auto verse = reader.read(fragment);
        QVERIFY(!verse.text.contains(QChar(0xFFFF)));
    }
}

QTEST_GUILESS_MAIN(TstOsisFragmentReader)
#include "tst_osisfragmentreader.moc"
