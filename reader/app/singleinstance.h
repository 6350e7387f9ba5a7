#pragma once

#include "usermessage.h"

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// Keeps one running copy per user. Each copy holds the lists in memory and saves the whole
// store, so a second copy would silently drop what the first one saved. A second start finds
// the first through a local socket in the user's private runtime folder, asks it to come to
// the front and ends. Every running copy also holds a lock file beside the store: when the
// runtime folder cannot be used (read-only, full, none at all) the lock still keeps a second
// copy from running.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        Primary,   // this copy runs; later starts reach it or find its lock
        Secondary, // another copy runs and was asked to come to the front
        Locked,    // another copy holds the lock but cannot be reached: end without a word to it
        Alone,     // neither socket nor lock could be set up: run without the guard
    };

    // serverPath: the socket's full path; defaultServerPath() for the program. lockPath: the
    // lock file held for the whole run, defaultLockPath() for the program; empty for none.
    explicit SingleInstance(const QString &serverPath, const QString &lockPath = {},
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // <runtime folder>/Lesepult.socket. The runtime folder (XDG_RUNTIME_DIR) belongs to the
    // user alone; Qt refuses one with wider permissions. Empty when there is none.
    static QString defaultServerPath();
    // "Lesepult.lock" beside the settings store, in the user's config folder.
    static QString defaultLockPath();

    // Decides the role once. A socket left by a killed copy answers nobody: it is removed and
    // this copy takes its place.
    Role claim();
    Role role() const { return m_role; }
    QString serverPath() const { return m_serverPath; }

    // What a start that found only the other copy's lock tells the user before it ends.
    static UserMessage lockedMessage();

    // The request a second start sends, and the first's answer.
    static constexpr char RaiseRequest[] = "raise\n";
    static constexpr char RaiseAnswer[] = "ok\n";
    // Sent by LesepultUpdate after it installed a translation; answered like a raise.
    static constexpr char TranslationsRequest[] = "translations\n";

    // Tells the copy running on serverPath that the translations changed; false when no copy
    // answered (none runs).
    static bool tellTranslationsChanged(const QString &serverPath);

Q_SIGNALS:
    // A later start asked this copy to show its main window.
    void raiseRequested();
    // The update program added or removed translations.
    void translationsChanged();

private:
    bool askRunningCopy();
    // Takes the run's lock; false when a live copy holds it. Without a usable lock file the
    // guard rests on the socket alone.
    bool takeRunLock(bool *usable);
    bool listen();
    void onNewConnection();

    QString m_serverPath;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_runLock;
    QLocalServer *m_server = nullptr;
    Role m_role = Role::Alone;
    bool m_claimed = false;
};
