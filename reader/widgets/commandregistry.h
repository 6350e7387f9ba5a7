#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

// The commands of the main window's menu items and toolbox buttons, by command id (see
// CommandId). Windows register theirs here; the main window runs them and enables an item
// exactly while it has a command. An id outside the known ones is a programming error: it is
// refused with a warning, which the tests turn into a failure.
class CommandRegistry : public QObject
{
    Q_OBJECT

public:
    // Knows the ids of CommandId::all().
    explicit CommandRegistry(QObject *parent = nullptr);
    CommandRegistry(const QStringList &knownIds, QObject *parent = nullptr);

    // An empty command removes the id's command. False, with a warning, for an unknown id.
    bool set(const QString &id, std::function<void()> command);
    bool has(const QString &id) const;
    bool isKnown(const QString &id) const { return m_known.contains(id); }
    // False when the id has no command.
    bool run(const QString &id) const;

Q_SIGNALS:
    // A command came or went.
    void availabilityChanged(const QString &id, bool available);

private:
    QSet<QString> m_known;
    QHash<QString, std::function<void()>> m_commands;
};
