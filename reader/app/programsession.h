#pragma once

#include "bookreadahead.h"
#include "persistedstate.h"
#include "settingsstore.h"
#include "startup.h"
#include "usermessage.h"

#include <QStringList>

#include <functional>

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
    // Shows that message once, after start, behind the one about a store that could not be
    // read at all; later calls show nothing.
    void reportResetValues();
    // What the user reads when something else than a file lies where the store should be.
    static UserMessage openFailureMessage(const QString &reason);

    // What the user reads when the store cannot be written: what failed, why and where.
    static UserMessage saveFailureMessage(const QString &storePath, const QString &reason);
    // Until the store can be written again, the user has been told.
    bool saveFailureShown() const { return m_saveFailureShown; }
    StateAutosaver *autosaver() const { return m_autosaver.get(); }

    // The save of the exit sequence; windowValues writes what the main window keeps itself.
    // When the store cannot be written the user learns what was not saved and where, and
    // chooses between "Erneut versuchen" (the lists stay in memory, the save runs again) and
    // "Trotzdem beenden". Asks only in the first exit sequence: the one when the window is
    // finally unloaded saves once more without a word. True when everything was saved.
    bool saveAtExit(const std::function<void()> &windowValues = {});
    static UserMessage exitFailureQuestion(const QString &storePath, const QString &reason,
                                           const QStringList &unsavedParts);
    static QString retryAnswer() { return QStringLiteral("Erneut versuchen"); }
    static QString quitAnswer() { return QStringLiteral("Trotzdem beenden"); }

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
    bool m_exiting = false;
    bool m_exitAsked = false;
};
