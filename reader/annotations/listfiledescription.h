#pragma once

#include "usermessage.h"

#include <QString>

// The four list files of the import/export window.
enum class ListFileKind { MarkedTexts, Bookmarks, Notes, ReadingList };

// What the file dialogs and questions of one list file kind show.
struct ListFileDescription
{
    QString extension;         // ".bmt"
    QString filterName;        // "Bibel markierte Text-Liste (*.bmt)"
    QString filterPattern;     // "*.bmt"
    QString importTitle;       // dialog title prefix; the dialog adds " - Öffnen"
    QString exportTitle;       // dialog title prefix; the dialog adds " - Speichern unter"
    int recordSize = 0;        // bytes per record; the whole file for the reading list
    int capacity = 0;          // slots of the list; 1 for the reading list
    QString replacePromptLine; // empty for the reading list, which has no questions
    QString replaceQuestion;
    QString importCaption; // the buttons of the import/export window
    QString exportCaption;

    static const ListFileDescription &of(ListFileKind kind);

    // Shown when the import/export window opens.
    static UserMessage openingTip();
};
