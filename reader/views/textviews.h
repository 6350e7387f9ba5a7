#pragma once

#include "textviewcontext.h"
#include "textviewregistry.h"

#include <QObject>
#include <QPointer>

#include <memory>

class FrmTxt;
class PersistedState;
class QMdiArea;
class QMenu;
class TextCommands;
class TranslationTable;

// Opens text views in the main window's child-window area, numbers them, and holds what
// they share: the selector guard, the current text position and the context menu with its
// commands, which act on the active view.
class TextViews : public QObject
{
    Q_OBJECT

public:
    // contextMenu is the main window's (empty) menu of text commands; this fills it. Nothing
    // passed is owned; all must outlive this object.
    TextViews(PersistedState &state, const TranslationTable &translations, QMdiArea *area,
              QMenu *contextMenu, QObject *parent = nullptr);
    ~TextViews() override;

    // Opens a new view at a passage: chapter and verse entries are selector indices
    // (number - 1); a heading entry of 0 or more selects by heading instead.
    FrmTxt *OpenTextView(int translationSlot, int bookIndex, int chapterEntry, int verseEntry,
                         int headingEntry);
    // Opens a new view at the verse holding position and selects length characters there.
    FrmTxt *OpenPassageInTextView(int translationSlot, int bookIndex, qint32 position, int length);

    // The view of the active child window, if that is a text view.
    FrmTxt *activeView() const;

    TextViewRegistry &registry() { return m_registry; }
    TextViewContext &context() { return m_context; }
    TextViewHooks &hooks() { return m_context.hooks; }
    TextCommands &commands() { return *m_commands; }

private:
    QMdiArea *m_area;
    TextViewContext m_context;
    TextViewRegistry m_registry;
    std::unique_ptr<TextCommands> m_commands;
};
