#pragma once

#include "fixedtext.h"

#include <QString>
#include <QtGlobal>

// A range of a book's text that the user marked as important; the views show it in colour.
struct MarkedTextEntry
{
    static constexpr int TextWidth = 100;

    quint8 translation = 0; // TranslationSlot
    quint8 book = 0;        // BookIndex
    qint32 start = 0;       // position of the first marked character
    qint32 length = 0;      // number of marked characters
    QString description = FixedText::blank(TextWidth);

    QString &text() { return description; }
    const QString &text() const { return description; }

    friend bool operator==(const MarkedTextEntry &, const MarkedTextEntry &) = default;
};
