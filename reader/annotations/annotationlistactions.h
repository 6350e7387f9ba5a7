#pragma once

#include "annotationkind.h"
#include "usermessage.h"

#include <QString>

class PersistedState;

// What the buttons of a bookmark, marked-text or note window do to its list, and the texts
// they show. The window asks the questions and the input; these change the list.
class AnnotationListActions
{
public:
    enum class Operation { Delete, Change, Show };

    struct InputRequest
    {
        QString prompt;
        QString title;
        QString proposal;
    };

    explicit AnnotationListActions(AnnotationKind kind)
        : m_kind(kind)
    {
    }

    AnnotationKind kind() const { return m_kind; }

    static UserMessage clearQuestion();
    // Empties every slot: one change for the whole list.
    void clearAll(PersistedState &state) const;

    // The message of Delete or Change when no line is selected.
    UserMessage noSelectionMessage(Operation operation) const;
    void remove(PersistedState &state, int slot) const;

    // The input box of Change (bookmarks, marked texts) or the note editor (notes), with the
    // slot's text as proposal.
    InputRequest changeRequest(const PersistedState &state, int slot) const;
    // Stores the answer cut to the field width; false, and nothing changes, when it holds
    // nothing but spaces (the input was cancelled) or the slot is not in use.
    bool change(PersistedState &state, int slot, const QString &answer) const;

    // After a fill the window selects the line at the position it had, which after sorting
    // may stand for another entry; -1 when the list has no line.
    static int rowAfterRefill(int previousRow, int lineCount);

    // Closing the bookmark and marked-text windows packs their lists; the note list keeps
    // its slots.
    void closeWindow(PersistedState &state) const;

    // The quick view of a marked text: the marked plain text, or a notice when it is longer
    // than a text box shows.
    static QString quickViewText(const QString &markedPlainText);
    static constexpr int QuickViewLimit = 29999;

    // The colour the dialog returned becomes the marking colour unless it is 0: the dialog
    // was cancelled or black chosen, which would hide the marked text. True when taken.
    static bool takeMarkingColor(PersistedState &state, int chosen);

private:
    AnnotationKind m_kind;
};
