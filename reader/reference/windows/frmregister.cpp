/*
 * Shows a sorted list of register keywords, the reference and Bible text of the chosen one, and
 * buttons that open the verse in another view. A new row or translation runs showSelected, which
 * loads the whole book and selects the verse in it. The buttons and the Enter key go through show,
 * which hands a Passage to the navigator. Sorting separates rows from records, so each item
 * carries its record number, and both paths get it from selectedRecord, not from the row.
 */
#include "frmregister.h"

#include "usermessage.h"

#include "childwindowsize.h"
#include "translationselectors.h"
#include "keyreleasefilter.h"
#include "navigator.h"

#include "bibleregister.h"
#include "prefixsearch.h"
#include "versespan.h"

#include "accessibility.h"
#include "bookcatalogue.h"
#include "booktext.h"
#include "btdformat.h"
#include "handcursor.h"
#include "messagesink.h"
#include "multibutton.h"
#include "sectionrecords.h"
#include "toolboxpictures.h"
#include "translationtable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

FrmRegister::FrmRegister(const BibleRegister &bibleRegister, const TranslationTable &translations,
                         Navigator &navigator, QWidget *parent)
    : QWidget(parent)
    , m_register(bibleRegister)
    , m_translations(translations)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("FrmRegister"));
    setWindowTitle(QStringLiteral("Bibelregister"));
    // 8370 by 6615 twips give a content of 550 by 411 pixels, from which the positions below are
    // reckoned.
    const QSize size = ChildWindowSize::content(8370, 6615);
    const int w = size.width();

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setSortingEnabled(true);
    m_list1->setGeometry(8, 8, w - 16, 150);
    m_list1->setAccessibleName(QStringLiteral("Stichwörter"));
    m_list1->setAccessibleDescription(
        QStringLiteral("Eingabe zeigt die Stelle in der Textansicht"));

    auto *finden = new QLabel(QStringLiteral("Finden"), this);
    finden->setGeometry(8, 164, 44, 22);
    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFrame(false);
    m_text1->setGeometry(54, 164, w - 62, 22);
    m_text1->setAccessibleName(QStringLiteral("Stichwort finden"));

    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = m_label2->font();
    bold.setBold(true);
    m_label2->setFont(bold);
    m_label2->setGeometry(8, 194, 180, 24);

    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setGeometry(192, 194, w - 192 - 76, 24);
    m_combo1->setAccessibleName(QStringLiteral("Übersetzung"));

    const QString icons[2] = {QStringLiteral("text-x-generic"),
                              QStringLiteral("accessories-dictionary")};
    const QString glyphs[2] = {QStringLiteral("T"), QStringLiteral("B")};
    const QString tips[2] = {QStringLiteral("In der Textansicht anzeigen"),
                             QStringLiteral("In der Buchansicht anzeigen")};
    for (int i = 0; i < 2; ++i) {
        m_command3[i] = new MultiButton(MultiButton::Flat, QString(), this);
        m_command3[i]->setObjectName(QStringLiteral("Command3_%1").arg(i));
        m_command3[i]->setIcon(ToolboxPictures::themed(icons[i], glyphs[i], QColor(0, 0, 128)));
        m_command3[i]->setIconSize(QSize(22, 22));
        m_command3[i]->setToolTip(tips[i]);
        m_command3[i]->setAccessibleName(tips[i]);
        // With w at 550 the buttons start at 478 and 514, right of the combo box, which ends at
        // 474.
        m_command3[i]->setGeometry(w - 72 + 36 * i, 190, 32, 32);
        // i is captured by value and is the view number that show expects, so the order of the
        // icons, glyphs and tips must match it.
        connect(m_command3[i], &MultiButton::clicked, this, [this, i] { show(i); });
    }

    m_richTextBox1 = new QTextEdit(this);
    m_richTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    m_richTextBox1->setReadOnly(true);
    m_richTextBox1->setAccessibleName(QStringLiteral("Bibeltext"));
    m_richTextBox1->setGeometry(8, 226, w - 16, size.height() - 234);

    setFixedSize(size);
    // A click on the row that is already current changes no row; itemClicked lets it show the
    // verse again.
    connect(m_list1, &QListWidget::itemClicked, this, &FrmRegister::showSelected);
    connect(m_list1, &QListWidget::currentRowChanged, this, &FrmRegister::showSelected);
    connect(m_combo1, &QComboBox::currentIndexChanged, this, &FrmRegister::showSelected);
    Accessibility::openOnEnter(m_list1, [this] { show(0); });
    // By the time a key is released the line edit has taken it in, so find sees the new text.
    m_text1->installEventFilter(new KeyReleaseFilter(this, [this] { find(); }));
    fill();
}

