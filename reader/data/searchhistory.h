#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The ten most recent search texts, newest first, shared by every search field.
class SearchHistory
{
public:
    static constexpr int Size = 10;

    // An empty text for an index outside 0..9.
    QString at(int index) const;
    void set(int index, const QString &text);
    QStringList texts() const;

    // Enters a search text: with its surrounding spaces removed it is compared exactly
    // (case-sensitive) with the entries, also without their spaces; when none equals it, it
    // becomes the first entry and the last one drops out. A blank text is not entered.
    // True when the history changed.
    bool remember(const QString &text);

    friend bool operator==(const SearchHistory &, const SearchHistory &) = default;

private:
    std::array<QString, Size> m_texts;
};
