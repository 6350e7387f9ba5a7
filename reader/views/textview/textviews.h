#pragma once

#include "textviewcontext.h"
#include "textviewregistry.h"

#include "readingresume.h"

#include <QObject>
#include <QPointer>

#include <memory>

class CommandRegistry;
class FrmTxt;
class Navigator;
class PersistedState;
class QMdiArea;
class QMenu;
class TextCommands;
class TranslationTable;
struct Passage;

// Opens text views in the main window's child-window area, numbers them, and holds what
// they share: the selector guard, the current text position and the context menu with its
// commands, which act on the active view.
class TextViews : public QObject
{
    Q_OBJECT

public:
    // contextMenu is the main window's (empty) menu of text commands; this fills it. Nothing
    // passed is owned; all must outlive this object.
    TextViews(QMdiArea *area, Navigator &navigator, PersistedState &state,
              const TranslationTable &translations, QMenu *contextMenu, QObject *parent = nullptr);
    ~TextViews() override;

    // "Text öffnen", "Zuletzt gelesen" and "Zu Bibelstelle springen...".
    void registerCommands(CommandRegistry &commands);
    // "Text öffnen": Genesis in the translation the reader chose last.
    FrmTxt *openNewView();
    // "Zuletzt gelesen": the passage the text view showed last in the run before, or in this
    // run when the run before left none. A message when there is none at all.
    FrmTxt *openLastRead();
    // Ctrl+J: the reference field of the active text view, of a new one when none is active.
    FrmTxt *goToReference();

    // Opens a new view at a passage: by heading when it names one, else by chapter and verse.
    // A passage with a text position goes to OpenPassageInTextView.
    FrmTxt *OpenTextView(const Passage &passage);
    // Opens a new view at the verse holding the passage's position and selects length
    // characters there.
    FrmTxt *OpenPassageInTextView(const Passage &passage, int length);

    // The view of the active child window, if that is a text view.
    FrmTxt *activeView() const;

    TextViewRegistry &registry() { return m_registry; }
    TextViewContext &context() { return m_context; }
    TextCommands &commands() { return *m_commands; }

private:
    QMdiArea *m_area;
    TextViewContext m_context;
    TextViewRegistry m_registry;
    std::unique_ptr<TextCommands> m_commands;
    // Taken when the program starts: what the reader read last before, which the views of
    // this run must not overwrite before it is offered.
    ReadingResume m_runBefore;
};
