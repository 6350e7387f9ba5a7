/*
 * Checks the Windows-1252 codec in both directions: each data row is decoded and encoded, and a
 * further test sends all 256 byte values through both calls.
 */
#include "windows1252.h"

#include <QTest>

class TestWindows1252 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codec_data();
    void codec();
    void everyByteRoundTrips();
};

void TestWindows1252::codec_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Gott") << QStringLiteral("Gott");
    QTest::newRow("umlauts") << QByteArray("\xe4\xf6\xfc\xdf\xc4", 5) << QStringLiteral("äöüßÄ");
    QTest::newRow("euro-and-quotes") << QByteArray("\x80\x84\x93", 3) << QString::fromUtf8("€„“");
    // 0x81 has no character in the code page, so it decodes to U+0081, the same number, and can be
    // encoded back.
    QTest::newRow("undefined-0x81") << QByteArray("\x81", 1) << QString(QChar(0x81));
}

void TestWindows1252::codec()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Windows1252::decode(bytes), text);
    QCOMPARE(Windows1252::encode(text), bytes);
}

void TestWindows1252::everyByteRoundTrips()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    QCOMPARE(Windows1252::encode(Windows1252::decode(all)), all);
    // Characters the code page lacks become '?'.
    QCOMPARE(Windows1252::encode(QString::fromUtf8("Ω😀")), QByteArray("???"));
}

QTEST_APPLESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
