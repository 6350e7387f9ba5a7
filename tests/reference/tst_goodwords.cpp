// GoodWords: lines without stray quote marks, and "goodword.dat" made anew from a translation.
#include "goodwords.h"

#include "linefile.h"
#include "translationbuilder.h"

#include "atomicfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a translation file holding John 3,16 and, unless psalm23 is empty, Psalm 23,1, and
// returns its path. Leaving the psalm out gives the partial translation used below. If building or
// writing fails, the path is empty.
QString translation(const QString &folder, const QString &title, const QString &john316,
                    const QString &psalm23)
{
    SourceBible bible;
    bible.title = title;
    // Books are indexed from 0 in Bible order: 42 is John, the 43rd book, and 18 is the Psalms,
    // the 19th.
    bible.books[42].entries.append({SourceEntry::Verse, 3, 16, john316});
    if (!psalm23.isEmpty())
        bible.books[18].entries.append({SourceEntry::Verse, 23, 1, psalm23});
    const auto bytes = TranslationBuilder::build(bible, TranslationBuilder::Options());
    const QString path = QDir(folder).filePath(title + QStringLiteral(".btd"));
    // The order of the two conditions matters: bytes may be dereferenced only after the build is
    // known to have succeeded.
    return bytes && AtomicFile::write(path, *bytes) ? path : QString();
}

} // namespace

// The rebuild tests follow one path: write a translation, write an old "goodword.dat" through
// LineFile::encode, call GoodWords::rebuild with both paths, then read the file back. Each test
// has a temporary folder of its own, so no files are shared.
class TstGoodWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutStrayQuotes_data();
    void withoutStrayQuotes();
    void rebuildFromAnotherTranslation();
    void missingVerseIsLeftOut();
    void noVerseAtAllLeavesTheFile();
};

void TstGoodWords::withoutStrayQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // In these rows a quote mark stays when its partner is in the text and is taken out when the
    // partner was cut off; the rest of the text is unchanged.
    QTest::newRow("german-pair") << "Er sprach: „Ich bin es.“"
                                 << "Er sprach: „Ich bin es.“";
    QTest::newRow("german-opener-cut-off") << "Jesus sprach: „Ich bin das Licht der Welt."
                                           << "Jesus sprach: Ich bin das Licht der Welt.";
    // The sign “ closes a German quotation but opens an English one. Here no „ comes before it, in
    // the cut-off English row no ” comes after it, and both times it goes.
    QTest::newRow("german-closer-cut-off") << "der wird das Leben haben.“"
                                           << "der wird das Leben haben.";
    QTest::newRow("english-pair") << "He said, “Go.”"
                                  << "He said, “Go.”";
    QTest::newRow("english-opener-cut-off") << "He said, “Go and sin no more"
                                            << "He said, Go and sin no more";
    QTest::newRow("guillemets-pair") << "»Friede sei mit euch!«"
                                     << "»Friede sei mit euch!«";
    QTest::newRow("guillemets-cut-off") << "Er sprach: »Friede sei mit euch!"
                                        << "Er sprach: Friede sei mit euch!";
    // Straight marks look the same at both ends, so two of them make a pair and a single one is
    // stray.
    QTest::newRow("straight-pair") << "Er sprach: \"Du sollst.\""
                                   << "Er sprach: \"Du sollst.\"";
    QTest::newRow("straight-cut-off") << "\"Du sollst lieben"
                                      << "Du sollst lieben";
    // Apostrophes, straight or curly, stay although they have no partner.
    QTest::newRow("apostrophe-kept") << "er wird's wohl machen; the Lord’s day"
                                     << "er wird's wohl machen; the Lord’s day";
    // The complete inner pair stays while the outer „ goes, so an unclosed mark must not drag down
    // a pair of another style inside it.
    QTest::newRow("nested-pair-with-stray-outer") << "„Er sagte: »Geh!«"
                                                  << "Er sagte: »Geh!«";
}

