#pragma once

#include "passageselection.h"
#include "referenceparser.h"

#include <QWidget>

class Navigator;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextDocument;
class MultiButton;
class SelectorSyncGuard;
class TranslationTable;
class VerseIndex;

// The selectors of a reading window: translation, book, chapter, verse and heading, with the
// quick menus for books and headings. The text view and the book view share it. The chosen
// passage lives in a PassageSelection the bar keeps in step with its lists; a window reads it
// there and answers the bar's signals by showing the passage.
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

    QComboBox *translationSelector() const { return m_translationSelector; }
    QComboBox *bookSelector() const { return m_bookSelector; }
    QComboBox *chapterSelector() const { return m_chapterSelector; }
    QComboBox *verseSelector() const { return m_verseSelector; }
    QComboBox *headingSelector() const { return m_headingSelector; }
    MultiButton *bookQuickMenu() const { return m_bookQuickMenu; }
    MultiButton *headingQuickMenu() const { return m_headingQuickMenu; }
    // The field a reader types a reference into ("Joh 3,16") and the hint beside it when the
    // reference is wrong; only the row of the text view has them, the book frame has not.
    QLineEdit *referenceField() const { return m_referenceField; }
    QLabel *referenceHint() const { return m_referenceHint; }
    // Puts the keyboard into the reference field, its text selected.
    void focusReferenceField();
    // A short hint beside the field, until the reader types again; empty hides it.
    void showReferenceHint(const QString &hint);
    // The five selectors and the two quick-menu buttons.
    QList<QWidget *> controls() const;

    const PassageSelection &selection() const { return m_selection; }
    // The slot of the chosen translation; -1 when none is chosen.
    int translationSlot() const { return m_selection.translation(); }
    // The chosen book; -1 when none is chosen.
    int bookIndex() const { return m_selection.book(); }

    // records: the window's verse index; text: the book's text, whose emptiness makes the
    // chapter, verse and heading selectors ignore choices. Both must outlive the bar.
    void setSources(const VerseIndex *records, const QTextDocument *text);
    // Pending painting is done every 100 entries while a list fills.
    void setKeepsPainting(bool keepsPainting) { m_keepsPainting = keepsPainting; }

    // The translations in use, the first chosen.
    void fillTranslations(const TranslationTable &translations);
    // The 66 short names; with file numbers each entry carries the book's FileBookNumber.
    void fillBooks(bool withFileNumbers);
    // The entry of a translation slot; the slot itself as an entry when no entry carries it
    // and the list is that long; -1 otherwise.
    int translationEntryOf(int slot) const;
    // Chooses a translation entry without reloading (the book view opening a passage).
    void setTranslationEntry(int entry);

    // The lists of the chosen book are emptied, then filled from the sources; nothing chosen.
    void clearContents();
    void showContents();
    // The verses of the chosen chapter; none chosen.
    void fillVerses();

    // The user's choice of an entry; an entry outside the list is not chosen. A chapter,
    // verse or heading choice is ignored while the guard is set or the text is empty.
    void chooseTranslation(int entry);
    void chooseBook(int entry);
    void chooseChapter(int entry);
    void chooseVerse(int entry);
    void chooseHeading(int entry);
    // The heading selector shows the heading a verse at position lies under, or the first
    // heading when none starts before it. Does not navigate.
    void followVerseWithHeading(qint32 position);

    // "first bis last" of a selector's entries.
    static QString range(const QComboBox *selector);
    // The first book in canonical order whose short name begins with typed, dots and blanks
    // not counted ("Joh" Johannes, "1K" 1.Koenige); -1 for none.
    static int bookStartingWith(const QString &typed);

Q_SIGNALS:
    // The window opens the chosen book again in the new translation; the bar then chooses the
    // chapter and verse that were chosen before, as far as the new lists reach.
    void translationChosen();
    void bookChosen();
    void chapterChosen();
    void verseChosen();
    void headingChosen();
    // Enter in the reference field with a reference the parser understood.
    void referenceChosen(const BibleReference &reference);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(Arrangement arrangement);
    void connectControls();
    void placeReferenceHint();
    void takeTranslation();
    void translationActivated();
    void bookActivated();
    bool ignores(const QComboBox *selector) const;
    void showBookQuickMenu();
    void showHeadingQuickMenu();
    void takeReference();

    Navigator &m_navigator;
    SelectorSyncGuard &m_guard;
    const VerseIndex *m_records = nullptr;
    const QTextDocument *m_text = nullptr;
    bool m_keepsPainting = false;
    PassageSelection m_selection;
    QComboBox *m_translationSelector = nullptr;
    QComboBox *m_bookSelector = nullptr;
    MultiButton *m_bookQuickMenu = nullptr;
    QComboBox *m_chapterSelector = nullptr;
    QComboBox *m_verseSelector = nullptr;
    QComboBox *m_headingSelector = nullptr;
    MultiButton *m_headingQuickMenu = nullptr;
    QLineEdit *m_referenceField = nullptr;
    QLabel *m_referenceHint = nullptr;
    QString m_typedBook;  // what was typed into the book selector in one go
    qint64 m_typedAt = 0; // when, in ms since the epoch
};
