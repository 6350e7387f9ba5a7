/*
 * Turns text into samples and word positions through eSpeak NG, which is loaded at run time.
 * espeak() looks up the library's functions once; state() builds on it to start the engine and
 * list the voices, also once. synthesize() applies the object's settings, and while espeak_Synth
 * runs, collect() adds sound and word events to the result through g_collector. That pointer and
 * the engine's settings are shared by the whole process, so two syntheses must not overlap.
 */
#include "speechengine.h"

#include "lazylibrary.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QByteArray>

namespace {

// This one list produces both the pointer members and their lookups, so a function added here gets
// both.
#define LESEPULT_ESPEAK_FUNCTIONS(X)                                                               \
    X(espeak_ListVoices)                                                                           \
    X(espeak_SetParameter)                                                                         \
    X(espeak_SetSynthCallback)                                                                     \
    X(espeak_SetVoiceByName)                                                                       \
    X(espeak_Synth)                                                                                \
    X(espeak_ng_GetSampleRate)                                                                     \
    X(espeak_ng_Initialize)                                                                        \
    X(espeak_ng_InitializeOutput)                                                                  \
    X(espeak_ng_InitializePath)

// The speech engine's functions, looked up when speech is first asked for.
struct EngineApi
{
#define LESEPULT_ESPEAK_POINTER(function) decltype(&::function) function = nullptr;
    LESEPULT_ESPEAK_FUNCTIONS(LESEPULT_ESPEAK_POINTER)
#undef LESEPULT_ESPEAK_POINTER
    QString error;
};

const EngineApi &espeak()
{
    static const EngineApi api = [] {
        EngineApi a;
        static LazyLibrary library(QStringLiteral("espeak-ng"), LESEPULT_ESPEAKNG_MAJOR);
        if (!library.open()) {
            a.error = QStringLiteral("Die Sprachausgabe fehlt (Paket libespeak-ng1): %1")
                          .arg(library.errorString());
            return a;
        }
        bool all = true;
// The lookup stands left of &&, so every function is tried even after one has failed.
#define LESEPULT_ESPEAK_RESOLVE(function) all = library.resolve(a.function, #function) && all;
        LESEPULT_ESPEAK_FUNCTIONS(LESEPULT_ESPEAK_RESOLVE)
#undef LESEPULT_ESPEAK_RESOLVE
        if (!all) {
            // Drops the pointers already found, so no partial table is left; the error must be set
            // after this reset, which clears it too.
            a = EngineApi();
            a.error = QStringLiteral("Die Sprachausgabe ist zu alt oder beschädigt "
                                     "(Paket libespeak-ng1).");
        }
        return a;
    }();
    return api;
}

// ready is set only when the voice list is not empty; otherwise error says why.
struct EngineState
{
    bool ready = false;
    int sampleRate = 22050;
    QString error;
    QList<SpeechVoice> voices;
};

QString languageOf(const espeak_VOICE *voice)
{
    // languages: priority byte, language name, NUL, ... ; the first is the main one.
    return voice->languages ? QString::fromUtf8(voice->languages + 1) : QString();
}

// The first female variant, the plain "f2" voice preferred.
QString femaleVariant()
{
    espeak_VOICE spec{};
    spec.languages = "variant";
    const espeak_VOICE **variants = espeak().espeak_ListVoices(&spec);
    QString first;
    for (int i = 0; variants && variants[i]; ++i) {
        if (variants[i]->gender != 2)
            continue;
        const QString id = QString::fromUtf8(variants[i]->identifier).section(QLatin1Char('/'), -1);
        if (id == QLatin1String("f2"))
            return id;
        if (first.isEmpty())
            first = id;
    }
    return first;
}

void listVoices(EngineState &state)
{
    static const QStringList wanted = {QStringLiteral("de"), QStringLiteral("en-gb"),
                                       QStringLiteral("en-us")};
    // Copied into a QString before the next espeak_ListVoices call, so nothing from the list of
    // variants is used after it.
    const QString female = femaleVariant();
    const espeak_VOICE **all = espeak().espeak_ListVoices(nullptr);
    // The wanted languages form the outer loop, so German comes first whatever the engine's order,
    // and the break takes one engine voice per language.
    for (const QString &language : wanted) {
        for (int i = 0; all && all[i]; ++i) {
            if (languageOf(all[i]) != language)
                continue;
            const QString name = QString::fromUtf8(all[i]->name);
            const QString identifier = QString::fromUtf8(all[i]->identifier);
            const bool isFemale = all[i]->gender == 2;
            state.voices.append(
                {name + (isFemale ? QStringLiteral(" Female") : QStringLiteral(" Male")), language,
                 isFemale ? SpeechVoice::Gender::Female : SpeechVoice::Gender::Male, identifier});
            // A voice not marked female gets a female twin by appending the variant to its
            // identifier: "gmw/de" with "f2" becomes "gmw/de+f2".
            if (!isFemale && !female.isEmpty())
                state.voices.append({name + QStringLiteral(" Female"), language,
                                     SpeechVoice::Gender::Female, identifier + u'+' + female});
            break;
        }
    }
}

EngineState &state()
{
    static EngineState engine = [] {
        EngineState s;
        if (!espeak().error.isEmpty()) {
            s.error = espeak().error;
            return s;
        }
        espeak().espeak_ng_InitializePath(nullptr);
        // In synchronous mode espeak_Synth returns only after its callbacks have run, which lets
        // synthesize() keep its Collector on the stack.
        if (espeak().espeak_ng_Initialize(nullptr) != ENS_OK ||
            espeak().espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
            s.error = QStringLiteral("Die Sprachdaten fehlen (Paket espeak-ng-data).");
            return s;
        }
        s.sampleRate = espeak().espeak_ng_GetSampleRate();
        listVoices(s);
        s.ready = !s.voices.isEmpty();
        if (!s.ready)
            s.error = QStringLiteral("Keine deutsche oder englische Stimme gefunden "
                                     "(Paket espeak-ng-data).");
        return s;
    }();
    return engine;
}

struct Collector
{
    SpeechAudio *audio;
    QVector<int> utf16Of; // code point index → QString index
    int firstPosition;
};

// The synthesis in progress; the engine calls back synchronously from espeak_Synth.
Collector *g_collector = nullptr;

int collect(short *wav, int count, espeak_EVENT *events)
{
    Collector *collector = g_collector;
    if (!collector)
        return 0;
    for (espeak_EVENT *e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type != espeakEVENT_WORD || e->length <= 0)
            continue;
        // The engine counts code points from 1; our positions are UTF-16 units from 0.
        const auto at = [collector](int codePoint) {
            // The last entry is the end of the text, so a position beyond it is clamped to that
            // end.
            const int last = int(collector->utf16Of.size()) - 1;
            return collector->utf16Of[qBound(0, codePoint, last)];
        };
        const int start = at(e->text_position - 1);
        const int end = at(e->text_position - 1 + e->length);
        // The engine gives milliseconds: 500 ms at 22050 Hz is sample 11025. The product is formed
        // in 64 bits, since 32 would overflow after about 97 seconds.
        collector->audio->words.append({qint64(e->audio_position) * state().sampleRate / 1000,
                                        collector->firstPosition + start, end - start});
    }
    if (wav && count > 0)
        collector->audio->samples.append(QVector<qint16>(wav, wav + count));
    // Zero lets the engine go on; 1 would stop the synthesis.
    return 0;
}

} // namespace

