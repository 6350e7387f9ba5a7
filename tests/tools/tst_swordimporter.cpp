// Importers::fromSword: the World English Bible module of Debian's sword-text-web.
#include "importers.h"

#include "importtesthelpers.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace ImportTest;

namespace {

// Checks what Importers::fromSword makes of one installed Bible module. The import runs once in
// initTestCase(), and the tests share its stored result read-only through REQUIRE_WEB, which skips
// them when the module is absent. Two tests import on their own: one asks for an unknown module,
// the other keeps the notes. The constants are positions in the books list counted from zero, so
// Matt = 39 is the fortieth book.
constexpr int Gen = 0, Ps = 18, Song = 21, Matt = 39, John = 42, Rom = 44, ThirdJohn = 63, Rev = 65;
const QString moduleName = QStringLiteral("engWEB2015eb");

} // namespace

class TstSwordImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void notInstalled();
    void counts();
    void verseTexts();
    void psalmTitles();
    void emptyKeysAndVersification();
    void glossaryCut();
    void noMarkupNoGluedWords();
    void keepNotes();

private:
    // Empty until initTestCase() fills it, which Qt Test runs before the first test. It holds
    // either the Bible or the import error.
    std::optional<Result<SourceBible>> m_web;
};

void TstSwordImporter::initTestCase()
{
    QElapsedTimer timer;
    timer.start();
    auto result = Importers::fromSword(moduleName, ImportOptions());
    const qint64 ms = timer.elapsed();
    // A failed import is only logged here; each test decides through REQUIRE_WEB whether the error
    // means skip or failure.
    if (result.ok())
        qInfo("SWORD %s: %lld ms", qPrintable(moduleName), ms);
    else
        qInfo("SWORD %s: %s", qPrintable(moduleName), qPrintable(result.error()));
    m_web.emplace(std::move(result));
}

// Has to be a macro: QVERIFY2 and QSKIP return from the function they stand in, and "web" must be
// declared in the scope of the test. Only an error that says "nicht installiert" leads to a skip;
// any other import error fails the test.
#define REQUIRE_WEB()                                                                              \
    if (!m_web->ok()) {                                                                            \
        QVERIFY2(m_web->error().contains(QStringLiteral("nicht installiert")),                     \
                 qPrintable(m_web->error()));                                                      \
        QSKIP("SWORD module engWEB2015eb is not installed (package sword-text-web)");              \
    }                                                                                              \
    [[maybe_unused]] const SourceBible &web = m_web->value();

// Does without REQUIRE_WEB, so it also runs where the module is absent. The start of the message
// matters, since REQUIRE_WEB looks for the same words.
void TstSwordImporter::notInstalled()
{
    const auto result = Importers::fromSword(QStringLiteral("NoSuchModule"), ImportOptions());
    QVERIFY(!result.ok());
    QVERIFY2(result.error().startsWith(
                 QStringLiteral("Das SWORD-Modul NoSuchModule ist nicht installiert")),
             qPrintable(result.error()));
}

void TstSwordImporter::counts()
{
    REQUIRE_WEB();
    QCOMPARE(web.title, QStringLiteral("World English Bible with Deuterocanon"));
    // The title names the Deuterocanon, yet only 66 books may come out of the import.
    QCOMPARE(bookCount(web), 66);
    QCOMPARE(chapterCount(web), 1189);
    QCOMPARE(verseCount(web.books[Ps], 119), 176);
    // Logged for information; no expected value is tied to these totals.
    qInfo("verse entries: %d, headings: %d", count(web, SourceEntry::Verse),
          count(web, SourceEntry::Heading));
}

void TstSwordImporter::verseTexts()
{
    REQUIRE_WEB();
    QCOMPARE(verse(web.books[Gen], 1, 1)->text,
             QStringLiteral("In the beginning, God created the heavens and the earth."));
    // This verse and the next have places where a footnote or reference was dropped: "born Son"
    // and "me, Satan" must keep exactly one space there.
    QCOMPARE(
        verse(web.books[John], 3, 16)->text,
        QStringLiteral("For God so loved the world, that he gave his only born Son, that whoever "
                       "believes in him should not perish, but have eternal life."));
    QCOMPARE(
        verse(web.books[Matt], 4, 10)->text,
        QStringLiteral("Then Jesus said to him, “Get behind me, Satan! For it is written, ‘You "
                       "shall worship the Lord your God, and you shall serve him only.’”"));
    QCOMPARE(
        verse(web.books[Matt], 3, 15)->text,
        QStringLiteral("But Jesus, answering, said to him, “Allow it now, for this is the fitting "
                       "way for us to fulfill all righteousness.” Then he allowed him."));
}

void TstSwordImporter::psalmTitles()
{
    REQUIRE_WEB();
    const SourceBook &ps = web.books[Ps];
    const int index = verseIndex(ps, 3, 1);
    // The title is the entry just before verse 1, so there must be an entry in front of it.
    QVERIFY(index > 0);
    QCOMPARE(ps.entries[index - 1].kind, SourceEntry::Heading);
    QCOMPARE(ps.entries[index - 1].text,
             QStringLiteral("A Psalm by David, when he fled from Absalom his son."));
    QCOMPARE(ps.entries[index].text,
             QStringLiteral("Yahweh, how my adversaries have increased! Many are those who rise up "
                            "against me."));
    // Two entries back is already the last verse of the previous psalm, so the title fills exactly
    // one heading entry.
    QCOMPARE(ps.entries[index - 2].kind, SourceEntry::Verse); // Ps 2:12
    // Psalm 1 has no title.
    QCOMPARE(ps.entries[0].kind, SourceEntry::Verse);
    // Speakers in the Song of Songs are headings as well.
    const SourceBook &song = web.books[Song];
    // Here the heading stands before verse 2, so headings can also fall inside a chapter.
    const int s = verseIndex(song, 1, 2);
    QCOMPARE(song.entries[s - 1].kind, SourceEntry::Heading);
    QCOMPARE(song.entries[s - 1].text, QStringLiteral("Beloved"));
}

