/*
 * Probes a fixed list of system paths for a General MIDI sound font and returns the first readable
 * one, so the order of the list is the order of preference.
 */
#include "midisynth.h"

#include <QFileInfo>
#include <QStringList>

QString MidiSynth::soundFontPath()
{
    static const QStringList candidates = {
        QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
        QStringLiteral("/usr/share/sounds/sf3/FluidR3_GM.sf3"),
        QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
        QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
    };
    for (const QString &path : candidates) {
        if (QFileInfo(path).isReadable())
            return path;
    }
    return {};
}
