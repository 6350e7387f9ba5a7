#pragma once

#include <QString>

// One opened sequencer as the command interpreter drives it. Times are milliseconds.
class MciDevice
{
public:
    enum class Mode { Stopped, Playing, Paused };

    virtual ~MciDevice() = default;

    // Loads the file; false when it cannot be played. Nothing sounds yet.
    virtual bool open(const QString &path) = 0;
    // Plays from the current position; after a pause it goes on where it paused.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Ends the sound and keeps the position.
    virtual void stop() = 0;
    virtual qint64 lengthMs() const = 0;
    // At the end of the song, the length.
    virtual qint64 positionMs() const = 0;
    virtual Mode mode() const = 0;
};
