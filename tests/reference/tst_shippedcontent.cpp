/*
 * Checks data files against the code that reads them: the register, the good words, two line files
 * and two skins. The folders come from the macros LESEPULT_PROGRAM_DIR and LESEPULT_SOURCE_DIR,
 * the built translations from two environment variables; initTestCase skips the whole class when
 * either translation is absent. The two verse checks run once for each translation and gather what
 * fails, so that one run lists every bad entry. m_sink is shared by the test functions and is not
 * cleared between them.
 */
#include "bibleregister.h"
#include "versereference.h"
#include "versetexts.h"

#include "bookcatalogue.h"
#include "linefile.h"
#include "recordingsink.h"
#include "skinfile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The files the program ships: every register record and every good word leads to a verse
// that both the WEB and Luther 1912 have, read through the program's own reader.
class TestShippedContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void registerIsReadWhole();
    void registerRecordsResolve_data();
    void registerRecordsResolve();
    void goodWordsResolve_data();
    void goodWordsResolve();
    void lineFilesAreWholeEntries_data();
    void lineFilesAreWholeEntries();
    void skinsShowTheirPicture_data();
    void skinsShowTheirPicture();

private:
    static QString programFile(const char *name);
    // A member, because MessageSink::install gets its address and the sink has to outlive
    // initTestCase.
    RecordingSink m_sink;
};

QString TestShippedContent::programFile(const char *name)
{
    return QStringLiteral(LESEPULT_PROGRAM_DIR "/") + QLatin1String(name);
}

void TestShippedContent::initTestCase()
{
    MessageSink::install(&m_sink);
    for (const char *variable : {"LESEPULT_WEB_BTD", "LESEPULT_LUTHER_BTD"}) {
        // An unset variable gives an empty path, which does not exist either. QSKIP in
        // initTestCase also skips the functions that read no translation.
        if (!QFile::exists(qEnvironmentVariable(variable)))
            QSKIP(qPrintable(QStringLiteral("%1 is not built").arg(QLatin1String(variable))));
    }
}

void TestShippedContent::registerIsReadWhole()
{
    BibleRegister reg;
    reg.load(QStringLiteral(LESEPULT_PROGRAM_DIR));
    QCOMPARE(reg.failedLine(), 0);
    QVERIFY2(reg.count() >= 500, qPrintable(QString::number(reg.count())));
    QCOMPARE(reg.lines().size(), reg.count());
}

void TestShippedContent::registerRecordsResolve_data()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("web") << qEnvironmentVariable("LESEPULT_WEB_BTD");
    QTest::newRow("luther-1912") << qEnvironmentVariable("LESEPULT_LUTHER_BTD");
}

void TestShippedContent::registerRecordsResolve()
{
    QFETCH(QString, translation);
    BibleRegister reg;
    reg.load(QStringLiteral(LESEPULT_PROGRAM_DIR));
    VerseTexts texts(translation);
    QStringList missing;
    for (const RegisterRecord &r : reg.records()) {
        const int book = BibleRegister::bookIndex(r);
        const auto text = texts.text(book, r.chapter, r.verse);
        if (book < 0 || !text || text->isEmpty())
            missing.append(BibleRegister::lineText(r));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    // m_sink has been installed since initTestCase, so a message from an earlier function or row
    // fails this check too.
    QVERIFY(m_sink.messages.isEmpty());
}

void TestShippedContent::goodWordsResolve_data()
{
    registerRecordsResolve_data();
}

void TestShippedContent::goodWordsResolve()
{
    QFETCH(QString, translation);
    QFile source(QStringLiteral(LESEPULT_SOURCE_DIR "/reader/extras/content/goodwords.txt"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Opened without QIODevice::Text, so a carriage return would stay in the reference. Blank
    // lines, such as the one after a final line feed, are dropped.
    const QStringList refs =
        QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(refs.size() >= 365, qPrintable(QString::number(refs.size())));
    VerseTexts texts(translation);
    QStringList missing;
    for (const QString &ref : refs) {
        const auto verse = VerseReference::parse(ref);
        // A line that is no reference at all gives no text either and is reported together with
        // the absent verses.
        const auto text =
            verse ? texts.text(verse->book, verse->chapter, verse->verse) : std::nullopt;
        if (!text || text->isEmpty())
            missing.append(ref);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestShippedContent::lineFilesAreWholeEntries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("least");
    QTest::newRow("wse.dat") << programFile("wse.dat") << 300;
    QTest::newRow("tipofday.dat") << programFile("tipofday.dat") << 40;
}

void TestShippedContent::lineFilesAreWholeEntries()
{
    QFETCH(QString, file);
    QFETCH(int, least);
    const auto lines = LineFile::read(file);
    QVERIFY(lines);
    QVERIFY2(lines->size() >= least, qPrintable(QString::number(lines->size())));
    for (const QString &line : *lines) {
        QVERIFY2(!line.trimmed().isEmpty(), "an empty entry");
        // Decoding puts U+FFFD in place of bytes it cannot read, so finding it points to a wrong
        // encoding.
        QVERIFY2(!line.contains(QChar::ReplacementCharacter), qPrintable(line));
    }
    // Wrongly decoded umlauts need not produce U+FFFD; one real ü somewhere in the file shows that
    // they came through.
    QVERIFY(lines->join(QString()).contains(QStringLiteral("ü")));
}

void TestShippedContent::skinsShowTheirPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("blaues-leder") << programFile("blaues-leder.bsf") << "Blaues Leder";
    QTest::newRow("leinen-hell") << programFile("leinen-hell.bsf") << "Leinen hell";
}

// Each skin the program ships reads back as a picture of a book.
void TestShippedContent::skinsShowTheirPicture()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QCOMPARE(SkinFile::readName(file, SkinFile::BookViewKind), name);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("skin.pic"));
    QVERIFY(SkinFile::extract(file, picture, SkinFile::BookViewKind));
    // No format is passed: QImage has to recognise the picture itself and stays null if it cannot.
    const QImage image(picture);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 200 && image.height() >= 200);
}

QTEST_GUILESS_MAIN(TestShippedContent)
#include "tst_shippedcontent.moc"
