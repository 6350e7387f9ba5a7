#pragma once

#include "readinglist.h"
#include "usermessage.h"

#include <QByteArray>
#include <QString>

class PersistedState;

// The import of a reading-list file: read the flags into a list of its own, then replace the
// user's list at once. A regular file (1208 bytes of 0 and 1) is taken without a question;
// a file of another size or with other values gets one, so that a wrong file chosen by
// mistake cannot wipe the reading list. Nothing changes before apply().
class ReadingListImportPlan
{
public:
    static ReadingListImportPlan read(const QString &path);
    // The same from the first bytes of a file and its whole size (-1: unknown).
    static ReadingListImportPlan fromBytes(const QByteArray &head, qint64 fileSize);

    bool ok() const { return m_failure.isEmpty(); }
    const UserMessage &failure() const { return m_failure; }

    // Empty for a regular file; else a Yes/No question that tells what is odd about it.
    const UserMessage &question() const { return m_question; }

    // The list as it will be taken: flags beyond the end of a short file are 0.
    const ReadingList &list() const { return m_list; }
    // The number of flags the file held (at most 1208).
    int flagsRead() const { return m_flagsRead; }

    // Replaces the reading list and its per-book form; returns the message to show.
    UserMessage apply(PersistedState &state) const;

private:
    ReadingList m_list;
    int m_flagsRead = 0;
    UserMessage m_question;
    UserMessage m_failure;
};
