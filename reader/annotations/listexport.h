#pragma once

#include "listfiledescription.h"
#include "usermessage.h"

#include <QByteArray>
#include <QString>

class PersistedState;

// Writing one of the four lists to a file chosen in the save dialog.
class ListExport
{
public:
    // The name with the kind's extension appended, unless its last four characters are
    // the extension in any case.
    static QString withExtension(const QString &fileName, ListFileKind kind);

    // True when the file exists, so that replaceFileQuestion() must be asked first.
    static bool needsReplaceQuestion(const QString &path);
    static UserMessage replaceFileQuestion();

    // The file's bytes: each slot in use at its own record, or the 1208 reading-list flags
    // as 1 for read and 0 for unread.
    static QByteArray fileBytes(ListFileKind kind, const PersistedState &state);

    struct Outcome
    {
        bool ok = false;
        UserMessage message; // "Die Datei wurde erstellt" or the error box
    };
    // Writes the file atomically: on failure an existing file stays as it was.
    static Outcome write(ListFileKind kind, const PersistedState &state, const QString &path);
};
