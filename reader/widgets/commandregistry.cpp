/*
 * Keeps one function per command id and accepts only ids from the set given at construction.
 * Listeners hear when an id gains or loses its command, and running an id looks up its function
 * and calls it.
 */
#include "commandregistry.h"

#include "commandids.h"

#include <QDebug>

CommandRegistry::CommandRegistry(QObject *parent)
    : CommandRegistry(CommandId::all(), parent)
{
}

CommandRegistry::CommandRegistry(const QStringList &knownIds, QObject *parent)
    : QObject(parent)
    , m_known(knownIds.cbegin(), knownIds.cend())
{
}

bool CommandRegistry::set(const QString &id, std::function<void()> command)
{
    if (!isKnown(id)) {
        qWarning("CommandRegistry: unknown command id \"%s\"", qUtf8Printable(id));
        return false;
    }
    const bool had = has(id);
    // An empty function is never stored, so whatever run() finds can be called.
    if (command)
        m_commands.insert(id, std::move(command));
    else
        m_commands.remove(id);
    // Replacing one command with another sends no signal, as the id stays available.
    if (had != has(id))
        Q_EMIT availabilityChanged(id, has(id));
    return true;
}

bool CommandRegistry::has(const QString &id) const
{
    return m_commands.contains(id);
}

bool CommandRegistry::run(const QString &id) const
{
    const auto it = m_commands.constFind(id);
    if (it == m_commands.cend())
        return false;
    // A copy: the command may replace itself while it runs.
    const std::function<void()> command = it.value();
    command();
    return true;
}
