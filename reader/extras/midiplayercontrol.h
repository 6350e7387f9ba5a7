#pragma once

#include "mciinterpreter.h"
#include "playlist.h"

#include <QString>

// What the music player does, without its window: plays the playlist through media command
// strings on the device "song", follows the position every tick and decides what the display,
// the position bar and the caption show. The window passes user actions in and reads the
// result back.
class MidiPlayerControl
{
public:
    static constexpr int ButtonCount = 19;
    static constexpr int IntroScanButton = 18;

    // What the display shows: two digits for the track, four for each time.
    struct Display
    {
        QString track = QStringLiteral("00");
        QString elapsed = QStringLiteral("0000");
        QString remaining = QStringLiteral("0000");
        QString total = QStringLiteral("0000");
        QString positionBar = QString(20, QLatin1Char('-'));
    };

    MidiPlayerControl(Playlist &playlist, MciInterpreter &interpreter);

    // Selects the first title when there is one.
    void open();
    // Stops and closes the device; the window then saves the playlist.
    void close();

    void play();
    void pause();
    void stop();
    // Selects the title, makes its path the current file, stops, then plays.
    void startTitle(int position);
    // The image buttons 0 to 18 by their index; unknown indexes do nothing.
    void pressButton(int index);
    // The 250 ms tick while the device is open: position bar, times, and on to the next
    // title at the end of one. Does nothing while closed.
    void tick();
    // The 11 s tick of the intro scan: the next title, or the end after the last.
    void introTick();

    // Click on a title: selects it and returns the playlist's new tooltip.
    QString clickTitle(int position);
    void doubleClickTitle(int position);
    bool add(const QString &folder, const QString &fileName);
    void removeSelected();
    void moveSelectedUp();
    void moveSelectedDown();

    int selected() const { return m_selected; }
    QString currentFile() const { return m_currentFile; }
    QString caption() const { return m_caption; }
    const Display &display() const { return m_display; }
    bool isOpen() const;
    bool introScanRunning() const { return m_introScan; }
    qint64 songLength() const { return m_songLength; }

    static QString fourDigits(qint64 milliseconds);
    static QString positionBar(qint64 position, qint64 length);

private:
    void select(int position);
    QString send(const QString &command);

    Playlist &m_playlist;
    MciInterpreter &m_interpreter;
    MciCommandSender m_mci;
    int m_selected = -1;
    QString m_currentFile;
    QString m_caption = QStringLiteral("MidiPlayer (Betatest)");
    qint64 m_songLength = 0;
    bool m_introScan = false;
    Display m_display;
};
