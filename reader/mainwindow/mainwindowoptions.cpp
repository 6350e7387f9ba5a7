/*
 * Turns the stored texts of the main window's settings into typed values. Text that cannot be
 * understood falls back to a default instead of reporting an error, so one bad entry does not
 * disturb the others. Reading and writing a flag as text sit side by side here, and must agree for
 * a saved choice to come back.
 */
#include "mainwindowoptions.h"

#include "persistedstate.h"
#include "settingsstore.h"

MainWindowOptions MainWindowOptions::read(const SettingsStore &store)
{
    const QString options = QStringLiteral("Options");
    auto numberAt = [&](const QString &key, int defaultValue) {
        return number(store.get(options, key), defaultValue);
    };
    MainWindowOptions o;
    o.toolsPanel = booleanText(store.get(options, QStringLiteral("ToolsPanel")), true);
    // The number is kept as it stands: a stored "2" stays 2, and the main window, which acts only
    // on 1, then skips the step.
    o.showGoodWord = numberAt(QStringLiteral("Show Good Word at Startup"), 1);
    o.showTips = numberAt(QStringLiteral("Show Tips at Startup"), 1);
    // Only the exact text arms the alarm; "True" or "-1" were never written by the program.
    o.alarmOn = store.get(QStringLiteral("UserTimer"), QStringLiteral("On")) == u"1";
    o.newMenuShow = numberAt(QStringLiteral("NewMenuShow"), 1);
    o.newMenuXP = numberAt(QStringLiteral("NewMenuXP"), 1);
    // A mode the menu does not offer is reset (and reported) by the load as well.
    o.windowState = numberAt(QStringLiteral("WindowState"), PersistedState::DefaultAfterShowMode);
    if (o.windowState < PersistedState::MinAfterShowMode ||
        o.windowState > PersistedState::MaxAfterShowMode)
        o.windowState = PersistedState::DefaultAfterShowMode;
    return o;
}

bool MainWindowOptions::booleanText(const QString &text, bool defaultValue)
{
    const QString t = text.trimmed().toLower();
    if (t == u"true" || t == u"-1" || t == u"1")
        return true;
    if (t == u"false" || t == u"0")
        return false;
    return defaultValue;
}

QString MainWindowOptions::booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

int MainWindowOptions::number(const QString &text, int defaultValue)
{
    bool ok = false;
    // Base 10 accepts no prefix, so "0x10" gives the default, as does a number too large for an
    // int.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : defaultValue;
}