// Runs at the end of the constructor, when the widgets and connections exist. Signals are blocked
// meanwhile, so that showSelected does not run for each change while the lists are half filled.
void FrmRegister::fill()
{
    m_combo1->blockSignals(true);
    m_combo1->clear();
    for (const auto &item : m_translations.selectorItems())
        m_combo1->addItem(item.title, item.slot);
    TranslationSelectors::track(m_combo1, false);
    if (m_combo1->count() > 0)
        m_combo1->setCurrentIndex(0);
    m_combo1->blockSignals(false);

    m_list1->blockSignals(true);
    for (const BibleRegister::Line &line : m_register.lines()) {
        auto *item = new QListWidgetItem(line.text);
        // The record number is set before addItem, which puts the item at its sorted place at
        // once.
        item->setData(Qt::UserRole, line.record);
        m_list1->addItem(item);
    }
    // The window starts without a chosen keyword, so the label and text box stay empty until one
    // is picked.
    m_list1->setCurrentRow(-1);
    m_list1->blockSignals(false);
    setWindowTitle(QStringLiteral("Bibelregister - Einträge:") +
                   QString::number(m_register.count()));
    HandCursor::ApplyHandCursor(this);
}

int FrmRegister::selectedRecord() const
{
    const QListWidgetItem *item = m_list1->currentItem();
    // The current item can be unselected; that counts as no selection.
    if (!item || !item->isSelected())
        return -1;
    return item->data(Qt::UserRole).toInt();
}

// Label and title are set before the book is loaded, so the reference appears even when its text
// cannot. Without a valid record the previous display stays as it was.
void FrmRegister::showSelected()
{
    const int number = selectedRecord();
    if (number < 0 || number >= m_register.count())
        return;
    const RegisterRecord &record = m_register.records()[number];
    m_label2->setText(BibleRegister::referenceLabel(record));
    setWindowTitle(QStringLiteral("Bibelregister - ") + m_label2->text());

    // Cleared before the checks below, so that no earlier text stands beside the new reference.
    m_richTextBox1->clear();
    const int book = BibleRegister::bookIndex(record);
    const QString path = m_translations.path(m_combo1->currentData().toInt());
    if (book < 0 || path.isEmpty())
        return;
    const int position = BookCatalogue::fileBookNumber(book) - 1;
    const auto text =
        BookText::load(path, position, m_richTextBox1->document(), BtdFormat::PagesSmall, false);
    if (!text) {
        Messages::show(UserMessage::dataError(text.error()));
        return;
    }
    // An index that cannot be read becomes an empty list: no span is found and the book stays on
    // show, scrolled to its end, with nothing selected.
    const QList<VerseIndexRecord> index =
        SectionRecords::readVerseIndex(path, position).valueOr({});
    // characterCount includes the document's closing paragraph separator, so the last valid cursor
    // position is one less; an empty document gives 0.
    const int length = m_richTextBox1->document()->characterCount() - 1;
    const auto span = VerseSpans::find(index, record.chapter, record.verse, length);

    // From the end, so that the verse comes to stand at the top.
    QTextCursor cursor = m_richTextBox1->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_richTextBox1->setTextCursor(cursor);
    m_richTextBox1->ensureCursorVisible();
    if (!span)
        return;
    // The caret at the verse's start, coming from below, puts the verse at the top.
    cursor.setPosition(std::min(span->start + span->length, length));
    // Anchor at the end and caret at the start select the verse backwards: start 119 and length 60
    // put the anchor at 179 and the caret at 119. Both are capped at length because QTextCursor
    // refuses positions beyond the document.
    cursor.setPosition(std::min(span->start, length), QTextCursor::KeepAnchor);
    m_richTextBox1->setTextCursor(cursor);
    m_richTextBox1->ensureCursorVisible();
}

// The lines are taken from the list widget, not from the register, so that the index found is a
// row in sorted order. Without a hit the selection stays unchanged.
void FrmRegister::find()
{
    QStringList lines;
    for (int i = 0; i < m_list1->count(); ++i)
        lines.append(m_list1->item(i)->text());
    const int found = PrefixSearch::firstStartingWith(lines, m_text1->text());
    if (found < 0)
        return;
    // A change of row also shows the verse, through currentRowChanged.
    m_list1->setCurrentRow(found);
    m_list1->scrollToItem(m_list1->item(found), QAbstractItemView::PositionAtTop);
}

// This overload hides QWidget::show() for callers that hold a FrmRegister; through a QWidget
// pointer the plain show() remains reachable.
void FrmRegister::show(int view)
{
    const int number = selectedRecord();
    if (m_list1->count() == 0 || number < 0) {
        Messages::show(QStringLiteral("Bitte markieren Sie vorher einen Eintrag in der Liste !"),
                       QStringLiteral("Lesepult"), MessageSink::Icon::Information);
        return;
    }
    const RegisterRecord &record = m_register.records()[number];
    // A negative book index is raised to 0, so the passage then names the first book.
    const int book = std::max(0, BibleRegister::bookIndex(record));
    const int slot = m_combo1->currentData().toInt();
    const Passage passage = Passage::at(slot, book, record.chapter, record.verse);
    if (view == 0) {
        m_navigator.openInTextView(passage);
    } else {
        // Twice: the first opening may still be laying out its pages.
        m_navigator.openInBookView(passage);
        m_navigator.openInBookView(passage);
    }
    // Kept last: the call is given this window, and no member is used after it.
    m_navigator.applyAfterShowMode(this);
}
