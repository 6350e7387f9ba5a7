#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// The music player's titles: up to 100, each a file name and its full path, kept together
// from slot 0 on in playing order. Stored as section "PlaylistName" (titles) and
// "PlaylistPath" (paths), keys "0" to "99"; free slots are written as empty strings.
class Playlist
{
public:
    static constexpr int Capacity = 100;

    // Slots with a title are taken in slot order; empty ones are skipped.
    void load(const SettingsStore &store);
    // Writes all 100 slots of both sections.
    void save(SettingsStore &store) const;

    int count() const { return int(m_titles.size()); }
    bool isEmpty() const { return m_titles.isEmpty(); }
    bool isFull() const { return count() >= Capacity; }
    QString title(int position) const { return m_titles.value(position); }
    QString path(int position) const { return m_paths.value(position); }
    const QStringList &titles() const { return m_titles; }

    // Appends folder/fileName joined with exactly one separator; false when full or the name
    // is empty. Returns the new position through the list's end.
    bool add(const QString &folder, const QString &fileName);
    void remove(int position);
    // Moves the title one place; returns its new position (unchanged at either end).
    int moveUp(int position);
    int moveDown(int position);

private:
    QStringList m_titles;
    QStringList m_paths;
};
