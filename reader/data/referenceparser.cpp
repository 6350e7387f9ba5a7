/*
 * Turns typed references into book, chapter and verses, and writes them back. parse splits the
 * text with one pattern, bookOf looks up the name as a normalised key in a table of known
 * spellings, and the chapter is then checked against the book's chapter count. The table is built
 * on the first lookup and stays unchanged afterwards. citationName serves toString and parse's
 * messages, and its result is also one of the table's spellings.
 */
#include "referenceparser.h"

#include "bookcatalogue.h"

#include <QList>
#include <QRegularExpression>

#include <array>

namespace ReferenceParser {
namespace {

// Names readers use beside the catalogue's, by BookIndex: German long forms and the usual
// English names and abbreviations.
constexpr std::array<const char *, BookCatalogue::BookCount> ExtraNames = {{
    "Genesis|Gen|Gn|1Mo",
    "Exodus|Exod|Ex|2Mo",
    "Levitikus|Leviticus|Lev|3Mo",
    "Numeri|Numbers|Num|4Mo",
    "Deuteronomium|Deuteronomy|Deut|Dtn|Dt|5Mo",
    "Joshua|Josh",
    "Judges|Judg|Jdg",
    "Ruth",
    "1Sa|1 Sm",
    "2Sa|2 Sm",
    "1 Kings|1 Kgs|1 Ki|1Koe",
    "2 Kings|2 Kgs|2 Ki|2Koe",
    "1 Chronicles|1 Chron|1 Chr",
    "2 Chronicles|2 Chron|2 Chr",
    "Ezra",
    "Nehemiah",
    "Esther",
    "Job|Ijob",
    "Psalmen|Psalms|Pss|Psa",
    "Sprüche|Proverbs|Prov|Prv",
    "Kohelet|Koheleth|Ecclesiastes|Eccl|Koh|Qoh",
    "Hoheslied|Hohes Lied|Song of Songs|Song of Solomon|Song|Hld",
    "Isaiah|Isa",
    "Jeremiah",
    "Lamentations|Lam",
    "Ezechiel|Ezekiel|Ezek|Ez",
    "Dan",
    "Hos",
    "Joel",
    "Amos",
    "Obadiah|Obad|Ob",
    "Jonah|Jon",
    "Micah|Mic",
    "Nah",
    "Habakkuk|Hab",
    "Zefanja|Zephaniah|Zeph",
    "Haggai|Hagg",
    "Zechariah|Zech",
    "Malachi",
    "Matthäus|Matthew|Matt|Mat",
    "Mark|Mrk",
    "Luke|Luk",
    "John|Jn|Jhn",
    "Apostelgeschichte|Acts",
    "Römer|Romans|Rom",
    "1 Corinthians|1 Cor|1 Ko",
    "2 Corinthians|2 Cor|2 Ko",
    "Galatians",
    "Ephesians",
    "Philippians|Php",
    "Colossians|Col",
    "1 Thessalonians|1 Thes|1 Th",
    "2 Thessalonians|2 Thes|2 Th",
    "1 Timothy",
    "2 Timothy",
    "Titus",
    "Philemon|Phm",
    "Hebräer|Hebrews|Heb",
    "James|Jas",
    "1 Peter|1 Pet|1 Pt",
    "2 Peter|2 Pet|2 Pt",
    "1 John|1 Jn",
    "2 John|2 Jn",
    "3 John|3 Jn",
    "Jude",
    "Revelation|Rev|Apokalypse|Apk",
}};

// Short names the catalogue writes without umlauts, as references write them.
constexpr std::array<std::pair<const char *, const char *>, 6> CitationForms = {{
    {"Matthaeus", "Matthäus"},
    {"Roemer", "Römer"},
    {"Hebraeer", "Hebräer"},
    {"Sprueche", "Sprüche"},
    {"Koenige", "Könige"},
    {"Apostel", "Apostelgeschichte"},
}};

// Lower case letters and digits only; umlauts as "ae" or, with plainVowels, as "a".
QString keyOf(const QString &name, bool plainVowels)
{
    QString key;
    for (const QChar c : name.toLower()) {
        switch (c.unicode()) {
        case u'ä':
            key += plainVowels ? QStringLiteral("a") : QStringLiteral("ae");
            break;
        case u'ö':
            key += plainVowels ? QStringLiteral("o") : QStringLiteral("oe");
            break;
        case u'ü':
            key += plainVowels ? QStringLiteral("u") : QStringLiteral("ue");
            break;
        case u'ß':
            key += QStringLiteral("ss");
            break;
        default:
            // Dots, blanks and other signs fall away here, so "1. Kor" and "1Kor" both become
            // "1kor".
            if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
                key += c;
        }
    }
    return key;
}

struct NameKeys
{
    std::array<QStringList, BookCatalogue::BookCount> keys;

