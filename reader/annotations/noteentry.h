#pragma once

#include "fixedtext.h"

#include <QString>
#include <QtGlobal>

// A free text the user attached to a place in a book.
struct NoteEntry
{
    static constexpr int TextWidth = 512;

    quint8 translation = 0; // TranslationSlot
    quint8 book = 0;        // BookIndex
    qint32 position = 0;    // character position the note belongs to
    QString note = FixedText::blank(TextWidth);

    QString &text() { return note; }
    const QString &text() const { return note; }

    friend bool operator==(const NoteEntry &, const NoteEntry &) = default;
};
