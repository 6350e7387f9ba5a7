#pragma once

#include "bookmarklist.h"
#include "listfiledescription.h"
#include "markedtextlist.h"
#include "notelist.h"
#include "usermessage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

class PersistedState;

// The import of a marked-text, bookmark or note file in the steps the user goes through:
// read the file into a table of its own, show the notices, ask whether to replace or to add
// (and, for replacing, once more), then apply. Nothing in the user's lists changes before
// replace() or add(), so a failure or a No at any step leaves them as they were.
//
// A record's slot is free when its text holds nothing but spaces or zero bytes; the export
// leaves such records for the free slots between entries.
class ListImportPlan
{
public:
    // kind is one of the three list kinds.
    static ListImportPlan read(ListFileKind kind, const QString &path);
    // The same from the first bytes of a file and its whole size (-1: unknown, goes on).
    static ListImportPlan fromBytes(ListFileKind kind, const QByteArray &head, qint64 fileSize);

    ListFileKind kind() const { return m_kind; }

    // False when the file could not be read; failure() is the error box to show then.
    bool ok() const { return m_failure.isEmpty(); }
    const UserMessage &failure() const { return m_failure; }

    // Information about what the file held beyond the records read, shown before the
    // first question.
    const QList<UserMessage> &notices() const { return m_notices; }

    // Yes replaces (after replaceQuestion()), No adds, Cancel ends with no change.
    UserMessage choiceQuestion() const;
    UserMessage replaceQuestion() const;

    // Records read from the file (the count the choice question names) and, of these, the
    // entries in use.
    int recordsRead() const { return m_recordsRead; }
    int entryCount() const;

    // The table as read: slot n holds record n + 1. Null for another kind or a failure.
    template <typename List> const List *table() const { return std::get_if<List>(&m_table); }

    // The list slots that add() would fill, in file order; shorter than entryCount() when
    // the list has fewer free slots.
    QList<int> addTargets(const PersistedState &state) const;

    // Each slot of the list becomes the slot of the same number read from the file.
    // Returns the message to show.
    UserMessage replace(PersistedState &state) const;
    // The entries go, in file order, into the free slots of the list from the lowest up;
    // entries beyond the last free slot are dropped. Returns the message to show.
    UserMessage add(PersistedState &state) const;

private:
    explicit ListImportPlan(ListFileKind kind)
        : m_kind(kind)
    {
    }
    template <typename List> void fill(const QByteArray &head, qint64 fileSize);

    ListFileKind m_kind;
    std::variant<std::monostate, MarkedTextList, BookmarkList, NoteList> m_table;
    int m_recordsRead = 0;
    QList<UserMessage> m_notices;
    UserMessage m_failure;
};