    NameKeys()
    {
        for (int book = 0; book < BookCatalogue::BookCount; ++book) {
            // This runs while the table is being initialised, so citationName must not call
            // nameKeys() or bookOf(): entering the same static's initialisation again is undefined
            // behaviour.
            QStringList names = {BookCatalogue::shortName(book), BookCatalogue::abbreviation(book),
                                 citationName(book)};
            names += QString::fromUtf8(ExtraNames[book]).split(u'|');
            for (const QString &name : names) {
                // Both umlaut forms are stored because bookOf builds only the "ae" form of the
                // typed text: "Römer" gives "roemer" and "romer", so a typed "Romer" is found too.
                // Names without umlauts give the same key twice, and the second is skipped.
                for (const bool plain : {false, true}) {
                    const QString key = keyOf(name, plain);
                    if (!key.isEmpty() && !keys[book].contains(key))
                        keys[book].append(key);
                }
            }
        }
    }
};

const NameKeys &nameKeys()
{
    static const NameKeys table;
    return table;
}

// "I Kor", "II. Sam": the book's number in Roman numerals.
QString withArabicNumber(const QString &name)
{
    static const QRegularExpression roman(QStringLiteral("^(i{1,3})[\\s.]+(\\S.*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = roman.match(name);
    // The numeral's length is the number: "II. Sam" becomes "2Sam". The dot or blank required
    // after it keeps "Isaiah" and "Ijob" whole.
    return m.hasMatch() ? QString::number(m.capturedLength(1)) + m.captured(2) : name;
}

} // namespace

int bookOf(const QString &name)
{
    const QString key = keyOf(withArabicNumber(name.trimmed()), false);
    // A key ending in a digit is refused: "1" would otherwise count as the start of "1mo" and give
    // Genesis.
    if (key.isEmpty() || !key.back().isLetter())
        return -1;
    const NameKeys &table = nameKeys();
    // Full spellings are tried for every book before beginnings are. "Ez" is a spelling of
    // Ezechiel but also begins "ezra", an earlier book that a single pass would return.
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        if (table.keys[book].contains(key))
            return book;
    }
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        for (const QString &known : table.keys[book]) {
            if (known.startsWith(key))
                return book;
        }
    }
    return -1;
}

Result<BibleReference> parse(const QString &text)
{
    using R = Result<BibleReference>;
    const QString typed = text.simplified();
    if (typed.isEmpty())
        return R::failure(QStringLiteral("Bitte eine Stelle eingeben, z. B. Joh 3,16"));
    // Name, chapter, then a verse after "," (German), ":" (English) or "."; a range after "-".
    static const QRegularExpression form(
        QStringLiteral("^((?:[1-3]\\.?\\s*)?[^\\d\\s][^\\d]*?)\\s*(\\d{1,4})?"
                       "(?:\\s*[,:.]\\s*(\\d{1,4})(?:\\s*[-–]\\s*(\\d{1,4}))?)?\\s*$"));
    // The name group takes as little as it can, so "1. Kor 13,4-7" yields "1. Kor", 13, 4 and 7.
    // Numbers have at most four digits, which keeps toInt within range; a fifth makes the match
    // fail.
    const QRegularExpressionMatch m = form.match(typed);
    if (!m.hasMatch())
        return R::failure(QStringLiteral("Keine Stelle erkannt – Beispiel: Joh 3,16"));

    BibleReference reference;
    reference.book = bookOf(m.captured(1));
    if (reference.book < 0) {
        return R::failure(
            QStringLiteral("Kein Buch „%1“ – Beispiel: Joh 3,16").arg(m.captured(1).trimmed()));
    }
    const QString name = citationName(reference.book);
    const int chapters = BookCatalogue::chapterCount(reference.book);
    // A name alone means chapter 1. The verse fields need no such test: toInt gives 0 for an empty
    // capture, which means not given.
    reference.chapter = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    reference.verse = m.captured(3).toInt();
    reference.lastVerse = m.captured(4).toInt();
    // A book of one chapter is cited by its verses: "Jud 5" is verse 5.
    if (chapters == 1 && reference.chapter > 1 && m.captured(3).isEmpty()) {
        // This must precede the chapter check, which would refuse 5. "Jud 1" remains the chapter,
        // while "Jud 5,3" is not shifted and is refused below.
        reference.verse = reference.chapter;
        reference.chapter = 1;
    }
    if (reference.chapter < 1 || reference.chapter > chapters) {
        return R::failure(chapters == 1
                              ? QStringLiteral("%1 hat nur ein Kapitel").arg(name)
                              : QStringLiteral("%1 hat %2 Kapitel").arg(name).arg(chapters));
    }
    // The capture is tested because 0 also stands for a missing verse: "Joh 3" passes, "Joh 3,0"
    // does not. No upper limit is checked.
    if (!m.captured(3).isEmpty() && reference.verse < 1)
        return R::failure(QStringLiteral("Vers 0 gibt es nicht"));
    if (!m.captured(4).isEmpty() && reference.lastVerse < reference.verse) {
        return R::failure(QStringLiteral("Der Bereich %1-%2 läuft rückwärts")
                              .arg(reference.verse)
                              .arg(reference.lastVerse));
    }
    // "Joh 3,16-16" thus equals "Joh 3,16"; when neither verse is given, both are 0 already.
    if (reference.lastVerse == reference.verse)
        reference.lastVerse = 0;
    return reference;
}

QString citationName(int book)
{
    QString name = BookCatalogue::shortName(book);
    // Parts of the name are replaced, so "1.Koenige" is reached too. The catalogue must keep the
    // plain forms: "Apostelgeschichte" contains "Apostel" and would grow a second ending.
    for (const auto &[plain, cited] : CitationForms)
        name.replace(QLatin1String(plain), QString::fromUtf8(cited));
    // "1.Korinther" -> "1. Korinther"
    if (name.size() > 2 && name[0].isDigit() && name[1] == u'.')
        name.insert(2, u' ');
    return name;
}

QString toString(const BibleReference &reference)
{
    QString text = citationName(reference.book) + u' ' + QString::number(reference.chapter);
    if (reference.verse > 0)
        text += u',' + QString::number(reference.verse);
    if (reference.lastVerse > reference.verse)
        text += u'-' + QString::number(reference.lastVerse);
    return text;
}

} // namespace ReferenceParser
