#pragma once

#include "persistedstate.h"

#include <QString>

#include <limits>

// A state in which every persisted field differs from its default, with texts at full width
// and umlauts: a save or load that drops, shifts or mangles any field shows up when it is
// compared with a fresh copy.
namespace StateFixture {

inline QString fullWidth(const QString &stem, int width)
{
    QString text = stem;
    while (text.size() < width)
        text += QStringLiteral(" äöüß");
    return text.left(width - 1) + u'!'; // no trailing space: the save would trim it away
}

inline void fill(PersistedState &s)
{
    s.setBookFontSize(PersistedState::LargeBookFont);
    s.setReadingFontName(QStringLiteral("DejaVu Serif Überschrift"));
    s.setReadingFontSize(14);
    s.setMarkedColor(0x10ff80);
    s.setTimerCount(1, 5);
    s.setTimerCount(2, 17);
    s.setTimerCount(3, 300);
    s.setAddProg(QStringLiteral("Notizblock"), QStringLiteral("/usr/bin/gedit äöü"));
    s.setAlarm({7, 45, QStringLiteral("Andacht: Psalm 91"), true});
    SearchHistory history;
    for (int i = 0; i < SearchHistory::Size; ++i)
        history.set(i, QStringLiteral("Suchwort %1 Gnade").arg(i));
    s.setSearchHistory(history);
    s.setAfterShowMode(2);

    for (int k = 0; k < BookmarkList::SlotCount; ++k) {
        BookmarkEntry e;
        e.translation = quint8(k % 20);
        e.book = quint8(k % 66);
        e.position = k == 0 ? std::numeric_limits<qint32>::max() : 1000 * k + 1;
        e.description = k % 2 ? fullWidth(QStringLiteral("Lesezeichen %1").arg(k), 100)
                              : QStringLiteral("Lesezeichen %1").arg(k);
        s.bookmarks().set(k, e);
    }
    for (int k = 0; k < MarkedTextList::SlotCount; ++k) {
        MarkedTextEntry e;
        e.translation = quint8(19 - k % 20);
        e.book = quint8(65 - k % 66);
        e.start = k == 0 ? std::numeric_limits<qint32>::min() : 7 * k;
        e.length = k + 1;
        e.description = fullWidth(QStringLiteral("Wichtig %1").arg(k), 100);
        s.markedTexts().set(k, e);
    }
    for (int k = 0; k < NoteList::SlotCount; ++k) {
        NoteEntry e;
        e.translation = 255;
        e.book = quint8(k % 66);
        e.position = -k;
        e.note = fullWidth(QStringLiteral("Notiz %1\r\nzweite Zeile").arg(k), 512);
        s.notes().set(k, e);
    }
    ReadingList list;
    for (int n = 0; n < ReadingList::Size; n += 3)
        list.setFlag(n, 1);
    s.setReadingList(list);
    for (int k = 0; k < AddInList::SlotCount; ++k)
        s.addIns().set(k, QStringLiteral("Karte %1.bgf").arg(k),
                       QStringLiteral("/home/leser/Karten/Karte %1.bgf").arg(k));
}

} // namespace StateFixture
