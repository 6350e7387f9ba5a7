/*
 * Checks that speech samples and word events stay in step while text is spoken, paused, stopped or
 * empty. Tests that pull samples themselves use Output::Manual, so speak() hands over the text and
 * the test's own pull() calls move the speech on. QSignalSpy objects record the signals sent on
 * the way. The test for machines without audio output uses Output::Speakers and waits in the event
 * loop instead. If the speech engine is not available, initTestCase skips the whole run.
 */
#include "speechoutput.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// Everything the output hands out, taken in blocks as a sound server would.
QVector<qint16> pullAll(SpeechOutput &output, int block = 1024)
{
    QVector<qint16> all;
    QVector<qint16> buffer(block);
    // pull() returns the number of samples it wrote, and 0 ends the loop. A paused output also
    // gives 0, so call this only on one that is not paused.
    while (int n = output.pull(buffer.data(), block))
        all += buffer.mid(0, n);
    return all;
}

// Root mean square as a measure of loudness: the samples 3 and -4 give sqrt((9 + 16) / 2), about
// 3.5. An empty list gives 0, which avoids dividing by zero and fails the silence check.
double rms(const QVector<qint16> &samples)
{
    double sum = 0;
    for (qint16 s : samples)
        sum += double(s) * s;
    return samples.isEmpty() ? 0 : std::sqrt(sum / double(samples.size()));
}

QStringList wordsOf(const QString &text)
{
    // Without the Unicode option \w matches ASCII alone, and "größer" would fall apart into "gr"
    // and "er".
    static const QRegularExpression word(QStringLiteral(R"(\w+)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured());
    return words;
}

} // namespace

class TestSpeechOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void voices();
    void spokenText_data();
    void spokenText();
    void pauseResumesWhereItStopped();
    void stopDiscardsEverything();
    void emptyTextSaysNothing();
    void withoutAudioOutputWordsStillCome();
};

void TestSpeechOutput::initTestCase()
{
    SpeechEngine engine;
    if (!engine.available())
        QSKIP(qPrintable(engine.error()));
}

void TestSpeechOutput::voices()
{
    SpeechEngine engine;
    QStringList german;
    for (const SpeechVoice &voice : engine.voices()) {
        if (voice.language == QLatin1String("de"))
            german.append(voice.name);
        // The name tells the gender: "Female" and "Male" as the window reads them.
        QCOMPARE(voice.name.endsWith(QLatin1String(" Female")),
                 voice.gender == SpeechVoice::Gender::Female);
        QCOMPARE(voice.name.endsWith(QLatin1String(" Male")),
                 voice.gender == SpeechVoice::Gender::Male);
    }
    QCOMPARE(german.size(), 2);
    QVERIFY(engine.selectVoice(1));
    // Indexes end at size - 1. The refused selection must leave voice 1 current.
    QVERIFY(!engine.selectVoice(int(engine.voices().size())));
    QCOMPARE(engine.currentVoice(), 1);
    QCOMPARE(engine.speedMinimum(), 80);
    QCOMPARE(engine.speedMaximum(), 450);
    // A speed above the range is cut to the maximum: 1000 becomes 450.
    engine.setSpeed(1000);
    QCOMPARE(engine.speed(), 450);
}

void TestSpeechOutput::spokenText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("voice");
    QTest::addColumn<bool>("everyWord"); // English runs "in the" together as one event

    // The voice numbers rely on the engine's order: 0 and 1 read the German rows, 2 the English
    // one.
    QTest::newRow("one-sentence") << "Im Anfang schuf Gott Himmel und Erde." << 0 << true;
    QTest::newRow("umlauts-and-eszett")
        << "Über Ärger größer Öl und Mühe; süße Äpfel." << 1 << true;
    QTest::newRow("several-sentences")
        << "Jesus weinte. Da sprachen die Juden: Siehe, wie hat er ihn so lieb gehabt!" << 1
        << true;
    QTest::newRow("english-voice")
        << "In the beginning God created the heaven and the earth." << 2 << false;
}

void TestSpeechOutput::spokenText()
{
    QFETCH(QString, text);
    QFETCH(int, voice);
    QFETCH(bool, everyWord);

    SpeechOutput output(SpeechOutput::Output::Manual);
    QVERIFY(output.engine().selectVoice(voice));
    // The spies are connected before speak(), so that a signal sent early is counted too.
    QSignalSpy words(&output, &SpeechOutput::wordReached);
    QSignalSpy started(&output, &SpeechOutput::audioStarted);
    QSignalSpy stopped(&output, &SpeechOutput::audioStopped);
    output.speak(text);
    const QVector<qint16> samples = pullAll(output);

    QCOMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 1);
    QVERIFY2(rms(samples) > 500, "speech came out silent");
    // At 175 words a minute a word lasts about a third of a second; pauses at sentence ends.
    const double seconds = double(samples.size()) / output.engine().sampleRate();
    const int wordCount = int(wordsOf(text).size());
    // The seven words of the first row must last more than 1.05 and less than 5.6 seconds.
    QVERIFY2(seconds > 0.15 * wordCount && seconds < 0.8 * wordCount,
             qPrintable(QStringLiteral("%1 s for %2 words").arg(seconds).arg(wordCount)));

    // Each word event selects exactly the word being spoken, umlauts counted as one character.
    QStringList spoken;
    // Starting at -1 lets a first word at position 0 pass the strict comparison below, which
    // refuses a word reported twice or out of order.
    int last = -1;
    for (const QList<QVariant> &event : std::as_const(words)) {
        const int position = event[0].toInt();
        const QString word = text.mid(position, event[1].toInt());
        // The span must be one whole word and nothing else: "Gott " with its blank would give the
        // list "Gott", which differs.
        QCOMPARE(wordsOf(word), QStringList{word});
        QVERIFY(position > last);
        // A letter just before the span would mean that the event starts inside a word. Position 0
        // is tested first because it has no character before it.
        QVERIFY(position == 0 || !text[position - 1].isLetter());
        last = position;
        spoken.append(word);
    }
    // The English sentence has 10 words, so at least 10 * 8 / 10 = 8 events must come even when
    // short words run together.
    if (everyWord)
        QCOMPARE(spoken.join(u'|'), wordsOf(text).join(u'|'));
    else
        QVERIFY(spoken.size() >= wordCount * 8 / 10);
}

