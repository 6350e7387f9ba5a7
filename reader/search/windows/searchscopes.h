#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The scope presets of the multi-search and the group scopes of the heading list, and the
// rules of the heading list's entries, as plain functions.
namespace SearchScopes {

struct Scope
{
    const char *text; // UTF-8
    int first;        // BookIndex; -1 for none
    int last;
    QString label() const { return QString::fromUtf8(text); }
    bool contains(int bookIndex) const { return bookIndex >= first && bookIndex <= last; }
};

// The ten presets of the multi-search's `Combo2`, "Alles" to "Prophetisches Buch NT".
const std::array<Scope, 10> &findPresets();
constexpr int NoBooksPreset = 1; // "Keins", chosen at load

// The nine group scopes of the heading list's `Combo1`, after its 66 books.
const std::array<Scope, 9> &headingGroupScopes();
constexpr int FirstGroupEntry = 66;

} // namespace SearchScopes

namespace HeadingListRules {

// A group entry: the heading's name + " [" + the book's short name + "]".
QString groupEntryText(const QString &name, int bookIndex);
// BookIndex * 1000 + heading index.
int groupItemData(int bookIndex, int headingIndex);
// The item data in decimal: the last three digits are the heading, the digits before them the
// book (none means 0).
void splitGroupItemData(int itemData, int *bookIndex, int *headingIndex);

// Whether a comes before b in the list's alphabetical order (German, ignoring case).
bool lessThan(const QString &a, const QString &b);

// The first entry that begins with text, ignoring case; -1 for none.
int findByBeginning(const QStringList &entries, const QString &text);
// The indexes of the entries that contain text, ignoring case, in list order.
QList<int> searchInList(const QStringList &entries, const QString &text);

QString caption(int entryCount);

} // namespace HeadingListRules
