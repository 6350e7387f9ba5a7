/*
 * Turns button presses, list clicks and timer ticks into command strings for the device alias
 * "song" and keeps the selection, caption and display values that result. play() opens the device
 * when it is closed, while stop() and close() close it, so isOpen() stays true during a pause.
 * play() works on m_currentFile, which select() copies from the playlist; a change of title
 * therefore runs select(), stop(), play() in that order, as startTitle() does. tick() and
 * introTick() move on through the same route.
 */
#include "midiplayercontrol.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {
const QString Song = QStringLiteral("song");
} // namespace

MidiPlayerControl::MidiPlayerControl(Playlist &playlist, MciInterpreter &interpreter)
    : m_playlist(playlist)
    , m_interpreter(interpreter)
    , m_mci(interpreter)
{
}

QString MidiPlayerControl::send(const QString &command)
{
    return m_mci.SendMciCommand(command);
}

bool MidiPlayerControl::isOpen() const
{
    return m_interpreter.isOpen(Song);
}

void MidiPlayerControl::open()
{
    if (!m_playlist.isEmpty())
        select(0);
}

void MidiPlayerControl::close()
{
    if (isOpen()) {
        send(QStringLiteral("stop song"));
        send(QStringLiteral("close song"));
    }
    m_introScan = false;
}

void MidiPlayerControl::select(int position)
{
    m_selected = position;
    m_currentFile = m_playlist.path(position);
}

void MidiPlayerControl::play()
{
    if (!QFileInfo(m_currentFile).isFile()) {
        m_caption = QStringLiteral("Nicht gefunden :") + m_currentFile;
        return;
    }
    // A device left open by pause() is kept, so "play song" continues the loaded file.
    if (!isOpen())
        send(QStringLiteral("open ") + m_currentFile +
             QStringLiteral(" type sequencer alias song"));
    // Asked again because the open command may have failed; the caption then keeps its old text.
    if (isOpen()) {
        // Must come before the length query: m_songLength and the positions read in tick() are
        // compared as milliseconds.
        send(QStringLiteral("set song time format milliseconds"));
        m_songLength = send(QStringLiteral("status song length")).trimmed().toLongLong();
        send(QStringLiteral("play song"));
        if (m_selected >= 0)
            m_caption = QStringLiteral("Play ") + m_playlist.title(m_selected);
    }
    if (!m_playlist.isEmpty())
        m_display.track = m_selected >= 0
                              ? QString::number(m_selected % 100).rightJustified(2, u'0')
                              : QStringLiteral("00");
}

void MidiPlayerControl::pause()
{
    if (!isOpen())
        return;
    send(QStringLiteral("pause song"));
    if (m_selected >= 0)
        m_caption = QStringLiteral("Pause ") + m_playlist.title(m_selected);
}

void MidiPlayerControl::stop()
{
    if (isOpen()) {
        send(QStringLiteral("stop song"));
        send(QStringLiteral("close song"));
        m_caption = QStringLiteral("MidiPlayer");
    }
    m_introScan = false;
}

void MidiPlayerControl::startTitle(int position)
{
    if (position < 0 || position >= m_playlist.count())
        return;
    select(position);
    // stop() closes the old file so that play() opens the new one; it also clears m_introScan,
    // which callers running the scan set again afterwards.
    stop();
    play();
}

void MidiPlayerControl::pressButton(int index)
{
    const int count = m_playlist.count();
    switch (index) {
    case 0:
        play();
        break;
    case 1:
        pause();
        break;
    case 2:
        stop();
        break;
    case 3:
        startTitle(0);
        break;
    case 4:
        if (m_selected >= 1)
            startTitle(m_selected - 1);
        break;
    case 5:
        if (m_selected >= 0 && m_selected < count - 1)
            startTitle(m_selected + 1);
        break;
    case 6:
        startTitle(count - 1);
        break;
    case 16:
        startTitle(0);
        break;
    case IntroScanButton:
        if (count > 0) {
            startTitle(0);
            m_introScan = true;
        }
        break;
    default:
        // Index 7 starts position 1 and index 15 position 9; position 0 has case 16.
        if (index >= 7 && index <= 15) // the digits 1 to 9
            startTitle(index - 6);
        break;
    }
}

void MidiPlayerControl::introTick()
{
    if (!m_introScan)
        return;
    // Also true for an empty list with nothing selected: -1 >= -1 ends the scan.
    if (m_selected >= m_playlist.count() - 1) {
        m_introScan = false;
        stop();
        return;
    }
    pressButton(5);
    m_introScan = true; // starting the title stopped the scan; the timer runs again
}

QString MidiPlayerControl::positionBar(qint64 position, qint64 length)
{
    // Needs a length above 0, which tick() checks. 45000 of 180000 ms is 25 percent, so n is 5:
    // five dashes, a blank as the marker and 14 dashes, 20 characters in all. Up to 2 percent and
    // from 98 percent on the bar has no gap.
    const long percent = std::lround(100.0 * double(position) / double(length));
    const long n = std::lround(double(percent) / 5.0);
    if (n <= 0 || n >= 20)
        return QString(20, u'-');
    return QString(int(n), u'-') + u' ' + QString(int(19 - n), u'-');
}

QString MidiPlayerControl::fourDigits(qint64 milliseconds)
{
    // 125000 ms is 125 s and gives "0205"; negative times give "0000", and minutes stop at 99.
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    const qint64 minutes = std::min<qint64>(seconds / 60, 99);
    return QString::number(minutes).rightJustified(2, u'0') +
           QString::number(seconds % 60).rightJustified(2, u'0');
}

void MidiPlayerControl::tick()
{
    if (!isOpen())
        return;
    const QString reply = send(QStringLiteral("status song position")).trimmed();
    const qint64 p = reply.toLongLong();
    const qint64 length = m_songLength;
    if (p > 0 && length > 0)
        m_display.positionBar = positionBar(p, length);
    if (!reply.isEmpty()) {
        m_display.elapsed = fourDigits(p);
        m_display.remaining = fourDigits(length - p);
        m_display.total = fourDigits(length);
    }
    if (length > 0 && p >= length && m_selected >= 0 && m_selected < m_playlist.count() - 1)
        startTitle(m_selected + 1);
}

QString MidiPlayerControl::clickTitle(int position)
{
    if (position < 0 || position >= m_playlist.count())
        return QStringLiteral("Playliste");
    select(position);
    return QStringLiteral("Titelnr. ") + QString::number(position) + u' ' +
           m_playlist.title(position).left(30) + QStringLiteral(" ...");
}

void MidiPlayerControl::doubleClickTitle(int position)
{
    clickTitle(position);
    startTitle(position);
}

bool MidiPlayerControl::add(const QString &folder, const QString &fileName)
{
    if (!m_playlist.add(folder, fileName))
        return false;
    select(m_playlist.count() - 1);
    return true;
}

void MidiPlayerControl::removeSelected()
{
    if (m_selected < 0)
        return;
    m_playlist.remove(m_selected);
    if (m_playlist.isEmpty()) {
        m_selected = -1;
        m_currentFile.clear();
        return;
    }
    // The index now names the title that followed; after removing the last of three, position 2,
    // min(2, 1) selects position 1.
    select(std::min(m_selected, m_playlist.count() - 1));
}

void MidiPlayerControl::moveSelectedUp()
{
    // m_currentFile stays valid, since the path moves along with its title.
    if (m_selected >= 0)
        m_selected = m_playlist.moveUp(m_selected);
}

void MidiPlayerControl::moveSelectedDown()
{
    if (m_selected >= 0)
        m_selected = m_playlist.moveDown(m_selected);
}
