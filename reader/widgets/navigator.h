#pragma once

#include "passage.h"

#include <QPixmap>
#include <QString>

class QComboBox;
class QWidget;

// How a window reaches the other windows of the program. One object, made where the main
// window is built, answers for all of them; windows get it at construction and ask it at the
// moment they need something, so it does not matter which window came first.
class Navigator
{
public:
    // The program's sound clips.
    enum Sound {
        SearchFinishedSound = 629,
        ClickSound = 630,
        BookListedSound = 631,
        PageTurnSound = 632,
    };
    // The book quick menu colours entries by group below this limit: every book of the views.
    static constexpr int AllBooksColoured = 10000;

    virtual ~Navigator() = default;

    // Opens a new text view at the passage. With a text position, selectionLength characters
    // from there are selected.
    virtual void openInTextView(const Passage &passage, int selectionLength = 0) = 0;
    // Brings the one book view forward, created when needed, and opens it at the passage.
    virtual void openInBookView(const Passage &passage) = 0;
    // The translation slot of the active reading view; of the one chosen last when no view
    // is active; 0 when no translation was chosen yet.
    virtual int activeTranslation() = 0;
    // Brings the book view forward as it stands.
    virtual void showBookView() = 0;
    // The book view moves to the book as if the user had chosen it, keeping its translation.
    virtual void showBookInBookView(int book) = 0;
    // The book font size changed: the book view lays itself out anew where it stands.
    virtual void reopenBookView() = 0;
    virtual void showNotesList() = 0;
    virtual void playSound(Sound clip) = 0;

    // The book quick menu over a selector, shown modally: returns the chosen entry, or
    // currentEntry when the menu was closed without a choice.
    virtual int showBookQuickMenu(QComboBox *bookSelector, int currentEntry, int colourLimit) = 0;
    // The heading quick menu; book names the translation and the book whose headings the
    // selector lists. Returns the chosen entry, which may be the current one, or -1 when the
    // menu was closed without a choice.
    virtual int showHeadingQuickMenu(QComboBox *headingSelector, const Passage &book,
                                     int currentEntry) = 0;

    // The speech window, shown modally, reading out the prepared text; false when the
    // program has no speech output.
    virtual bool showSpeechWindow(const QString &speechText) = 0;
    virtual void popUpBookFontSizeMenu() = 0;
    // The remembered book skin; null for the built-in book.
    virtual QPixmap bookSkinPicture() = 0;
    // What a list window does with itself after it has shown a passage, by the chosen mode.
    virtual void applyAfterShowMode(QWidget *window) = 0;

    // What the main window asks while it starts; windows not yet in the program do nothing.
    virtual void paintBackground() = 0;
    virtual void showGoodWord() = 0;
    virtual void showTip() = 0;
    virtual void setupMenus(bool newLook) = 0;
    // At exit, after everything is saved: the window effects animate the window away.
    virtual void releaseWindowEffects() = 0;
    virtual bool midiOutputAvailable() = 0;
    virtual void openMusicPlayer() = 0;
    // The desktop has an audio output; speech needs one.
    virtual bool soundOutputAvailable() = 0;

    // The flat look of the control kit on a window's combo box; without the window-effects
    // library the combo keeps its plain look.
    virtual void applyFlatLook(QComboBox *combo) = 0;
    // The note indicator's balloon tip with title, text and the information icon; false
    // when there is no balloon, and the window shows a plain tooltip instead.
    virtual bool setNoteTip(QWidget *indicator, const QString &title, const QString &text) = 0;
};
