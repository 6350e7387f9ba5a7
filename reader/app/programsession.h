#pragma once

#include "bookreadahead.h"
#include "persistedstate.h"
#include "settingsstore.h"
#include "startup.h"
#include "usermessage.h"

#include <QStringList>

#include <memory>

class StateAutosaver;
class TranslationTable;

// What lives for the whole run: the settings store, the user's state loaded from it and the
// autosaver that keeps the store up to date after every change.
class ProgramSession
{
public:
    explicit ProgramSession(const QString &programFolder);
    ProgramSession(const QString &programFolder, const QString &storePath);
    ~ProgramSession();

    SettingsStore &store() { return m_store; }
    PersistedState &state() { return m_state; }
    const QString &programFolder() const { return m_programFolder; }

    // The start-up steps that load the state; openMainWindow is left to the caller.
    Startup::Steps startupSteps();

    static QString updateQuestion();
    static QString germanBibleQuestion();
    // Asks once, when no translation of the table is German, and opens LesepultUpdate on the
    // German modules after Yes; the answer is kept, so that No is not asked again.
    void offerGermanBible(const TranslationTable &table);

    // Values the load had to replace ("section/key"), and the one message that tells the
    // user which sections were reset; empty when nothing was.
    const QStringList &resetValues() const { return m_resetValues; }
    static QString resetMessage(const QStringList &resetValues);
    // Shows that message once, after start; later calls show nothing.
    void reportResetValues();

    // What the user reads when the store cannot be written: what failed, why and where.
    static UserMessage saveFailureMessage(const QString &storePath, const QString &reason);
    // Until the store can be written again, the user has been told.
    bool saveFailureShown() const { return m_saveFailureShown; }
    StateAutosaver *autosaver() const { return m_autosaver.get(); }

private:
    void onStoreSynced(bool ok);

    QString m_programFolder;
    SettingsStore m_store;
    PersistedState m_state;
    std::unique_ptr<StateAutosaver> m_autosaver;
    std::unique_ptr<BookReadAhead> m_readAhead;
    QStringList m_resetValues;
    bool m_resetReported = false;
    bool m_saveFailureShown = false;
};
