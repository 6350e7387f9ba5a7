#pragma once

#include <QObject>

#include <map>
#include <memory>

class QSoundEffect;
class QTemporaryDir;

// Plays the program's clips when the system has an audio output; otherwise, and on any
// failure, it stays silent. Playing never waits for the clip.
class SoundClips : public QObject
{
    Q_OBJECT

public:
    explicit SoundClips(QObject *parent = nullptr);
    ~SoundClips() override;

    void play(int clip);
    // False when there is no audio output: the clips are then never prepared.
    bool hasOutput() const { return m_hasOutput; }

private:
    QSoundEffect *effect(int clip);

    bool m_hasOutput = false;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::map<int, QSoundEffect *> m_effects;
};
