#pragma once

#include <QRegularExpression>
#include <QStringList>

// Starts a program on the X display and watches its windows through the DAMAGE extension:
// when its main window first shows painted pixels, and when painting has settled. Then,
// optionally, presses a key (XTEST), lets it settle again and reads the process's memory.
// Works with any toolkit: it only sees what reaches the X server.
class LaunchProbe
{
public:
    struct Options
    {
        QStringList command;      // program and its arguments
        QRegularExpression title; // the main window's name
        int minimumWidth = 600;   // smaller windows (a splash) do not count
        int quietMs = 250;        // painting has settled after this long without damage
        int timeoutMs = 30000;
        QString keyAfterStart; // e.g. "F3": pressed once the main window settled
    };

    struct Figures
    {
        bool ok = false;
        QString error;
        double firstPaintMs = 0; // launch to the main window's first painted pixels
        double settledMs = 0;    // launch to its last damage before a quiet spell
        double keySettledMs = 0; // key press to the last damage before a quiet spell
        qint64 rssKb = 0;        // after the last settle
        qint64 pssKb = 0;
    };

    static Figures run(const Options &options);
};
