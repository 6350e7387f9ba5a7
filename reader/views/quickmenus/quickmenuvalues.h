#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

// What an opener hands a quick menu and gets back: filled before the menu is shown and read
// after it has closed.
struct QuickMenuValues
{
    QStringList texts;     // one per entry
    QList<QColor> colours; // face colour (book menu) or text colour (heading menu) per entry
    // In: the entry to show. Out: the chosen entry, unchanged when the menu closed without one.
    int currentIndex = 0;

    // The program-wide set the quick menus share.
    static QuickMenuValues &shared();
};
