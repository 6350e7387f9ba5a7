#pragma once

#include "textcommandtarget.h"
#include "textsearch.h"
#include "textviewcontrols.h"

#include "verseindex.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class AutoScroll;
struct BibleReference;
class PassageSelectorBar;
class SearchField;
struct ChapterVerse;
struct Passage;
struct TextViewContext;

// The text view: one book of one translation as a single scrolling text, with selectors for
// translation, book, chapter, verse and heading, a search bar, the caret's position, a note
// symbol and an automatic scroll. Any number can be open; each carries its registry number.
class FrmTxt : public QWidget, public TextCommandTarget
{
    Q_OBJECT

public:
    static QString caretNotice(int line, int column, int position);
    static QString placeholderCaption(int slot) { return QStringLiteral("xxxxx%1").arg(slot); }

    // The context is shared by all views and must outlive them.
    FrmTxt(TextViewContext &context, int slot, QWidget *parent = nullptr);
    ~FrmTxt() override;

    int slotNumber() const { return m_slot; }

    QTextEdit *textControl() const override { return m_ui.fulltext; }
    int translationSlot() const override;
    int bookIndex() const override;
    void notesChanged() override;
    std::optional<ChapterVerse> verseAt(int position) const override;
    QString translationTitle() const override;

    // Shows a passage opened from elsewhere: its book is loaded afresh, then the text scrolls
    // once to its position, heading, or chapter and verse (as far as the lists reach).
    void showPassage(const Passage &passage);

    // The user's choice of a selector entry; an entry outside the list is not chosen.
    void chooseTranslation(int entry);
    void chooseBook(int entry);
    void chooseChapter(int entry);
    void chooseVerse(int entry);
    void chooseHeading(int entry);

    // Find-next in the text; asks whether to start again at the top when nothing follows.
    bool FindInText(const QString &text, bool matchCase, bool wholeWord);
    // The search button: remembers the text, finds it and gives the text the focus.
    void search();

    // The line holding the position becomes the first visible line; the caret goes there.
    void showPositionAtTop(qint32 position);
    // Follows the caret: read-out, current position, selectors, note symbol.
    void trackCaret();
    void popUpContextMenu(const QPoint &globalPosition);
    void updateNoteIndicator(qint32 first, qint32 last);
    void switchOffAutoScroll();

    // Ctrl+J: the keyboard goes to the reference field of the selector bar.
    void focusReferenceField();
    // Shows a reference the reader typed, its verses selected; a hint beside the field when
    // this translation's book has no such chapter or verse.
    void goToReference(const BibleReference &reference);

    const QList<VerseIndexRecord> &verseIndex() const { return m_index.verses(); }
    const QList<HeadingRecord> &headings() const { return m_index.headings(); }

Q_SIGNALS:
    // The view has scrolled to a place: translation, book, chapter, verse and heading as the
    // selectors show them, and the position at the top.
    void passageShown(const Passage &place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    void loadControls();
    void showPlace(const Passage &wanted, qint32 position, bool reload);
    bool loadBook(int translation, int book);
    void setLoading(bool loading);
    void colourMarkedTexts();
    void showInBookView();
    void putCaret(int position);
    int caret() const;
    void updateNoteIndicatorAroundCaret();
    void rememberPlace(const ChapterVerse &place);

    TextViewContext &m_context;
    int m_slot;
    TextViewControls m_ui;
    PassageSelectorBar *m_bar = nullptr;
    AutoScroll *m_autoScroll = nullptr;
    SearchField *m_searchField = nullptr;
    VerseIndex m_index;
    // The translation and book in the text; book -1 before the first load.
    int m_loadedTranslation = -1;
    int m_loadedBook = -1;
    TextSearch m_search;
    // The control the reader was using when a load disabled the controls.
    QPointer<QWidget> m_savedFocus;
    // The text at the top when the view changed its width, until it is scrolled back there,
    // and the text control's width as last seen.
    int m_topBeforeResize = -1;
    int m_textWidth = 0;
};
