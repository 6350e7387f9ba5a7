/*
 * Keeps the titles and paths in two parallel lists that change together, so one index finds both.
 * load() and save() copy them from and to numbered slots of the settings store; the other methods
 * work on the lists in memory only.
 */
#include "playlist.h"

#include "settingsstore.h"

namespace {
const QString NameSection = QStringLiteral("PlaylistName");
const QString PathSection = QStringLiteral("PlaylistPath");
} // namespace

void Playlist::load(const SettingsStore &store)
{
    m_titles.clear();
    m_paths.clear();
    for (int slot = 0; slot < Capacity; ++slot) {
        const QString key = QString::number(slot);
        const QString title = store.get(NameSection, key);
        // Closes gaps: titles in slots 0 and 2 become positions 0 and 1, and the next save()
        // writes them so.
        if (title.isEmpty())
            continue;
        m_titles.append(title);
        m_paths.append(store.get(PathSection, key));
    }
}

void Playlist::save(SettingsStore &store) const
{
    for (int slot = 0; slot < Capacity; ++slot) {
        const QString key = QString::number(slot);
        // Past the end title() and path() return empty strings, which overwrite the entries of
        // removed titles.
        store.save(NameSection, key, title(slot));
        store.save(PathSection, key, path(slot));
    }
}

bool Playlist::add(const QString &folder, const QString &fileName)
{
    if (isFull() || fileName.isEmpty())
        return false;
    QString joined = folder;
    // The root "/" keeps its slash; "/music//" becomes "/music/" before the name is added.
    while (joined.endsWith(QLatin1Char('/')) && joined.size() > 1)
        joined.chop(1);
    if (!joined.endsWith(QLatin1Char('/')))
        joined += QLatin1Char('/');
    m_titles.append(fileName);
    m_paths.append(joined + fileName);
    return true;
}

void Playlist::remove(int position)
{
    if (position < 0 || position >= count())
        return;
    m_titles.removeAt(position);
    m_paths.removeAt(position);
}

int Playlist::moveUp(int position)
{
    if (position <= 0 || position >= count())
        return position;
    m_titles.swapItemsAt(position, position - 1);
    m_paths.swapItemsAt(position, position - 1);
    return position - 1;
}

int Playlist::moveDown(int position)
{
    if (position < 0 || position >= count() - 1)
        return position;
    m_titles.swapItemsAt(position, position + 1);
    m_paths.swapItemsAt(position, position + 1);
    return position + 1;
}
