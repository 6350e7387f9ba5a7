#pragma once

#include "bookregister.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QString>

class FrmBook;
class QListWidget;
class RegisterArt;
class TranslationTable;
struct BookViewControls;

// One line of the contents list: a book's header line or one of its headings.
struct ContentsLine
{
    QString text;
    int book = 0;
    int heading = -1; // index in the book's heading table, -1 for the header line
};

// The register of the book view on screen: paints it, answers the mouse on the book picture,
// switches between title, reading and contents pages, and keeps the contents list List1.
class RegisterPanel : public QObject
{
    Q_OBJECT

public:
    RegisterPanel(FrmBook &view, const BookViewControls &ui, const TranslationTable &translations);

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyMode();
    void redraw();
    void showContentsPages(bool withList);
    void restoreLabels();
    void setLabel(int i, const QString &text, const QString &tip, const QString &sheet);

    FrmBook &m_view;
    const BookViewControls &m_ui;
    const TranslationTable &m_translations;
    BookRegister m_register;
    RegisterArt *m_art = nullptr;
    QListWidget *m_list = nullptr;
    QList<ContentsLine> m_lines;
    bool m_contentsShown = false;
    QString m_savedText[2];
    QString m_savedTip[2];
    QString m_savedSheet[2];
    QPoint m_dragOffset;
};
