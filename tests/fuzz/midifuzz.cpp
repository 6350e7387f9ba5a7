// libFuzzer entry: arbitrary bytes as a MIDI file handed to the player: the tempo map it
// reads before playing, and the positions it reports from it.
#include "miditiming.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Result<MidiTiming> timing = MidiTiming::read(bytes);
    if (!timing)
        return 0;
    timing->lengthMilliseconds();
    timing->millisecondsAt(timing->lastTick() / 2);
    timing->millisecondsAt(0);
    return 0;
}
