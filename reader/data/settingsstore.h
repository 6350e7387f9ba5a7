#pragma once

#include "storemend.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QSettings;
class QTemporaryDir;

// The per-user store of every setting and list the reader remembers: text values addressed by
// section and key, kept in one INI file. Sections may contain dots ("UserBookmarks.BookIndex")
// and keys spaces ("Show Good Word at Startup"); both come back exactly as given. Neither may
// contain "/" or "\", which the file format reads as nesting.
//
// Changes are held in memory until sync() or until the event loop gets to them.
class SettingsStore
{
public:
    // The user's store under the XDG config folder (defaultFilePath()).
    SettingsStore();
    // A store kept in filePath, created on the first write. Keys of the lists outside their
    // slots are taken out of the file before it is read (StoreMend).
    explicit SettingsStore(const QString &filePath, const QList<StoreMend::ListKeys> &lists = {});
    ~SettingsStore();

    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // <config folder>/Lesepult/Lesepult.conf
    static QString defaultFilePath();

    // Removes what a save killed half-way left beside the store: files of the atomic save's
    // own name pattern ("<file>.XXXXXX"), ours and at least minimumAge old. Runs when a store
    // is opened. Returns how many were removed.
    static int removeStaleTemporaries(const QString &filePath, std::chrono::seconds minimumAge);
    static constexpr std::chrono::seconds StaleTemporaryAge{120};
    QString filePath() const { return m_filePath; }

    // The stored text, or defaultValue when the key does not exist.
    QString get(const QString &section, const QString &key,
                const QString &defaultValue = QString()) const;
    // Creates or replaces the value. An unchanged value is recorded too: the next sync then
    // writes it over whatever another process put into the file meanwhile, so that a full
    // save always lands as one consistent state and never mixed with another writer's.
    void save(const QString &section, const QString &key, const QString &text);
    bool contains(const QString &section, const QString &key) const;

    QStringList sections() const;
    QStringList keys(const QString &section) const;

    // Writes every pending change. The new file replaces the old one in a single rename, so a
    // crash or kill during the write leaves the previous file whole. False when the file could
    // not be written; the changes stay pending for the next sync.
    bool sync();
    // Why the last sync failed, in German; empty after a sync that worked.
    QString lastError() const { return m_lastError; }
    // Why the file could not be read when the store was opened (a pipe, a device or a folder
    // in its place), in German; empty when it was read or did not exist. Such a store starts
    // empty, keeps its values in memory and writes nothing until a regular file (or nothing)
    // is at the path again.
    QString openError() const { return m_openError; }
    // Empty when path holds a regular file or nothing; else why the store will not read or
    // replace it, in German. Never blocks, whatever is at the path.
    static QString checkPath(const QString &path);
    // Called after every sync with its outcome, whoever asked for it: lets the program tell
    // the user once and try again later.
    void setSyncObserver(std::function<void(bool ok)> observer)
    {
        m_observer = std::move(observer);
    }

private:
    void open();
    void openStandIn();
    void dropStrayKeys(const QList<StoreMend::ListKeys> &lists);
    void carryValuesTo(const QString &backingPath);
    void clearStaleLock();

    QString m_filePath;
    QString diagnose() const;
    void reopenKeepingValues();

    std::unique_ptr<QTemporaryDir> m_standIn;
    std::unique_ptr<QSettings> m_settings;
    QString m_lastError;
    QString m_openError;
    std::function<void(bool)> m_observer;
};
