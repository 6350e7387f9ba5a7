// The first start's offer of a German Bible: asked when no translation is German, once.
#include "programsession.h"

#include "recordingsink.h"
#include "translationbuilder.h"
#include "translationlanguage.h"
#include "translationtable.h"

#include "atomicfile.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Genesis 1:1, Psalm 23:1, John 3:16 and Romans 8:28 in one language.
QString fixture(const QString &folder, const QString &title, int number, const QStringList &verses)
{
    SourceBible bible;
    bible.title = title;
    // Three parallel arrays, read by one index; books count from 0. For i = 2 they give book 42,
    // chapter 3, verse 16, which is John 3:16.
    const int books[] = {0, 18, 42, 44};
    const int chapters[] = {1, 23, 3, 8};
    const int numbers[] = {1, 1, 16, 28};
    // The value() call yields an empty string past the end, so a verse list shorter than four
    // still builds a file.
    for (int i = 0; i < 4; ++i)
        bible.books[books[i]].entries.append(
            {SourceEntry::Verse, chapters[i], numbers[i], verses.value(i)});
    TranslationBuilder::Options options;
    options.translationNumber = number;
    // The build result is tested before it is dereferenced. If building or writing fails the path
    // comes back empty, which isGerman() checks before it uses the file.
    const auto bytes = TranslationBuilder::build(bible, options);
    const QString path = QDir(folder).filePath(title + QStringLiteral(".btd"));
    return bytes && AtomicFile::write(path, *bytes) ? path : QString();
}

// The order must match the arrays in fixture(): Genesis, Psalm, John, Romans. The other two lists
// follow the same order.
const QStringList german = {
    QStringLiteral("Am Anfang schuf Gott Himmel und Erde."),
    QStringLiteral("Der HERR ist mein Hirte; mir wird nichts mangeln."),
    QStringLiteral("Also hat Gott die Welt geliebt, daß er seinen eingeborenen Sohn gab."),
    QStringLiteral("Wir wissen aber, daß denen, die Gott lieben, alle Dinge zum Besten dienen."),
};
const QStringList english = {
    QStringLiteral("In the beginning, God created the heavens and the earth."),
    QStringLiteral("Yahweh is my shepherd: I shall lack nothing."),
    QStringLiteral("For God so loved the world, that he gave his one and only Son."),
    QStringLiteral("We know that all things work together for good for those who love God."),
};
const QStringList spanish = {
    QStringLiteral("En el principio crió Dios los cielos y la tierra."),
    QStringLiteral("Jehová es mi pastor; nada me faltará."),
    QStringLiteral("Porque de tal manera amó Dios al mundo, que ha dado á su Hijo unigénito."),
    QStringLiteral("Y sabemos que á los que á Dios aman, todas las cosas les ayudan á bien."),
};

} // namespace

class TstGermanBibleOffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isGerman_data();
    void isGerman();
    void offer_data();
    void offer();
};

void TstGermanBibleOffer::isGerman_data()
{
    QTest::addColumn<QStringList>("verses");
    QTest::addColumn<bool>("expected");
    QTest::newRow("luther-like") << german << true;
    QTest::newRow("english") << english << false;
    QTest::newRow("spanish") << spanish << false;
    // A single full stop and three empty verses hold no word to judge by, and such a file must not
    // count as German.
    QTest::newRow("no-text") << QStringList{QStringLiteral("."), QString(), QString(), QString()}
                             << false;
}

void TstGermanBibleOffer::isGerman()
{
    QFETCH(QStringList, verses);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    const QString path = fixture(dir.path(), QStringLiteral("Probe"), 0, verses);
    QVERIFY(!path.isEmpty());
    QCOMPARE(TranslationLanguage::isGerman(path), expected);
}

void TstGermanBibleOffer::offer_data()
{
    QTest::addColumn<bool>("withGerman");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("asked"); // over two starts
    QTest::newRow("only-english-no") << false << false << 1;
    QTest::newRow("only-english-yes") << false << true << 1;
    // With a German Bible in the table nothing is asked, so this row's answer is not used.
    QTest::newRow("german-present") << true << false << 0;
}

void TstGermanBibleOffer::offer()
{
    QFETCH(bool, withGerman);
    QFETCH(bool, answer);
    QFETCH(int, asked);
    QTemporaryDir dir;
    // The title becomes the file name and the number the translation's own number, so the two
    // files must differ in both.
    QStringList files{fixture(dir.path(), QStringLiteral("WEB"), 0, english)};
    if (withGerman)
        files.append(fixture(dir.path(), QStringLiteral("Luther"), 1, german));
    TranslationTable table;
    table.assign(files);
    // No update program lies in the folder: Yes starts nothing here.
    const QString store = dir.filePath(QStringLiteral("store.conf"));
    RecordingSink sink;
    // Both passes share the store file but build a new session, so what the first start remembers
    // can reach the second through the file alone. The answer is filled in again for each pass; a
    // second question would therefore be answered too and show up in the count.
    for (int start = 0; start < 2; ++start) {
        sink.answers = {answer};
        ProgramSession session(dir.path(), store);
        session.offerGermanBible(table);
    }
    // The sink outlives both sessions, so this is the sum over two starts: 1 + 0 for the English
    // rows, 0 + 0 with a German Bible. The key looked for next must be there in the row without a
    // question as well.
    QCOMPARE(sink.messages.size(), asked);
    // Every start after the first leaves the books unread.
    QVERIFY(QSettings(store, QSettings::IniFormat)
                .allKeys()
                .join(u' ')
                .contains(QStringLiteral("GermanBibleOffered")));
    // Guards the index: in the row with a German Bible the message list is empty.
    if (asked > 0) {
        QCOMPARE(sink.messages[0].text,
                 QStringLiteral("Es ist noch keine deutsche Bibel installiert. Jetzt eine "
                                "hinzufügen?"));
        QCOMPARE(sink.messages[0].icon, MessageSink::Icon::Question);
    }
}

// The class with Q_OBJECT stands in a .cpp file, so moc's output has to be included below it.
QTEST_MAIN(TstGermanBibleOffer)
#include "tst_germanbibleoffer.moc"
