/*
 * Holds the book ranges offered as scopes, and the rules by which heading entries are labelled,
 * numbered, ordered and found. The heading groups are derived from the search presets, so changing
 * a preset changes both.
 */
#include "searchscopes.h"

#include "bookcatalogue.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace SearchScopes {

const std::array<Scope, 10> &findPresets()
{
    // The position is the entry number in the selector, so NoBooksPreset must keep pointing at
    // \"Keins\".
    static const std::array<Scope, 10> presets = {{
        {"Alles", 0, 65},
        {"Keins", -1, -1},
        {"Altes Testament", 0, 38},
        {"Neues Testament", 39, 65},
        {"Geschichtsbücher AT", 0, 16},
        {"Poetische Bücher", 17, 21},
        {"Prophetische Bücher AT", 22, 38},
        {"Geschichtsbücher NT", 39, 43},
        {"Briefe", 44, 64},
        {"Prophetisches Buch NT", 65, 65},
    }};
    return presets;
}

const std::array<Scope, 9> &headingGroupScopes()
{
    // The search presets without "Keins".
    static const std::array<Scope, 9> scopes = [] {
        std::array<Scope, 9> result{};
        // Only \"Keins\" has a negative start, so nine of the ten are copied in order and fill the
        // result exactly; the array sizes must change along with the presets.
        std::copy_if(findPresets().cbegin(), findPresets().cend(), result.begin(),
                     [](const Scope &scope) { return scope.first >= 0; });
        return result;
    }();
    return scopes;
}

} // namespace SearchScopes

namespace HeadingListRules {

QString groupEntryText(const QString &name, int bookIndex)
{
    return name + QStringLiteral(" [") + BookCatalogue::shortName(bookIndex) + QLatin1Char(']');
}

int groupItemData(int bookIndex, int headingIndex)
{
    // The heading index must stay below 1000, or it spills into the book: book 3 with heading 1000
    // gives 4000, which reads as book 4, heading 0.
    return bookIndex * 1000 + headingIndex;
}

void splitGroupItemData(int itemData, int *bookIndex, int *headingIndex)
{
    // 18007 splits into \"18\" and \"007\", book 18 and heading 7; 45 has no digits left for the
    // book, so it is book 0, heading 45.
    const QString digits = QString::number(itemData);
    *headingIndex = digits.right(3).toInt();
    *bookIndex = digits.size() > 3 ? digits.left(digits.size() - 3).toInt() : 0;
}

bool lessThan(const QString &a, const QString &b)
{
    // Built once, on first use, as sorting compares many pairs. Without numeric mode digits
    // compare one by one, so \"10\" comes before \"2\".
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator.compare(a, b) < 0;
}

int findByBeginning(const QStringList &entries, const QString &text)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // An empty text matches the first entry, so it gives 0 unless the list is empty.
        if (entries[i].startsWith(text, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

QList<int> searchInList(const QStringList &entries, const QString &text)
{
    QList<int> found;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].contains(text, Qt::CaseInsensitive))
            found.append(int(i));
    }
    return found;
}

QString caption(int entryCount)
{
    return QStringLiteral("Überschriften-Liste [Einträge: %1]").arg(entryCount);
}

} // namespace HeadingListRules
