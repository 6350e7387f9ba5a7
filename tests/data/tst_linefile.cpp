/*
 * Checks how LineFile turns bytes into lines and back, first in memory and then through a file on
 * disk. Decoding accepts CR LF, LF and CR as breaks, while encoding ends every line with CR LF,
 * the last one too. A missing file gives no value at all, which differs from the empty list that
 * empty bytes decode to.
 */
#include "linefile.h"

#include <QTemporaryDir>
#include <QTest>

// The line files: every line an entry, CR LF between, Windows-1252 bytes.
class TestLineFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void umlautsSurviveTheRoundTrip();
    void missingFileIsNothing();
};

void TestLineFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("no-final-break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // A final break closes the last line and opens no new one, so the second break after b adds
    // just one empty entry.
    QTest::newRow("empty-lines-are-entries")
        << QByteArray("a\r\n\r\nb\r\n\r\n") << QStringList{"a", "", "b", ""};
    QTest::newRow("lf-and-cr") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
    QTest::newRow("one-line") << QByteArray("nur eine") << QStringList{"nur eine"};
    QTest::newRow("empty-file") << QByteArray() << QStringList{};
    // The literal is split because the letter e would otherwise be read as part of the hex escape
    // before it.
    QTest::newRow("1252-bytes") << QByteArray("Gr\xFC\xDF"
                                              "e \x84hier\x93\r\n")
                                << QStringList{QStringLiteral("Grüße „hier“")};
}

void TestLineFile::decode()
{
    QFETCH(QByteArray, bytes);
    QTEST(LineFile::decode(bytes), "lines");
}

void TestLineFile::umlautsSurviveTheRoundTrip()
{
    const QStringList lines{QStringLiteral("Ärger über Öl"), QString(),
                            QStringLiteral("Maß – „gut“ ß")};
    const QByteArray bytes = LineFile::encode(lines);
    QCOMPARE(bytes, QByteArray("\xC4rger \xFC"
                               "ber \xD6l\r\n\r\nMa\xDF \x96 \x84gut\x93 \xDF\r\n"));
    QTemporaryDir dir;
    QFile file(dir.filePath("wse.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out the buffered bytes before LineFile opens the same path.
    file.close();
    QCOMPARE(LineFile::read(file.fileName()), std::optional<QStringList>(lines));
}

void TestLineFile::missingFileIsNothing()
{
    QTemporaryDir dir;
    QVERIFY(!LineFile::read(dir.filePath("tipofday.dat")));
    QVERIFY(!LineFile::read(QStringLiteral("  ")));
}

QTEST_GUILESS_MAIN(TestLineFile)
#include "tst_linefile.moc"
