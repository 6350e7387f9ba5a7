#pragma once

#include "currenttextposition.h"
#include "selectorsyncguard.h"

#include <QPointer>

class Navigator;
class PersistedState;
class QMenu;
class TranslationTable;

// What all text views share for the whole run.
struct TextViewContext
{
    PersistedState &state;
    const TranslationTable &translations;
    Navigator &navigator;
    SelectorSyncGuard guard;
    CurrentTextPosition position;
    // The main window's menu of text commands, popped up as the view's context menu.
    QPointer<QMenu> contextMenu;
};
