/*
 * Checks that ErrorText turns a failed read or write into German words. Each test first provokes a
 * real failure, in an XML reader, in an atomic write to a small mounted disk or in opening a file,
 * and then compares the message with the expected words. The XML and write tests also search the
 * message for the English words listed below. The write tests need the right to mount a disk and
 * are skipped without it.
 */
#include "errortext.h"

#include "atomicfile.h"
#include "tinydisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/mount.h>

// The errors of files and XML documents as the user reads them: German words, never Qt's or
// the system's English text.
class TestErrorText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void xml_data();
    void xml();
    void writes_data();
    void writes();
    void reads_data();
    void reads();
};

namespace {

// Words of the English texts that must not reach a message.
const QRegularExpression English(
    QStringLiteral("\\b(Encountered|content|document|Existing|writable|space|device|Permission|"
                   "denied|such|directory|Opening|mismatch|Premature|Unexpected|Expected|"
                   "Invalid|Entity|Read-only|file system)\\b"));

} // namespace

void TestErrorText::xml_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("words");

    // The bytes FF and FE occur in no valid UTF-8 text, so the content contradicts the declared
    // encoding.
    QTest::newRow("bad-encoding") << QByteArray("<?xml version='1.0' encoding='UTF-8'?>"
                                                "<a>\xff\xfe</a>")
                                  << "ungültige Zeichenkodierung";
    QTest::newRow("tag-mismatch") << QByteArray("<a><b></a>")
                                  << "Start- und Endtag passen nicht zusammen";
    QTest::newRow("cut-off") << QByteArray("<a><b>Text")
                             << "das Dokument bricht vor seinem Ende ab";
    QTest::newRow("unknown-entity")
        << QByteArray("<a>&unbekannt;</a>") << "ungültige oder unbekannte Entität";
    QTest::newRow("extra-content")
        << QByteArray("<a/><b/>") << "weiterer Inhalt nach dem Ende des Dokuments";
    // U+0001 is valid UTF-8, but XML 1.0 does not allow it as a character.
    QTest::newRow("control-character") << QByteArray("<a>\x01</a>") << "unerwartetes Zeichen";
}

void TestErrorText::xml()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, words);
    QXmlStreamReader reader(document);
    // atEnd() turns true on an error as well, so the loop also ends for a broken document.
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY(reader.hasError());
    const QString text = ErrorText::ofXml(reader);
    QCOMPARE(text, words);
    QVERIFY2(!text.contains(English), qPrintable(text));
}

// Writes as every save of the program makes them, on a full disk and in a read-only one.
void TestErrorText::writes_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("words");
    QTest::newRow("full-disk") << false << "Der Datenträger ist voll.";
    QTest::newRow("read-only-disk") << true << "schreibgeschützt";
}

void TestErrorText::writes()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, words);
    TinyDisk disk;
    if (!disk.isValid())
        QSKIP("no right to mount a tmpfs here");
    const QString path = disk.filePath(QStringLiteral("liste.blz"));
    // Shows that the disk takes files at first, so the later failure comes from what is done to it
    // next.
    QVERIFY(AtomicFile::write(path, QByteArray(1000, 'a')));
    if (readOnly) {
        // A remount ignores the source and the file system type, hence the null pointers.
        QVERIFY(::mount(nullptr, QFile::encodeName(disk.path()).constData(), nullptr,
                        MS_REMOUNT | MS_RDONLY, nullptr) == 0);
    } else {
        QVERIFY(disk.fill());
    }
    QString error;
    QVERIFY(!AtomicFile::write(path, QByteArray(20000, 'b'), &error));
    // Made writable again before the text is checked, since a failing QVERIFY2 leaves the function
    // at once.
    if (readOnly)
        ::mount(nullptr, QFile::encodeName(disk.path()).constData(), nullptr, MS_REMOUNT, nullptr);
    QVERIFY2(error.contains(words), qPrintable(error));
    QVERIFY2(!error.contains(English), qPrintable(error));
}

void TestErrorText::reads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("words");
    // The folder is missing, not just the file: ReadWrite would create an absent file in an
    // existing folder, and the open would succeed.
    QTest::newRow("missing") << "fehlt/datei.txt"
                             << "Datei oder Ordner nicht vorhanden";
    QTest::newRow("folder") << "ordner"
                            << "ist ein Ordner";
}

void TestErrorText::reads()
{
    QFETCH(QString, name);
    QFETCH(QString, words);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
    QFile file(dir.filePath(name));
    QVERIFY(!file.open(QIODevice::ReadWrite));
    // The words come from the file object, which keeps the error of the failed open.
    QCOMPARE(ErrorText::ofFile(file), words);
}

QTEST_GUILESS_MAIN(TestErrorText)
#include "tst_errortext.moc"
