#pragma once

#include "currenttextposition.h"
#include "selectorsyncguard.h"
#include "textviewhooks.h"

#include <QPointer>

class PersistedState;
class QMenu;
class TranslationTable;

// What all text views share for the whole run.
struct TextViewContext
{
    PersistedState &state;
    const TranslationTable &translations;
    SelectorSyncGuard guard;
    CurrentTextPosition position;
    TextViewHooks hooks;
    // The main window's menu of text commands, popped up as the view's context menu.
    QPointer<QMenu> contextMenu;
};