void TstGoodWords::withoutStrayQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(GoodWords::withoutStrayQuotes(text), expected);
}

void TstGoodWords::rebuildFromAnotherTranslation()
{
    QTemporaryDir dir;
    // The stray „ in the psalm is there on purpose: it must be gone from the line that rebuild()
    // writes.
    const QString german = translation(dir.path(), QStringLiteral("Luther"),
                                       QStringLiteral("Also hat Gott die Welt geliebt."),
                                       QStringLiteral("Der HERR ist mein „Hirte."));
    const QString file = dir.filePath(QStringLiteral("goodword.dat"));
    // The old verse text is replaced, while the reference in brackets stays and names the verse to
    // fetch: (Joh 3,16) leads to book index 42, chapter 3, verse 16.
    QVERIFY(AtomicFile::write(file, LineFile::encode({
                                        QStringLiteral("For God so loved the world. (Joh 3,16)"),
                                        QStringLiteral("Yahweh is my shepherd. (Ps 23,1)"),
                                    })));
    const auto rebuilt = GoodWords::rebuild(file, german);
    // The result holds either a count or an error, so ok() is checked before the count is read.
    // The count here is the two lines rebuilt.
    QVERIFY2(rebuilt.ok(), qPrintable(rebuilt.error()));
    QCOMPARE(*rebuilt, 2);
    QCOMPARE(LineFile::read(file).value(),
             (QStringList{QStringLiteral("Also hat Gott die Welt geliebt. (Joh 3,16)"),
                          QStringLiteral("Der HERR ist mein Hirte. (Ps 23,1)")}));
    // The Part's format: Windows-1252, CR LF.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The raw bytes are checked because a list of lines read through LineFile does not show the
    // line ends.
    QVERIFY(raw.readAll().contains("geliebt. (Joh 3,16)\r\n"));
}

void TstGoodWords::missingVerseIsLeftOut()
{
    QTemporaryDir dir;
    const QString partial = translation(dir.path(), QStringLiteral("Teil"),
                                        QStringLiteral("Also hat Gott die Welt geliebt."), {});
    const QString file = dir.filePath(QStringLiteral("goodword.dat"));
    QVERIFY(AtomicFile::write(file, LineFile::encode({
                                        QStringLiteral("For God so loved the world. (Joh 3,16)"),
                                        QStringLiteral("Yahweh is my shepherd. (Ps 23,1)"),
                                    })));
    const auto rebuilt = GoodWords::rebuild(file, partial);
    // One missing verse is no failure: its line is dropped and the other line is still rebuilt.
    QVERIFY2(rebuilt.ok(), qPrintable(rebuilt.error()));
    QCOMPARE(LineFile::read(file).value(),
             QStringList{QStringLiteral("Also hat Gott die Welt geliebt. (Joh 3,16)")});
}

void TstGoodWords::noVerseAtAllLeavesTheFile()
{
    QTemporaryDir dir;
    const QString partial = translation(dir.path(), QStringLiteral("Teil"),
                                        QStringLiteral("Also hat Gott die Welt geliebt."), {});
    const QString file = dir.filePath(QStringLiteral("goodword.dat"));
    // The old bytes are kept so that the file can be compared exactly after the failed call.
    const QByteArray before =
        LineFile::encode({QStringLiteral("Yahweh is my shepherd. (Ps 23,1)")});
    QVERIFY(AtomicFile::write(file, before));
    const auto rebuilt = GoodWords::rebuild(file, partial);
    // The only line names a psalm which this translation lacks. With no verse left, rebuild() must
    // report an error and leave the old file alone, not replace it with an empty one.
    QVERIFY(!rebuilt.ok());
    QVERIFY2(rebuilt.error().startsWith(QStringLiteral("Keine Bibelstelle")),
             qPrintable(rebuilt.error()));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), before);
}

QTEST_MAIN(TstGoodWords)
#include "tst_goodwords.moc"
