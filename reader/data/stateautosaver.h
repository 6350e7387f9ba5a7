#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class PersistedState;
class SettingsStore;

// Saves the persisted state a few seconds after it changes, so that a crash or a kill loses
// at most the last moments of work instead of everything since start. A burst of changes
// gives one save: it is written once the state has been quiet for the quiet delay, and never
// later than the longest delay after the first change of the burst.
//
// Start it once the state has been loaded, or the first save writes defaults over the store.
class StateAutosaver : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultQuietDelay{2000};
    static constexpr std::chrono::milliseconds DefaultLongestDelay{5000};
    // After a failed save: a full disk or a read-only folder may be fixed meanwhile.
    static constexpr std::chrono::milliseconds DefaultRetryDelay{30000};

    // Neither state nor store is owned; both must outlive the autosaver.
    StateAutosaver(PersistedState &state, SettingsStore &store, QObject *parent = nullptr);
    ~StateAutosaver() override;

    void setDelays(std::chrono::milliseconds quiet, std::chrono::milliseconds longest);
    void setRetryDelay(std::chrono::milliseconds retry) { m_retryTimer.setInterval(retry); }
    // Saves again after the retry delay, also when the state has not changed since: a write
    // of the store from elsewhere (the reading font, a window's setting) failed.
    void retryLater();
    bool isRetrying() const { return m_retryTimer.isActive(); }

    // True while changes wait for their save.
    bool isPending() const { return m_quietTimer.isActive(); }
    // True when the store holds the state as it is now.
    bool isSaved() const;

    // Saves at once when the store is behind the state. False when that save failed.
    bool flush();

Q_SIGNALS:
    // After each save; a failed save is tried again after the retry delay, at the next change
    // or at flush().
    void saved(bool ok);

private:
    void onChanged();
    bool save();

    PersistedState &m_state;
    SettingsStore &m_store;
    QTimer m_quietTimer;
    QTimer m_longestTimer;
    QTimer m_retryTimer;
    quint64 m_savedRevision;
};
