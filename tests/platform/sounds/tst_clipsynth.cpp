/*
 * Checks the WAV data that ClipSynth::wav builds for the clip numbers 629 to 633. For each row,
 * clips() reads the header at fixed offsets, derives the duration from the data size and scans the
 * samples for their peak. The numbers 634 and 0 must give an empty array.
 */
#include "clipsynth.h"

#include <QTest>
#include <QtEndian>

class TestClipSynth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clips_data();
    void clips();
    void unknownClipIsEmpty();
};

void TestClipSynth::clips_data()
{
    QTest::addColumn<int>("clip");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("search-finished") << 629 << 200 << 400;
    QTest::newRow("click") << 630 << 10 << 60;
    QTest::newRow("list-filled") << 631 << 80 << 200;
    QTest::newRow("page-turned") << 632 << 120 << 300;
    QTest::newRow("alarm") << 633 << 1000 << 2000;
}

void TestClipSynth::clips()
{
    QFETCH(int, clip);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    const QByteArray wav = ClipSynth::wav(clip);
    // A plain PCM header takes 44 bytes; a longer array has sample data and makes the reads at
    // fixed offsets below stay in bounds.
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    const char *p = wav.constData();
    // The RIFF size field leaves out the tag and itself, 8 bytes together.
    QCOMPARE(qFromLittleEndian<quint32>(p + 4), quint32(wav.size() - 8));
    QCOMPARE(qFromLittleEndian<quint16>(p + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(p + 22), quint16(1)); // mono
    QCOMPARE(qFromLittleEndian<quint32>(p + 24), quint32(ClipSynth::SampleRate));
    QCOMPARE(qFromLittleEndian<quint16>(p + 34), quint16(16));
    const quint32 data = qFromLittleEndian<quint32>(p + 40);
    QCOMPARE(int(data), wav.size() - 44);
    // Two bytes make one mono sample: at a rate of 22050, 8820 bytes would be 4410 samples, or 200
    // ms.
    const int ms = int(data / 2 * 1000 / ClipSynth::SampleRate);
    QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QString::number(ms)));
    // Audible but never clipped at full scale, and the same every time.
    int peak = 0;
    for (quint32 i = 0; i < data / 2; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(p + 44 + 2 * i))));
    QVERIFY(peak > 3000 && peak < 32767);
    QCOMPARE(ClipSynth::wav(clip), wav);
}

void TestClipSynth::unknownClipIsEmpty()
{
    QVERIFY(ClipSynth::wav(634).isEmpty());
    QVERIFY(ClipSynth::wav(0).isEmpty());
}

QTEST_APPLESS_MAIN(TestClipSynth)
#include "tst_clipsynth.moc"
