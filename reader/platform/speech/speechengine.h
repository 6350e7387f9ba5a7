#pragma once

#include <QList>
#include <QString>
#include <QVector>

// A voice the engine offers: its shown name ends in "Male" or "Female" after the voice's
// gender, so callers can tell them apart by name.
struct SpeechVoice
{
    enum class Gender { Unknown, Male, Female };
    QString name;
    QString language;
    Gender gender = Gender::Unknown;
    QString identifier; // what the engine selects it by
};

// A spoken word: where it starts in the samples and where it stands in the text, in QString
// characters (UTF-16 units), not in the engine's own counting.
struct SpeechWord
{
    qint64 sample = 0;
    int position = 0;
    int length = 0;
};

struct SpeechAudio
{
    QVector<qint16> samples; // mono
    QList<SpeechWord> words;
};

// The text-to-speech engine: German and English voices with a male and a female variant
// each, speed in words a minute and pitch, synthesis of a text into samples. The engine is one
// per process; every object shares it. Built without the library, or without its voice data,
// nothing is available and error() names the packages to install.
class SpeechEngine
{
public:
    SpeechEngine();

    bool available() const;
    QString error() const;
    int sampleRate() const;

    const QList<SpeechVoice> &voices() const;
    // 0-based; false when out of range or the engine refuses.
    bool selectVoice(int index);
    int currentVoice() const { return m_voice; }

    int speed() const { return m_speed; }
    int speedMinimum() const;
    int speedMaximum() const;
    void setSpeed(int wordsPerMinute);
    int pitch() const { return m_pitch; }
    int pitchMinimum() const { return 0; }
    int pitchMaximum() const { return 100; }
    void setPitch(int pitch);

    // Synthesizes the whole text with the current voice, speed and pitch. Word positions are
    // offset by firstPosition, so a text spoken in pieces keeps the positions of the whole.
    SpeechAudio synthesize(const QString &text, int firstPosition = 0);

private:
    int m_voice = -1;
    int m_speed = 175;
    int m_pitch = 50;
};
