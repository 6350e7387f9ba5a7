#pragma once

#include "bookleafing.h"
#include "bookviewcontrols.h"
#include "textsearch.h"

#include "navigator.h"
#include "passage.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

class AutoTurn;
class PassageSelectorBar;
class PersistedState;
class QComboBox;
class RegisterPanel;
class SearchField;
class SelectorSyncGuard;
class TranslationTable;

// Where the book view stands: its translation, book and the chapter and verse of its left page.
// The text view and the font-size menu read it.
using BookViewPosition = Passage;

// The book view: one book of one translation as an open printed book, leafed through a spread
// of two pages at a time. The whole book lies formatted in a hidden text; each page copies the
// range its page-table record gives.
class FrmBook : public QWidget
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive the view.
    FrmBook(PersistedState &state, const TranslationTable &translations, SelectorSyncGuard &guard,
            BookViewPosition &position, Navigator &navigator, QWidget *parent = nullptr);
    ~FrmBook() override;

    const BookViewControls &controls() const { return m_ui; }
    const BookPages &pages() const { return m_leafing.pages(); }
    int currentPage() const { return m_leafing.currentPage(); }
    RegisterPanel &bookRegister() const { return *m_register; }
    int translationSlot() const;
    int bookIndex() const;

    // Opens a passage: chapter, verse and heading as far as the passage names them.
    void OpenBookViewAt(const Passage &passage);
    void chooseTranslation(int entry);
    void chooseBook(int entry);
    void chooseChapter(int entry);
    void chooseVerse(int entry);
    void chooseHeading(int entry);
    void turnBy(int delta);
    void ShowPageAt(qint32 position);
    // A page button 0..5, the page corners, the search button.
    void pressPageButton(int button);
    void clickLeftCorner();
    void clickRightCorner();
    void search();
    void setControlsEnabled(bool enabled);
    void switchOffAutoTurn();
    // Shows picture as the book (a null one: the built-in book) and cuts the window to it.
    void setBookPicture(const QPixmap &picture);
    QRegion outline() const;

private:
    void connectControls();
    void loadControls();
    void answerChoice(const Passage &passage, qint32 position);
    void showPlace(const Passage &wanted, qint32 position, bool reload);
    void loadBook(int translation, int book);
    void colourMarkedTexts();
    void syncSelectors(int chapter, int verse);
    bool autoTurnStep();
    void showFontSizeMenu();
    void openTextView();
    void updateNoteIndicator(qint32 first, qint32 last);
    void hideContents();
    void openPages();
    void setPageTextsVisible(bool visible);
    void showSpread(const std::optional<BookLeafing::Spread> &spread);
    void showNoSpread();
    bool copySpread(const BookLeafing::Spread &spread);
    void play(Navigator::Sound clip);
    void writeIfDifferent(const QString &leftTip, const QString &rightTip, const QColor &colour);

    PersistedState &m_state;
    const TranslationTable &m_translations;
    SelectorSyncGuard &m_guard;
    BookViewPosition &m_position;
    Navigator &m_navigator;
    BookViewControls m_ui;
    PassageSelectorBar *m_bar = nullptr;
    SearchField *m_searchField = nullptr;
    AutoTurn *m_autoTurn = nullptr;
    RegisterPanel *m_register = nullptr;
    BookLeafing m_leafing;
    // The translation and book in the hidden text; -1 before the first load.
    int m_loadedTranslation = -1;
    int m_loadedBook = -1;
    TextSearch m_search;
    QPointer<QWidget> m_savedFocus;
    QRegion m_outline;

    // The text ranges on the pages and the count of changes to the book and the pages when
    // they were copied: opening a book shows its first spread up to three times.
    struct ShownSpread
    {
        qint32 left = -1;
        int leftLength = 0;
        qint32 right = -1;
        int rightLength = 0;
        quint64 changes = 0;
        bool operator==(const ShownSpread &) const = default;
    };
    ShownSpread m_shown;
    quint64 m_pageTextChanges = 0;
};
