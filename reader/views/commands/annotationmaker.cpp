/*
 * Turns the current selection of a text view into a stored bookmark, marked text or note. The
 * three commands follow the same path: check the selection, ask the user through an injected
 * function, stop on an empty answer, fill an entry and add it to the matching list in the
 * persisted state. A negative result from add means that nothing was stored, and the user is told
 * that the list is full. Only marked texts also change the view, and only after the entry has been
 * stored.
 */
#include "annotationmaker.h"

#include "markedtextcolouring.h"

#include "textcommandtarget.h"

#include "bookcatalogue.h"
#include "bookmarkentry.h"
#include "markedtextentry.h"
#include "messagesink.h"
#include "noteentry.h"
#include "persistedstate.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

void inform(const QString &text, const QString &title)
{
    Messages::show(text, title, MessageSink::Icon::Information);
}

// Going through the fragment gives ordinary line breaks; QTextCursor::selectedText would put
// Unicode paragraph separators in their place.
QString selectedPlainText(const QTextCursor &selection)
{
    return selection.selection().toPlainText();
}

} // namespace

// The state is held by reference and must outlive this object. Both functions must be set, as they
// are called without a check.
AnnotationMaker::AnnotationMaker(PersistedState &state, InputProvider input, NoteEditor editNote)
    : m_state(state)
    , m_input(std::move(input))
    , m_editNote(std::move(editNote))
{
}

QString AnnotationMaker::bookmarkPrompt()
{
    return QStringLiteral(
        "Sie haben eine Textstelle markiert als Lesezeichen . Bitte geben Sie einen Begriff der "
        "das Lesezeichen beschreiben soll. Bestätigen sie ihre Eingabe mit OK. Oder wenn sie "
        "sich es anders überlegt haben und den Text nicht markieren wollen, bestätigen sie mit "
        "ABBRECHEN.");
}

QString AnnotationMaker::markedTextPrompt()
{
    return QStringLiteral(
        "Sie haben eine Textstelle markiert die als wichtig gelten soll . Bitte geben Sie einen "
        "Begriff ein den den markierten Text beschreiben soll. Dieser markierter erscheint dann "
        "farbig. Bestätigen sie ihre Eingabe mit OK. Oder wenn sie sich es anders überlegt haben "
        "und den Text nicht markieren wollen, bestätigen sie mit ABBRECHEN.");
}

void AnnotationMaker::MakeBookmark(TextCommandTarget &view)
{
    // textCursor returns a copy, so the selection is held here while the input box is open.
    const QTextCursor selection = view.textControl()->textCursor();
    if (!selection.hasSelection()) {
        inform(QStringLiteral("Sie müssen erst eine kleine stelle im Text markieren, \n"
                              "wo das Lesezeichen sein soll !"),
               QStringLiteral("Lesezeichen markieren"));
        return;
    }
    // The answer is cut to the width of the entry's field, whatever length the input box allowed.
    const QString answer =
        m_input(bookmarkPrompt(), QStringLiteral("Lesezeichen"), QStringLiteral("Lesezeichen"))
            .left(BookmarkEntry::TextWidth);
    // Cancelling and confirming an empty box end the same way, with no entry.
    if (answer.isEmpty())
        return;
    BookmarkEntry entry;
    // Slot and book index are narrowed to one byte and must lie in 0 to 255; 256 would become 0.
    entry.translation = quint8(view.translationSlot());
    entry.book = quint8(view.bookIndex());
    // selectionStart is the lower end even if the text was selected backwards. A bookmark keeps
    // only this point, not the length.
    entry.position = selection.selectionStart();
    entry.description = answer;
    if (m_state.bookmarks().add(entry) < 0) {
        inform(QStringLiteral("Die Lesezeichenliste ist voll !\n"
                              "Um neue Lesezeichen hinzu zufügen, löschen sie in der "
                              "Lesezeichenliste\nein oder mehrere Lesezeichen ."),
               QStringLiteral("Lesezeichen markieren"));
    }
}

void AnnotationMaker::MakeMarkedText(TextCommandTarget &view)
{
    QTextEdit *text = view.textControl();
    const QTextCursor selection = text->textCursor();
    if (!selection.hasSelection()) {
        inform(QStringLiteral("Sie haben keinen Text markiert !"),
               QStringLiteral("Wichtiger Text markieren"));
        return;
    }
    // The selected text itself is proposed as the description, cut to the field's width. The
    // answer is cut again below, because the user may have typed more.
    const QString answer = m_input(markedTextPrompt(), QStringLiteral("Wichtiger Text"),
                                   selectedPlainText(selection).left(MarkedTextEntry::TextWidth));
    if (answer.isEmpty())
        return;
    MarkedTextEntry entry;
    entry.translation = quint8(view.translationSlot());
    entry.book = quint8(view.bookIndex());
    entry.start = selection.selectionStart();
    // The end lies behind the last selected character: a selection from 120 to 150 gives start 120
    // and length 30.
    entry.length = selection.selectionEnd() - selection.selectionStart();
    entry.description = answer.left(MarkedTextEntry::TextWidth);
    if (m_state.markedTexts().add(entry) < 0) {
        inform(QStringLiteral("Die Wichtigertextliste ist voll !\n"
                              "Um neue WichtigeText markierungen hinzu zufügen, löschen sie in "
                              "der WichtigerTextliste\nein oder mehrere WichtigeTexte "
                              "markierungen ."),
               QStringLiteral("WichtigerText markieren"));
        // Leaving here keeps the text uncoloured when there is no entry for it, so colour and list
        // agree.
        return;
    }
    // The format is merged through a copy of the cursor. Merging changes only the properties the
    // marking format sets and keeps the rest of the character format, such as the font.
    QTextCursor range = selection;
    range.mergeCharFormat(
        MarkedTextColouring::format(BookCatalogue::colorFromInt(m_state.markedColor())));
    // The input box took the focus; this hands it back to the text.
    text->setFocus();
}

void AnnotationMaker::MakeNote(TextCommandTarget &view)
{
    const QTextCursor selection = view.textControl()->textCursor();
    if (!selection.hasSelection()) {
        inform(QStringLiteral("Sie müssen erst eine kleine stelle im Text markieren,\n"
                              "dort wird dann die Notiz/Anmerkung angezeigt  !"),
               QStringLiteral("Notiz/Anmerkung markieren"));
        return;
    }
    const QString proposed = selectedPlainText(selection).left(NoteEntry::TextWidth);
    // The editor returns its buffer, not a yes or no. If it hands the proposed text back
    // unchanged, that text is stored as the note; only an empty buffer means no note.
    const QString note = m_editNote(proposed).left(NoteEntry::TextWidth);
    if (note.isEmpty())
        return;
    NoteEntry entry;
    entry.translation = quint8(view.translationSlot());
    entry.book = quint8(view.bookIndex());
    // The note hangs on the start of the selection. The selected words survive only as far as the
    // user kept them in the note.
    entry.position = selection.selectionStart();
    entry.note = note;
    if (m_state.notes().add(entry) < 0) {
        inform(QStringLiteral("Die Notiz/Anmerkungsliste ist voll !\n"
                              "Um neue Notizen/Anmerkungen hinzu zufügen, löschen sie in der "
                              "Notiz/Anmerkungsliste\nein oder mehrere Einträge ."),
               QStringLiteral("Notiz/Anmerkung markieren"));
    }
}
