#pragma once

#include "bookmarklist.h"
#include "markedtextlist.h"
#include "notelist.h"

#include <QString>

#include <limits>

// Lists whose every field differs from slot to slot, with texts at full width, umlauts and
// extreme numbers: an export or import that drops, shifts or mangles a field shows up when the
// result is compared with the original.
namespace ListFixture {

// Ends in a non-space so that the field is used to its last character.
inline QString fullWidth(const QString &stem, int width)
{
    QString text = stem;
    while (text.size() < width)
        text += QStringLiteral(" äöüÄÖÜß€");
    return text.left(width - 1) + u'!';
}

inline QString textFor(const QString &stem, int slot, int width)
{
    switch (slot % 3) {
    case 0:
        return fullWidth(stem, width);
    case 1:
        return stem + QStringLiteral(" Größe");
    default:
        return stem + QStringLiteral("\r\nzweite Zeile «Überschrift» – Ende");
    }
}

inline qint32 numberFor(int slot, qint32 base)
{
    if (slot == 0)
        return std::numeric_limits<qint32>::max();
    if (slot == 1)
        return std::numeric_limits<qint32>::min();
    return base * slot - 7;
}

// Every slot of `slots` in use, the others free.
template <typename List> List make(const QList<int> &slots);

template <> inline BookmarkList make<BookmarkList>(const QList<int> &slots)
{
    BookmarkList list;
    for (const int k : slots) {
        BookmarkEntry e;
        e.translation = quint8(k % 20);
        e.book = quint8(k % 66);
        e.position = numberFor(k, 1009);
        e.description = textFor(QStringLiteral("Lesezeichen %1").arg(k), k, 100);
        list.set(k, e);
    }
    return list;
}

template <> inline MarkedTextList make<MarkedTextList>(const QList<int> &slots)
{
    MarkedTextList list;
    for (const int k : slots) {
        MarkedTextEntry e;
        e.translation = quint8(19 - k % 20);
        e.book = quint8(65 - k % 66);
        e.start = numberFor(k, 3001);
        e.length = numberFor(k + 2, -17);
        e.description = textFor(QStringLiteral("Wichtig %1").arg(k), k, 100);
        list.set(k, e);
    }
    return list;
}

template <> inline NoteList make<NoteList>(const QList<int> &slots)
{
    NoteList list;
    for (const int k : slots) {
        NoteEntry e;
        e.translation = quint8((k * 3) % 20);
        e.book = quint8((k * 7) % 66);
        e.position = numberFor(k, 65537);
        e.note = textFor(QStringLiteral("Notiz %1").arg(k), k, 512);
        list.set(k, e);
    }
    return list;
}

inline QList<int> range(int first, int last)
{
    QList<int> slots;
    for (int k = first; k <= last; ++k)
        slots.append(k);
    return slots;
}

} // namespace ListFixture
