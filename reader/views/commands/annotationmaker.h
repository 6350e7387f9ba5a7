#pragma once

#include <QString>

#include <functional>

class PersistedState;
class TextCommandTarget;

// Makes bookmarks, marked texts and notes from the selection of a view. The lists are the
// state's, so a new entry is saved with everything else.
class AnnotationMaker
{
public:
    // An input box: prompt, title, proposed text; returns the answer, empty when cancelled.
    using InputProvider = std::function<QString(const QString &prompt, const QString &title,
                                                const QString &proposed)>;
    // The note editor: gets the proposed text, returns what its buffer holds afterwards.
    using NoteEditor = std::function<QString(const QString &buffer)>;

    AnnotationMaker(PersistedState &state, InputProvider input, NoteEditor editNote);

    void MakeBookmark(TextCommandTarget &view);
    // Colours the selection at once when the entry was stored.
    void MakeMarkedText(TextCommandTarget &view);
    void MakeNote(TextCommandTarget &view);

    static QString bookmarkPrompt();
    static QString markedTextPrompt();

private:
    PersistedState &m_state;
    InputProvider m_input;
    NoteEditor m_editNote;
};