void TestSpeechOutput::pauseResumesWhereItStopped()
{
    const QString text = QStringLiteral("Und Gott sprach: Es werde Licht! Und es ward Licht.");
    // An uninterrupted run gives the length to compare with, and half of it is the point at which
    // the second run pauses.
    SpeechOutput whole(SpeechOutput::Output::Manual);
    whole.speak(text);
    const QVector<qint16> uninterrupted = pullAll(whole);

    SpeechOutput output(SpeechOutput::Output::Manual);
    QSignalSpy words(&output, &SpeechOutput::wordReached);
    output.speak(text);
    QVector<qint16> heard(int(uninterrupted.size() / 2));
    QCOMPARE(output.pull(heard.data(), int(heard.size())), int(heard.size()));
    const qsizetype wordsBeforePause = words.count();
    // There must be words on both sides of the pause, because wordsBeforePause serves below as the
    // index of the first event after it.
    QVERIFY(wordsBeforePause > 0);
    QVERIFY(wordsBeforePause < wordsOf(text).size());

    output.pause();
    qint16 probe[256];
    QCOMPARE(output.pull(probe, 256), 0);
    QVERIFY(output.isPaused());
    output.resume();
    heard += pullAll(output);

    // As long as without the pause (the engine varies by a few samples per sentence):
    // nothing repeated, nothing lost.
    QVERIFY2(std::abs(heard.size() - uninterrupted.size()) < uninterrupted.size() / 100,
             qPrintable(QStringLiteral("%1 / %2").arg(heard.size()).arg(uninterrupted.size())));
    QCOMPARE(words.count(), wordsOf(text).size());
    QCOMPARE(words.at(int(wordsBeforePause))[0].toInt(),
             int(text.indexOf(wordsOf(text).at(int(wordsBeforePause)))));
}

void TestSpeechOutput::stopDiscardsEverything()
{
    SpeechOutput output(SpeechOutput::Output::Manual);
    QSignalSpy stopped(&output, &SpeechOutput::audioStopped);
    output.speak(QStringLiteral("Der Herr ist mein Hirte. Mir wird nichts mangeln."));
    qint16 buffer[512];
    QCOMPARE(output.pull(buffer, 512), 512);
    // Stopping while paused shows that stopAndDiscard() clears the pause as well as the remaining
    // speech, and that audioStopped still comes once.
    output.pause();
    output.stopAndDiscard();
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!output.isSpeaking());
    QVERIFY(!output.isPaused());
    QCOMPARE(output.pull(buffer, 512), 0);
    // The next text starts from its own beginning.
    QSignalSpy words(&output, &SpeechOutput::wordReached);
    output.speak(QStringLiteral("Halleluja."));
    pullAll(output);
    QCOMPARE(words.count(), 1);
    // Position 0 shows that offsets count from the new text and not from the discarded one.
    QCOMPARE(words.first()[0].toInt(), 0);
}

void TestSpeechOutput::emptyTextSaysNothing()
{
    SpeechOutput output(SpeechOutput::Output::Manual);
    QSignalSpy started(&output, &SpeechOutput::audioStarted);
    // Blanks alone count as empty text: there is nothing to pull and audioStarted does not come.
    output.speak(QStringLiteral("   "));
    qint16 buffer[64];
    QCOMPARE(output.pull(buffer, 64), 0);
    QCOMPARE(started.count(), 0);
}

void TestSpeechOutput::withoutAudioOutputWordsStillCome()
{
    if (SpeechOutput::hasAudioOutput())
        QSKIP("this machine has an audio output");
    // A clock takes the samples in real time instead of the sound server.
    SpeechOutput output(SpeechOutput::Output::Speakers);
    QSignalSpy words(&output, &SpeechOutput::wordReached);
    QSignalSpy stopped(&output, &SpeechOutput::audioStopped);
    output.speak(QStringLiteral("Amen, Amen."));
    // wait() runs the event loop until the signal comes, or returns false after 5000 ms. The words
    // are counted after the stop, when both events must have come.
    QVERIFY(stopped.wait(5000));
    QCOMPARE(words.count(), 2);
    QVERIFY(!output.isSpeaking());
}

QTEST_GUILESS_MAIN(TestSpeechOutput)
#include "tst_speechoutput.moc"
