/*
 * Renders MIDI songs through FluidSynth, which is opened at run time, so that its absence becomes
 * a message in error(). The constructor sets up settings, synth and sound font; load() then
 * attaches a player for one song, start() sets it going, and render() moves it on by the frames
 * taken. The synth pointer doubles as the ready flag: it is null after a failed setup, and the
 * methods that need it test it first. FluidSynth is called only through fluid(), whose pointers
 * are set only when every lookup succeeded.
 */
#include "midisynth.h"

#include "lazylibrary.h"

#include <fluidsynth.h>

#include <QFile>

#include <algorithm>

namespace {

// Expanded twice, once into the pointer members of FluidApi and once into their lookups by name,
// so a further function needs one more entry here and nothing else.
#define LESEPULT_FLUID_FUNCTIONS(X)                                                                \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setnum)                                                                       \
    X(fluid_settings_setstr)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_system_reset)                                                                    \
    X(fluid_synth_write_s16)                                                                       \
    X(fluid_synth_all_sounds_off)                                                                  \
    X(new_fluid_player)                                                                            \
    X(delete_fluid_player)                                                                         \
    X(fluid_player_add)                                                                            \
    X(fluid_player_play)                                                                           \
    X(fluid_player_stop)                                                                           \
    X(fluid_player_get_status)                                                                     \
    X(fluid_player_get_current_tick)                                                               \
    X(fluid_set_log_function)

// The synthesizer's functions, looked up when the first player is made.
struct FluidApi
{
// decltype takes the type from the FluidSynth header without using the function itself, so no
// link-time reference to the library arises.
#define LESEPULT_FLUID_POINTER(function) decltype(&::function) function = nullptr;
    LESEPULT_FLUID_FUNCTIONS(LESEPULT_FLUID_POINTER)
#undef LESEPULT_FLUID_POINTER
    QString error;
};

const FluidApi &fluid()
{
    // Runs once, on the first call, and its outcome is kept: after a failure the library is not
    // tried again while the program runs.
    static const FluidApi api = [] {
        FluidApi a;
        static LazyLibrary library(QStringLiteral("fluidsynth"), LESEPULT_FLUIDSYNTH_MAJOR);
        if (!library.open()) {
            a.error = QStringLiteral("Der MIDI-Synthesizer fehlt (Paket libfluidsynth3): %1")
                          .arg(library.errorString());
            return a;
        }
        bool all = true;
// The lookup stands before "&& all" so that it still runs for the remaining functions after one
// has failed.
#define LESEPULT_FLUID_RESOLVE(function) all = library.resolve(a.function, #function) && all;
        LESEPULT_FLUID_FUNCTIONS(LESEPULT_FLUID_RESOLVE)
#undef LESEPULT_FLUID_RESOLVE
        if (!all) {
            // Drops the pointers already found, so that a failed lookup leaves none set beside the
            // error.
            a = FluidApi();
            a.error = QStringLiteral("Der MIDI-Synthesizer ist zu alt oder beschädigt "
                                     "(Paket libfluidsynth3).");
        }
        return a;
    }();
    return api;
}

} // namespace

struct MidiSynth::Engine
{
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_player_t *player = nullptr;
    QString error;

    ~Engine()
    {
        // Reverse order of creation: the player uses the synth, and the synth uses the settings.
        // Without the library all three are null, so no unset function pointer is called here.
        if (player)
            fluid().delete_fluid_player(player);
        if (synth)
            fluid().delete_fluid_synth(synth);
        if (settings)
            fluid().delete_fluid_settings(settings);
    }
};

MidiSynth::MidiSynth()
    : m_engine(std::make_unique<Engine>())
{
    if (!fluid().error.isEmpty()) {
        m_engine->error = fluid().error;
        return;
    }
    // The library prints to the console otherwise; our failures come back as results.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid().fluid_set_log_function(level, nullptr, nullptr);
    const QString font = soundFontPath();
    if (font.isEmpty()) {
        m_engine->error = QStringLiteral("Keine General-MIDI-Klangdatei gefunden "
                                         "(Paket timgm6mb-soundfont).");
        return;
    }
    // The settings come before the synth because it takes its sample rate and the player's timing
    // source from them when it is created.
    m_engine->settings = fluid().new_fluid_settings();
    fluid().fluid_settings_setnum(m_engine->settings, "synth.sample-rate", SampleRate);
    fluid().fluid_settings_setnum(m_engine->settings, "synth.gain", 1.0);
    // The song clock follows the rendered samples, not the wall clock.
    fluid().fluid_settings_setstr(m_engine->settings, "player.timing-source", "sample");
    m_engine->synth = fluid().new_fluid_synth(m_engine->settings);
    if (!m_engine->synth ||
        fluid().fluid_synth_sfload(m_engine->synth, font.toLocal8Bit().constData(), 1) ==
            FLUID_FAILED) {
        m_engine->error = QStringLiteral("Die Klangdatei %1 kann nicht geladen werden.").arg(font);
        // A synth without a sound font must not count as ready, so it is deleted and nulled here.
        // The settings stay and are freed by ~Engine().
        if (m_engine->synth) {
            fluid().delete_fluid_synth(m_engine->synth);
            m_engine->synth = nullptr;
        }
    }
}

MidiSynth::~MidiSynth() = default;

bool MidiSynth::builtIn()
{
    return true;
}

bool MidiSynth::ready() const
{
    return m_engine->synth != nullptr;
}

QString MidiSynth::error() const
{
    return m_engine->error;
}

bool MidiSynth::load(const QString &path)
{
    // Comes before every check, so the previous song is gone even when the new one fails to load.
    unload();
    if (!ready())
        return false;
    m_engine->player = fluid().new_fluid_player(m_engine->synth);
    if (!m_engine->player)
        return false;
    if (fluid().fluid_player_add(m_engine->player, QFile::encodeName(path).constData()) !=
        FLUID_OK) {
        unload();
        return false;
    }
    return true;
}

void MidiSynth::unload()
{
    // The player goes before the reset, so it can send no further events to the synth. The reset
    // then clears the notes and controller values that the old song left behind for the next one.
    if (m_engine->player) {
        fluid().fluid_player_stop(m_engine->player);
        fluid().delete_fluid_player(m_engine->player);
        m_engine->player = nullptr;
    }
    if (m_engine->synth)
        fluid().fluid_synth_system_reset(m_engine->synth);
}

void MidiSynth::start()
{
    // Only a player that has not yet run is started; a second call neither restarts a song being
    // played nor repeats a finished one.
    if (m_engine->player && fluid().fluid_player_get_status(m_engine->player) == FLUID_PLAYER_READY)
        fluid().fluid_player_play(m_engine->player);
}

bool MidiSynth::finished() const
{
    return m_engine->player &&
           fluid().fluid_player_get_status(m_engine->player) == FLUID_PLAYER_DONE;
}

qint64 MidiSynth::currentTick() const
{
    return m_engine->player ? fluid().fluid_player_get_current_tick(m_engine->player) : 0;
}

void MidiSynth::render(qint16 *stereo, int frames)
{
    if (!m_engine->synth) {
        std::fill(stereo, stereo + 2 * frames, qint16(0));
        return;
    }
    // Both channels share one buffer: left starts at offset 0, right at 1, each with a step of 2.
    // Frame 0 fills stereo[0] and stereo[1], frame 1 stereo[2] and stereo[3].
    fluid().fluid_synth_write_s16(m_engine->synth, frames, stereo, 0, 2, stereo, 1, 2);
}

void MidiSynth::silence()
{
    if (m_engine->synth)
        fluid().fluid_synth_all_sounds_off(m_engine->synth, -1);
}
