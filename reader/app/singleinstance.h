#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Keeps one running copy per user. Each copy holds the lists in memory and saves the whole
// store, so a second copy would silently drop what the first one saved. A second start finds
// the first through a local socket in the user's private runtime folder, asks it to come to
// the front and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        Primary,   // this copy runs; later starts reach it
        Secondary, // another copy runs and was asked to come to the front
        Alone,     // no socket could be set up: run without the guard
    };

    // serverPath: the socket's full path; defaultServerPath() for the program.
    explicit SingleInstance(const QString &serverPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // <runtime folder>/Lesepult.socket. The runtime folder (XDG_RUNTIME_DIR) belongs to the
    // user alone; Qt refuses one with wider permissions. Empty when there is none.
    static QString defaultServerPath();

    // Decides the role once. A socket left by a killed copy answers nobody: it is removed and
    // this copy takes its place.
    Role claim();
    Role role() const { return m_role; }
    QString serverPath() const { return m_serverPath; }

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
    bool listen();
    void onNewConnection();

    QString m_serverPath;
    QLocalServer *m_server = nullptr;
    Role m_role = Role::Alone;
    bool m_claimed = false;
};
