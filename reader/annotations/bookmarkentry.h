#pragma once

#include "fixedtext.h"

#include <QString>
#include <QtGlobal>

// A named place in the text of one book of one translation.
struct BookmarkEntry
{
    static constexpr int TextWidth = 100;

    quint8 translation = 0; // TranslationSlot of the view the bookmark was made in
    quint8 book = 0;        // BookIndex
    qint32 position = 0;    // character position in the book's text
    QString description = FixedText::blank(TextWidth);

    QString &text() { return description; }
    const QString &text() const { return description; }

    friend bool operator==(const BookmarkEntry &, const BookmarkEntry &) = default;
};
