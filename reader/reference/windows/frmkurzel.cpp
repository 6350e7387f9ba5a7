/*
 * Builds a fixed-size window that lists the catalogue's books in two columns above a button that
 * closes it. The constructor does all the work; lineText supplies the text of each item.
 */
#include "frmkurzel.h"

#include "childwindowsize.h"

#include "bookcatalogue.h"
#include "multibutton.h"

#include <QListWidget>

FrmKurzel::FrmKurzel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmKurzel"));
    setWindowTitle(QStringLiteral("Abkürzungen der biblischen Bücher"));
    // 9105 by 5865 twips are 607 by 391 pixels, less 8 and 30 for the frame: 599 by 361.
    const QSize size = ChildWindowSize::content(9105, 5865);

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setAccessibleName(QStringLiteral("Abkürzungen"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    m_list1->setFont(font);
    QPalette colours = m_list1->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, QColor(0, 0, 128));
    m_list1->setPalette(colours);
    // Two columns: the items run down the first column, then the second.
    m_list1->setFlow(QListView::TopToBottom);
    m_list1->setWrapping(true);
    m_list1->setResizeMode(QListView::Adjust);
    m_list1->setUniformItemSizes(true);
    m_list1->setGeometry(8, 8, size.width() - 16, size.height() - 50);
    // The list is 583 wide, so each column gets 287; the 8 pixels held back let both fit side by
    // side.
    const int columnWidth = (m_list1->width() - 8) / 2;
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        auto *item = new QListWidgetItem(lineText(book), m_list1);
        // Sorting breaks the link between row and book, so the item carries its book index.
        item->setData(Qt::UserRole, book);
        item->setSizeHint(QSize(columnWidth, QFontMetrics(font).height() + 1));
    }
    // Items compare by their text. The two leading spaces are the same in each, so the
    // abbreviation decides, digits before letters.
    m_list1->sortItems();

    m_command1 = new MultiButton(MultiButton::Flat, QStringLiteral("Ok"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setHandPointer(true);
    m_command1->setGeometry((size.width() - 90) / 2, size.height() - 36, 90, 26);
    connect(m_command1, &MultiButton::clicked, this, [this] { ChildWindowSize::close(this); });
    setFixedSize(size);
}

QString FrmKurzel::lineText(int bookIndex)
{
    return QStringLiteral("  ") + BookCatalogue::abbreviation(bookIndex) + QStringLiteral(" - ") +
           BookCatalogue::longName(bookIndex);
}
