#pragma once

#include "bookregister.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QString>

class QListWidget;
class RegisterArt;
class TranslationTable;
struct BookViewControls;
struct Passage;

// One line of the contents list: a book's header line or one of its headings.
struct ContentsLine
{
    QString text;
    int book = 0;
    int heading = -1; // index in the book's heading table, -1 for the header line
};

// The register of the book view on screen: paints it, answers the mouse on the book picture,
// switches between title, reading and contents pages, and keeps the contents list List1. What
// the view has to do about it, the panel announces.
class RegisterPanel : public QObject
{
    Q_OBJECT

public:
    // view is the book view the controls lie on; it owns the panel.
    RegisterPanel(QWidget &view, const BookViewControls &ui, const TranslationTable &translations);

    void SetRegisterClosed();
    void SetRegisterForBook(int bookIndex);
    void BuildContentsList(int translationSlot, int bookIndex);
    // The book view left the contents pages by a selector: the page labels come back.
    void contentsHidden();

    const BookRegister &state() const { return m_register; }
    const QList<ContentsLine> &contentsLines() const { return m_lines; }
    QListWidget *list() const { return m_list; }
    QWidget *art() const;
    // The tabs as drawn now; the window's outline takes them in.
    QRegion outline() const;
    void hover(QPoint point);
    void clickAt(QPoint point);
    void chooseContentsLine(int row);

Q_SIGNALS:
    // A tab of a single book was clicked.
    void bookChosen(int book);
    // A heading of the contents list was chosen.
    void contentsLineChosen(const Passage &passage);
    // The contents or appendix pages came up; entered: for the first time since reading.
    void contentsShown(bool entered);
    // The reading pages are back after the contents pages.
    void readingResumed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyMode();
    void redraw();
    void showContentsPages(bool withList);
    void restoreLabels();
    void setLabel(int i, const QString &text, const QString &tip, const QString &sheet);

    QWidget &m_view;
    const BookViewControls &m_ui;
    const TranslationTable &m_translations;
    BookRegister m_register;
    RegisterArt *m_art = nullptr;
    QListWidget *m_list = nullptr;
    QList<ContentsLine> m_lines;
    int m_translation = 0; // of the contents list
    bool m_contentsShown = false;
    QString m_savedText[2];
    QString m_savedTip[2];
    QString m_savedSheet[2];
    QPoint m_dragOffset;
};
