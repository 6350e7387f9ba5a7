#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The commands of the menu items, by item name. Most windows the menus open come with later
// work; until one registers its command, the item stays disabled.
class CommandRegistry
{
public:
    // An empty command removes the item's command.
    void set(const QString &itemName, std::function<void()> command);
    bool has(const QString &itemName) const;
    // False when the item has no command.
    bool run(const QString &itemName) const;

private:
    QHash<QString, std::function<void()>> m_commands;
};
