#pragma once

#include "annotationdialogs.h"

#include <QtGlobal>

#include <functional>

class PersistedState;
class QWidget;
class TranslationTable;

// What the annotation and reading-list windows work with. The openers may stay empty while
// their view does not exist; the buttons that need them are then disabled.
struct AnnotationWindowContext
{
    PersistedState &state;
    const TranslationTable &translations;
    // A text view at a passage: translation slot, book, position and the length selected.
    std::function<void(int translation, int book, qint32 position, int length)> openInTextView = {};
    // The book view at a position, and at chapter and verse entries (number - 1).
    std::function<void(int translation, int book, qint32 position)> openInBookView = {};
    std::function<void(int translation, int book, int chapterEntry, int verseEntry)> openBookViewAt = {};
    // What a list window does with itself after it has shown a passage.
    std::function<void(QWidget *window)> afterShow = {};
    AnnotationDialogs dialogs = AnnotationDialogs::standard();
};
