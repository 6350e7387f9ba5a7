#pragma once

#include "sectionrecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct TranslationEntry
{
    QString path;  // full path of the ".btd" file, empty when the slot is free
    QString title; // display name from the file header
    int slot = -1;
    bool inUse() const { return !title.trimmed().isEmpty(); }
};

// The 20 translation slots, filled once at start from the ".btd" files of the program folder
// (and of the user's data folder when the program folder is read-only).
class TranslationTable
{
public:
    static constexpr int SlotCount = 20;

    // The ".btd" files of a folder in listing order (by name), at most 20.
    static QStringList discover(const QString &folder);
    // The same over several folders, each in listing order, the folders in the order given,
    // at most 20 in all.
    static QStringList discover(const QStringList &folders);

    // Gives each file the slot its header names. Stops at the first file whose title cannot
    // be read; a slot number outside 0..19 skips the file; a later file replaces an earlier
    // one of the same number.
    void assign(const QStringList &files);
    // The file whose title could not be read and so ended the assignment; empty when none.
    QString damagedFile() const { return m_damagedFile; }
    void clear();

    const TranslationEntry &entry(int slot) const;
    QString path(int slot) const; // empty for a free or invalid slot
    bool inUse(int slot) const;
    bool isEmpty() const;

    struct SelectorItem
    {
        QString title;
        int slot;
    };
    // What a translation selector lists: the slots in use in ascending order.
    QList<SelectorItem> selectorItems() const;

    // The chapter and verse of a position in a book of a translation, read from its verse index
    // (VerseIndex::chapterAtPosition); 1,1 with the data reader's message when it cannot be read.
    Result<ChapterVerse> chapterAtPosition(int slot, int bookIndex, qint32 position) const;

    // The program-wide table.
    static TranslationTable &instance();

private:
    std::array<TranslationEntry, SlotCount> m_entries;
    QString m_damagedFile;
};
