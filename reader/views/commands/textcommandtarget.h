#pragma once

#include "sectionrecords.h"

#include <QString>

#include <optional>

class QTextEdit;

// What the text commands of the context menu need of the window they act on: its text
// control and which translation and book it shows.
class TextCommandTarget
{
public:
    virtual ~TextCommandTarget() = default;

    virtual QTextEdit *textControl() const = 0;
    // The slot of the chosen translation; -1 when none is chosen.
    virtual int translationSlot() const = 0;
    // The chosen book; -1 when none is chosen.
    virtual int bookIndex() const = 0;
    // A note was made in this window; it may show it at once.
    virtual void notesChanged() {}
    // Chapter and verse of a text position; nothing when the window cannot tell.
    virtual std::optional<ChapterVerse> verseAt(int position) const
    {
        Q_UNUSED(position);
        return std::nullopt;
    }
    // The title of the translation shown; empty when none is chosen.
    virtual QString translationTitle() const { return {}; }
};
