#pragma once

#include "passageselection.h"
#include "referenceparser.h"

#include <QWidget>

class Navigator;
class QComboBox;
class ReferenceField;
class QTextDocument;
class MultiButton;
class SelectorSyncGuard;
class TranslationTable;
class VerseIndex;

// The selectors of a reading window: translation, book, chapter, verse and heading, with the
// quick menus for books and headings. The text view and the book view share it. The window
// tells the bar what it shows (show); the bar tells the window what the reader chose
// (passageChosen), and nothing else: lists it fills to follow the window never navigate. The
// bar keeps its lists, their tooltips and the PassageSelection in step; windows read the
// passage there and find the controls by their object names.
class PassageSelectorBar : public QWidget
{
    Q_OBJECT

public:
    // Row: one row that shares the window's width (text view). BookFrame: the fixed places on
    // the book's control frame (book view).
    enum class Arrangement { Row, BookFrame };

    // The guard and the navigator are shared and must outlive the bar.
    PassageSelectorBar(Navigator &navigator, SelectorSyncGuard &guard, Arrangement arrangement,
                       QWidget *parent = nullptr);

    // The quick-menu buttons, for the window to dress in its look.
    MultiButton *bookQuickMenu() const { return m_bookQuickMenu; }
    MultiButton *headingQuickMenu() const { return m_headingQuickMenu; }
    // The five selectors and the two quick-menu buttons.
    QList<QWidget *> controls() const;

    // Puts the keyboard into the reference field, its text selected; the field and the hint
    // beside it exist only in the row of the text view.
    void focusReferenceField();
    // A short hint beside the field, until the reader types again; empty hides it.
    void showReferenceHint(const QString &hint);
    // The reference was shown: the field empties.
    void clearReference();
    // The hint hangs in the top right corner of area (the view's text), where it covers no
    // control; without an area, below the field.
    void setReferenceHintArea(QWidget *area);

    const PassageSelection &selection() const { return m_selection; }
    // The slot of the chosen translation; -1 when none is chosen.
    int translationSlot() const { return m_selection.translation(); }
    // The chosen book; -1 when none is chosen.
    int bookIndex() const { return m_selection.book(); }
    // The full title of the chosen translation as the list shows it.
    QString translationTitle() const;

    // records: the window's verse index; text: the book's text, whose emptiness makes the
    // chapter, verse and heading selectors ignore choices. Both must outlive the bar.
    void setSources(const VerseIndex *records, const QTextDocument *text);
    // The sources hold a book loaded anew: the next show lists its chapters and headings.
    void sourcesChanged();

    // The translations in use, the first chosen.
    void fillTranslations(const TranslationTable &translations);
    // The 66 short names; with file numbers each entry carries the book's FileBookNumber.
    void fillBooks(bool withFileNumbers);
    // Shows a translation slot before any book is open; a slot no entry carries stands for
    // the entry of that number, as far as the list reaches.
    void showTranslation(int slot);
    // The translation a passage from elsewhere opens in: its slot when an entry carries it,
    // else the slot of the entry of that number, else the chosen translation.
    int translationFor(int slot) const;

    // Shows a place of the sources' book: translation, book, chapter and verse as selector
    // numbers (entry + 1), the heading number, None for no choice in a list. The lists follow
    // without a signal; an entry beyond its list is not chosen.
    void show(const Passage &place);

    // The user's choice of an entry, as if picked in the list; an entry outside the list is
    // not chosen. A chapter, verse or heading choice is ignored while the guard is set or the
    // text is empty.
    void chooseTranslation(int entry);
    void chooseBook(int entry);
    void chooseChapter(int entry);
    void chooseVerse(int entry);
    void chooseHeading(int entry);

    // The first book in canonical order whose short name begins with typed, dots and blanks
    // not counted ("Joh" Johannes, "1K" 1.Koenige); -1 for none.
    static int bookStartingWith(const QString &typed);

Q_SIGNALS:
    // The reader chose a place. A translation or a book: position -1, the passage names the
    // chapter and verse to keep (a translation) or none (a book); the window loads the book
    // and shows the place. A chapter, verse or heading: the position of the chosen entry.
    void passageChosen(const Passage &passage, qint32 position);
    // Enter in the reference field with a reference the parser understood.
    void referenceChosen(const BibleReference &reference);

private:
    void build(Arrangement arrangement);
    void connectControls();
    void listContents();
    void listVerses();
    void selectChapter(int entry);
    void showTranslationTip();
    void translationActivated(int entry);
    void bookActivated(int entry);
    void chapterActivated(int entry);
    void verseActivated(int entry);
    void headingActivated(int entry);
    bool ignores(const QComboBox *selector) const;
    void showBookQuickMenu();
    void showHeadingQuickMenu();

    Navigator &m_navigator;
    SelectorSyncGuard &m_guard;
    const VerseIndex *m_records = nullptr;
    const QTextDocument *m_text = nullptr;
    bool m_listed = false; // the chapter and heading lists are those of the sources
    PassageSelection m_selection;
    QComboBox *m_translationSelector = nullptr;
    QComboBox *m_bookSelector = nullptr;
    MultiButton *m_bookQuickMenu = nullptr;
    QComboBox *m_chapterSelector = nullptr;
    QComboBox *m_verseSelector = nullptr;
    QComboBox *m_headingSelector = nullptr;
    MultiButton *m_headingQuickMenu = nullptr;
    ReferenceField *m_referenceField = nullptr; // the text view's row only
};
