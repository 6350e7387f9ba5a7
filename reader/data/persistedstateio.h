#pragma once

#include "storemend.h"

#include <QString>
#include <QStringList>

#include <functional>

class PersistedState;
class SettingsStore;

// Reads every persisted setting and list from the store into state, in the steps start-up
// reports on its splash. Before each step progress (when given) receives the step's text:
// "lade Einstellungen", "lade Lesezeichen", "lade Lesezeichen 2", "lade Lesezeichen 3",
// "lade Leseliste", "lade Add-Ins liste".
//
// An absent key gives its default. A stored value that does not fit its field (not a number,
// out of the field's range, a text of absurd length) gives the default too and loading goes
// on: stopping would let the next save overwrite everything not yet loaded. The addresses
// ("section/key") of such values are returned.
//
// When "UserProgPath" / "Path" is blank, programFolder is saved under it.
QStringList LoadPersistedState(SettingsStore &store, PersistedState &state,
                               const QString &programFolder,
                               const std::function<void(const QString &)> &progress = {});

// The sections of the lists whose keys are slot numbers, with their slots: what the store
// keeps of them (SettingsStore).
QList<StoreMend::ListKeys> PersistedListKeys();

// Writes every value that is saved at exit, all list slots included, and syncs the store.
// False when the store could not be written.
bool SavePersistedState(SettingsStore &store, const PersistedState &state);

// The parts of state that the store file at storePath does not hold as they are in state, by
// the names the user knows them by ("Lesezeichen", "Wichtige Texte", "Notizen", "Leseliste",
// "Add-Ins", "Suchverlauf", "Einstellungen"); every part when the file cannot be read. Reads
// the file and writes nothing.
QStringList UnsavedParts(const QString &storePath, const PersistedState &state);

// Writes the reading font's name and size together and syncs the store; the font commands
// keep it at once instead of at exit. False when the store could not be written.
bool SaveReadingFont(SettingsStore &store, const PersistedState &state);