SpeechEngine::SpeechEngine()
{
    // The first such call in the process loads the library and its data. If the engine refuses
    // voice 0, m_voice stays -1.
    if (available())
        selectVoice(0);
}

bool SpeechEngine::available() const
{
    return state().ready;
}

QString SpeechEngine::error() const
{
    return state().error;
}

int SpeechEngine::sampleRate() const
{
    return state().sampleRate;
}

const QList<SpeechVoice> &SpeechEngine::voices() const
{
    return state().voices;
}

bool SpeechEngine::selectVoice(int index)
{
    if (!available() || index < 0 || index >= voices().size())
        return false;
    // m_voice changes only after the engine accepts the voice, so a refusal keeps the former
    // index.
    if (espeak().espeak_SetVoiceByName(voices()[index].identifier.toUtf8().constData()) != EE_OK)
        return false;
    m_voice = index;
    return true;
}

int SpeechEngine::speedMinimum() const
{
    return espeakRATE_MINIMUM;
}

int SpeechEngine::speedMaximum() const
{
    return espeakRATE_MAXIMUM;
}

void SpeechEngine::setSpeed(int wordsPerMinute)
{
    // Only stored, within the engine's limits; synthesize() passes it on, so it takes effect with
    // the next text.
    m_speed = qBound(speedMinimum(), wordsPerMinute, speedMaximum());
}

void SpeechEngine::setPitch(int pitch)
{
    m_pitch = qBound(pitchMinimum(), pitch, pitchMaximum());
}

SpeechAudio SpeechEngine::synthesize(const QString &text, int firstPosition)
{
    SpeechAudio audio;
    if (!available() || text.trimmed().isEmpty())
        return audio;
    // Voice and parameters are process-wide in the engine: set ours before every text.
    if (m_voice >= 0)
        espeak().espeak_SetVoiceByName(voices()[m_voice].identifier.toUtf8().constData());
    espeak().espeak_SetParameter(espeakRATE, m_speed, 0);
    espeak().espeak_SetParameter(espeakPITCH, m_pitch, 0);

    Collector collector{&audio, {}, firstPosition};
    // One entry per code point: the low half of a surrogate pair is skipped. For an emoji followed
    // by " ja" the entries are 0, 2, 3, 4 and, for the end, 5. The engine reports "ja" at 3 with
    // length 2, so entries 2 and 4 give position 3 and length 2.
    for (int i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            collector.utf16Of.append(i);
    }
    collector.utf16Of.append(int(text.size()));
    const QByteArray utf8 = text.toUtf8();
    espeak().espeak_SetSynthCallback(collect);
    g_collector = &collector;
    espeak().espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                          espeakCHARS_UTF8, nullptr, nullptr);
    // The collector is a local variable, so the pointer must not outlive this call; collect() does
    // nothing while it is null.
    g_collector = nullptr;
    return audio;
}
