#pragma once

#include <QString>

class NoteList;

// What the note symbol of a view says about the notes near the caret.
struct NoteIndicator
{
    QString title;
    QString text; // empty: the symbol is hidden

    bool isShown() const { return !text.isEmpty(); }
    // Title and text as rich text, at most 400 pixels wide.
    QString toolTip() const;

    // The notes of translation and book whose position lies in first..last (both included),
    // in list order, separated by a line of 40 "-"; more than one gives the plural title.
    static NoteIndicator build(const NoteList &notes, int translation, int book, qint32 first,
                               qint32 last);

    static QString singularTitle() { return QStringLiteral("Notiz/Anmerkung zum Text"); }
    static QString pluralTitle() { return QStringLiteral("Notizen/Anmerkungen zum Text"); }
    static QString separator();
};
