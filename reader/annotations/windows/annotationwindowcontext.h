#pragma once

#include "annotationdialogs.h"

class Navigator;
class PersistedState;
class TranslationTable;

// What the annotation and reading-list windows work with: the user's lists, the translations,
// the navigator that shows passages, and the dialogs (replaced in tests to answer for the user).
struct AnnotationWindowContext
{
    PersistedState &state;
    const TranslationTable &translations;
    Navigator &navigator;
    AnnotationDialogs dialogs = AnnotationDialogs::standard();
};
