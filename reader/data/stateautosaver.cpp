/*
 * Turns the state's change signals into delayed writes: three single-shot timers all end in
 * save(), which stops them, writes the state and reports the outcome. A failed write arms the
 * retry timer, so saving goes on without a new change. The revision last written, compared with
 * the state's current one, tells whether the store is behind.
 */
#include "stateautosaver.h"

#include "persistedstate.h"
#include "persistedstateio.h"

StateAutosaver::StateAutosaver(PersistedState &state, SettingsStore &store, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_store(store)
    , m_savedRevision(state.revision())
{
    m_quietTimer.setSingleShot(true);
    m_longestTimer.setSingleShot(true);
    m_retryTimer.setSingleShot(true);
    setDelays(DefaultQuietDelay, DefaultLongestDelay);
    setRetryDelay(DefaultRetryDelay);
    connect(&m_state, &PersistedState::changed, this, &StateAutosaver::onChanged);
    connect(&m_quietTimer, &QTimer::timeout, this, [this] { save(); });
    connect(&m_longestTimer, &QTimer::timeout, this, [this] { save(); });
    connect(&m_retryTimer, &QTimer::timeout, this, [this] { save(); });
}

StateAutosaver::~StateAutosaver() = default;

void StateAutosaver::setDelays(std::chrono::milliseconds quiet, std::chrono::milliseconds longest)
{
    m_quietTimer.setInterval(quiet);
    m_longestTimer.setInterval(std::max(quiet, longest));
}

bool StateAutosaver::isSaved() const
{
    return m_savedRevision == m_state.revision();
}

void StateAutosaver::retryLater()
{
    if (!m_retryTimer.isActive())
        m_retryTimer.start();
}

bool StateAutosaver::flush()
{
    return isSaved() || save();
}

void StateAutosaver::onChanged()
{
    // Later changes leave a running longest timer alone. With the defaults, changes at 0, 1.5, 3
    // and 4.5 s push the quiet timer to 6.5 s, yet the save comes at 5 s.
    if (!m_longestTimer.isActive())
        m_longestTimer.start();
    m_quietTimer.start();
}

bool StateAutosaver::save()
{
    m_quietTimer.stop();
    m_longestTimer.stop();
    m_retryTimer.stop();
    // Taken before the write, so that a change arriving during it still counts as unsaved.
    const quint64 revision = m_state.revision();
    const bool ok = SavePersistedState(m_store, m_state);
    if (ok)
        m_savedRevision = revision;
    else
        retryLater();
    Q_EMIT saved(ok);
    return ok;
}
