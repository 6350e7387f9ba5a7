/*
 * Keeps one callable per item name; run() looks it up, calls it and reports whether there was one.
 */
#include "commandregistry.h"

void CommandRegistry::set(const QString &itemName, std::function<void()> command)
{
    // An empty std::function tests as false; calling one would throw.
    if (command)
        m_commands.insert(itemName, std::move(command));
    else
        m_commands.remove(itemName);
}

bool CommandRegistry::has(const QString &itemName) const
{
    return m_commands.contains(itemName);
}

bool CommandRegistry::run(const QString &itemName) const
{
    const auto it = m_commands.constFind(itemName);
    if (it == m_commands.cend())
        return false;
    // A copy: the command may replace itself while it runs.
    const std::function<void()> command = it.value();
    command();
    return true;
}
