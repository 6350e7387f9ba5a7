#pragma once

#include <QString>

class SettingsStore;

// The options the main window reads from the store when it loads. Values the program never
// writes in such a form (a word where a number belongs) give the default.
struct MainWindowOptions
{
    bool toolsPanel = true;
    int showGoodWord = 1;
    int showTips = 1;
    bool alarmOn = false;
    int newMenuShow = 1;
    int newMenuXP = 1;
    int windowState = 1;

    static MainWindowOptions read(const SettingsStore &store);

    // "True", "-1", "1" are true and "False", "0" false, in any case; anything else gives
    // defaultValue.
    static bool booleanText(const QString &text, bool defaultValue);
    static QString booleanText(bool value);
    // A whole decimal number, spaces around it allowed; anything else gives defaultValue.
    static int number(const QString &text, int defaultValue);
};
