/*
 * Turns a clip number into a playable sound on first use and keeps it, so synthesis and file
 * writing are attempted once per clip.
 */
#include "soundclips.h"

#include "clipsynth.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

SoundClips::SoundClips(QObject *parent)
    : QObject(parent)
    , m_hasOutput(!QMediaDevices::audioOutputs().isEmpty())
{
}

// Defined here because destroying m_folder needs the complete QTemporaryDir, which the header only
// declares.
SoundClips::~SoundClips() = default;

QSoundEffect *SoundClips::effect(int clip)
{
    const auto found = m_effects.find(clip);
    if (found != m_effects.end())
        return found->second;
    QSoundEffect *sound = nullptr;
    const QByteArray wav = ClipSynth::wav(clip);
    if (!m_folder)
        m_folder = std::make_unique<QTemporaryDir>();
    // The sound effect reads files only; the clips go to a private temporary folder once.
    QFile file(m_folder->filePath(QStringLiteral("clip%1.wav").arg(clip)));
    if (!wav.isEmpty() && m_folder->isValid() && file.open(QIODevice::WriteOnly) &&
        file.write(wav) == wav.size()) {
        file.close();
        sound = new QSoundEffect(this);
        sound->setSource(QUrl::fromLocalFile(file.fileName()));
    }
    // A failure is stored too, as null, so an unknown clip or an unwritable folder is not tried
    // again.
    m_effects[clip] = sound;
    return sound;
}

void SoundClips::play(int clip)
{
    if (!m_hasOutput)
        return;
    if (QSoundEffect *sound = effect(clip))
        sound->play();
}