void TstSwordImporter::emptyKeysAndVersification()
{
    REQUIRE_WEB();
    // Keys the module has no text for (NRSVA verses the WEB does not have) are left out.
    QVERIFY(verse(web.books[Rom], 16, 25));
    // Romans 16:25 above only has to exist; its text is empty, as the list at the end of this test
    // shows. Verse 26 must have no entry at all.
    QVERIFY(!verse(web.books[Rom], 16, 26));
    QVERIFY(!verse(web.books[ThirdJohn], 1, 15));
    QVERIFY(!verse(web.books[Rev], 12, 18));
    // Joel has four chapters in the Hebrew numbering and three in the KJV one.
    QCOMPARE(chapterCount(web.books[28]), 3); // Joel: KJV-like versification here
    // No introductions (verse 0). Verses whose entry holds only a footnote (the WEB puts
    // verses missing from its Greek text there) stay, with empty text; headings are never empty.
    QStringList emptyVerses;
    for (int b = 0; b < 66; ++b) {
        for (const SourceEntry &e : web.books[b].entries) {
            if (e.kind == SourceEntry::Verse)
                QVERIFY(e.chapter > 0 && e.verse > 0);
            // An entry without text must be a verse; an empty heading fails the comparison below.
            if (e.text.isEmpty()) {
                QCOMPARE(e.kind, SourceEntry::Verse);
                emptyVerses.append(QStringLiteral("%1 %2:%3").arg(b).arg(e.chapter).arg(e.verse));
            }
        }
    }
    // Listed in loop order as book index, chapter and verse: "41 17:36" is Luke 17:36, 43 is Acts
    // and 44 is Romans. A new empty verse or a lost one changes the list and fails the test.
    QCOMPARE(emptyVerses, (QStringList{QStringLiteral("41 17:36"), QStringLiteral("43 8:37"),
                                       QStringLiteral("43 15:34"), QStringLiteral("43 24:7"),
                                       QStringLiteral("44 16:25")}));
}

void TstSwordImporter::glossaryCut()
{
    REQUIRE_WEB();
    const SourceBook &rev = web.books[Rev];
    // Any entry left over after Revelation 22:21 would become the last one and fail here; the loop
    // below also catches glossary text inside an entry.
    QCOMPARE(rev.entries.last().chapter, 22);
    QCOMPARE(rev.entries.last().verse, 21);
    QCOMPARE(rev.entries.last().text,
             QStringLiteral("The grace of the Lord Jesus Christ be with all the saints. Amen."));
    for (const SourceEntry &e : rev.entries)
        QVERIFY2(!e.text.contains(QStringLiteral("Glossary")), qPrintable(e.text));
}

void TstSwordImporter::noMarkupNoGluedWords()
{
    REQUIRE_WEB();
    QCOMPARE(badText(web), QString());
    // Footnote places: no words glued where a note was dropped.
    const QStringList glued = {QStringLiteral("Godcreated"), QStringLiteral("bornSon"),
                               QStringLiteral("me,Satan"), QStringLiteral("”Then")};
    // Finds a lower-case letter directly followed by an upper-case one, as "nS" in "bornSon". It
    // cannot see "Godcreated", "me,Satan" or "”Then", which is why the list above names such
    // cases.
    const QRegularExpression camel(QStringLiteral("\\p{Ll}\\p{Lu}"));
    for (const SourceBook &book : web.books) {
        for (const SourceEntry &e : book.entries) {
            for (const QString &g : glued)
                QVERIFY2(!e.text.contains(g), qPrintable(e.text));
            QVERIFY2(!camel.match(e.text).hasMatch(), qPrintable(e.text));
        }
    }
}

// Imports a second time with its own options and leaves m_web alone; REQUIRE_WEB serves only for
// the skip here.
void TstSwordImporter::keepNotes()
{
    REQUIRE_WEB();
    ImportOptions options;
    options.keepNotes = true;
    const auto result = Importers::fromSword(moduleName, options);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    // A kept note stands in square brackets at the place where the default import leaves a single
    // space.
    QCOMPARE(verse(result->books[Gen], 1, 1)->text,
             QStringLiteral("In the beginning, God [The Hebrew word rendered “God” is “אֱלֹהִ֑ים” "
                            "(Elohim).] created the heavens and the earth."));
    // The note's label ("17:36 ") stays out; a verse that is only a note shows the note.
    QCOMPARE(
        verse(result->books[41], 17, 36)->text,
        QStringLiteral("[Some Greek manuscripts add: “Two will be in the field: the one taken, "
                       "and the other left.”]"));
    // Cross-references stay out even so.
    QVERIFY(!verse(result->books[Matt], 4, 10)->text.contains(QStringLiteral("Deuteronomy")));
    QCOMPARE(badText(result.value()), QString());
}

// The tests need no display, so a QCoreApplication is enough. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstSwordImporter)
#include "tst_swordimporter.moc"
