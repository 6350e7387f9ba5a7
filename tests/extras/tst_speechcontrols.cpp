/*
 * Drives SpeechControls, which keeps the state of the Start and Pause buttons, together with a
 * SpeechOutput in manual mode. The tests fetch the samples themselves with pull() and so decide
 * how far the speech has come. The wordReached events carry the offset and length of each word in
 * the spoken text, which shows whether speech went on, started again or changed its text.
 */
#include "speechcontrols.h"
#include "speechoutput.h"

#include <QSignalSpy>
#include <QTest>

class TestSpeechControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void voicePicture_data();
    void voicePicture();
    void startPauseResume();
    void stopReturnsToIdle();
    void testSentenceReplacesText();
    void endOfSpeechFreesStart();
};

namespace {
const QString Verse = QStringLiteral("Denn also hat Gott die Welt geliebt, dass er seinen "
                                     "eingeborenen Sohn gab.");

// Pulls until pull() returns 0 and gives back the number of samples, so the speech has run to its
// end afterwards.
int drain(SpeechOutput &output)
{
    qint16 buffer[2048];
    int total = 0;
    while (int n = output.pull(buffer, 2048))
        total += n;
    return total;
}
} // namespace

void TestSpeechControls::initTestCase()
{
    SpeechEngine engine;
    // A skip in initTestCase() skips every test of the class.
    if (!engine.available())
        QSKIP(qPrintable(engine.error()));
}

void TestSpeechControls::voicePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("picture");
    // "Female" contains "male" only in lower case, so the case-sensitive search for "Male" does
    // not hit it.
    QTest::newRow("female") << "German Female" << int(SpeechControls::VoicePicture::Female);
    QTest::newRow("male") << "German Male" << int(SpeechControls::VoicePicture::Male);
    QTest::newRow("lower-case-is-neither")
        << "german male" << int(SpeechControls::VoicePicture::None);
    QTest::newRow("both-male-wins") << "Female and Male" << int(SpeechControls::VoicePicture::Male);
}

void TestSpeechControls::voicePicture()
{
    QFETCH(QString, name);
    QFETCH(int, picture);
    QCOMPARE(int(SpeechControls::pictureFor(name)), picture);
}

void TestSpeechControls::startPauseResume()
{
    SpeechOutput output(SpeechOutput::Output::Manual);
    SpeechControls controls(output, Verse);
    QSignalSpy words(&output, &SpeechOutput::wordReached);
    controls.start();
    QCOMPARE(controls.shownText(), Verse);
    QVERIFY(!controls.startEnabled());
    QVERIFY(controls.pauseEnabled());
    qint16 buffer[8000];
    QCOMPARE(output.pull(buffer, 8000), 8000);
    // Marks where the events after resuming begin; words may already have been reported in the
    // first 8000 samples.
    const qsizetype heardWords = words.count();

    controls.pause();
    QVERIFY(controls.startEnabled());
    QVERIFY(!controls.pauseEnabled());
    QCOMPARE(controls.startTip(), QStringLiteral("Weiter"));
    // While paused, pull() delivers nothing although the verse is not finished.
    QCOMPARE(output.pull(buffer, 100), 0);

    // Start after Pause resumes: the words go on instead of starting again.
    controls.start();
    QVERIFY(!controls.startEnabled());
    QVERIFY(output.isSpeaking());
    QVERIFY(drain(output) > 0);
    QVERIFY(words.count() > heardWords);
    // The first word after resuming lies further on in the verse; a restart would report offset 0
    // again.
    QVERIFY(words.at(int(heardWords))[0].toInt() > 0);
}

void TestSpeechControls::stopReturnsToIdle()
{
    SpeechOutput output(SpeechOutput::Output::Manual);
    SpeechControls controls(output, Verse);
    controls.start();
    controls.pause();
    controls.stop();
    QVERIFY(controls.startEnabled());
    // Idle leaves both buttons enabled, unlike speaking, with only Pause, and paused, with only
    // Start.
    QVERIFY(controls.pauseEnabled());
    QCOMPARE(controls.startTip(), QStringLiteral("Start"));
    QVERIFY(!output.isSpeaking());
    // The next Start speaks from the beginning.
    QSignalSpy words(&output, &SpeechOutput::wordReached);
    // The spy was made after stop(), so its first event belongs to this start.
    controls.start();
    drain(output);
    QCOMPARE(words.first()[0].toInt(), 0);
}

void TestSpeechControls::testSentenceReplacesText()
{
    SpeechOutput output(SpeechOutput::Output::Manual);
    SpeechControls controls(output, Verse);
    QSignalSpy words(&output, &SpeechOutput::wordReached);
    controls.start();
    controls.pause();
    controls.test();
    // The test sentence leaves the paused state: both buttons are enabled as when idle, although
    // there is still speech to pull.
    QVERIFY(controls.startEnabled());
    QVERIFY(controls.pauseEnabled());
    drain(output);
    QStringList spoken;
    // Offset and length refer to the test sentence now, not to the verse. The const view keeps the
    // loop from detaching the list.
    for (const QList<QVariant> &event : std::as_const(words))
        spoken.append(SpeechControls::TestSentence.mid(event[0].toInt(), event[1].toInt()));
    QCOMPARE(spoken.first(), QStringLiteral("Das"));
    QVERIFY(spoken.contains(QStringLiteral("Stimmlage")));
}

void TestSpeechControls::endOfSpeechFreesStart()
{
    SpeechOutput output(SpeechOutput::Output::Manual);
    SpeechControls controls(output, QStringLiteral("Amen."));
    // Passes the end of the audio on to the controls. No event loop runs before the last check, so
    // the signal has to arrive while drain() is pulling.
    connect(&output, &SpeechOutput::audioStopped, this, [&controls] { controls.audioStopped(); });
    controls.start();
    QVERIFY(!controls.startEnabled());
    drain(output);
    QVERIFY(controls.startEnabled());
}

QTEST_GUILESS_MAIN(TestSpeechControls)
#include "tst_speechcontrols.moc"
