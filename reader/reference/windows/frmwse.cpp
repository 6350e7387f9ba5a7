/*
 * Lists the lines of an explanation file, shows the current one in full and finds entries by their
 * beginning. load puts the same lines in the same order into m_entries and the list, so one row
 * number serves both. showSelected and find rely on this, so the list must not be sorted or
 * filtered by itself. load can be called again on an open window and starts over at the first
 * entry.
 */
#include "frmwse.h"

#include "childwindowsize.h"
#include "keyreleasefilter.h"

#include "linefile.h"
#include "multibutton.h"
#include "prefixsearch.h"
#include "programfolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

FrmWSE::FrmWSE(const QString &programFolder, QWidget *parent)
    : QWidget(parent)
    , m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("FrmWSE"));
    setWindowTitle(QStringLiteral("Wort und Sacherklärung"));
    const QSize size = ChildWindowSize::content(8925, 6120);

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setToolTip(QStringLiteral("hier klicken um an zu zeigen"));
    m_list1->setGeometry(8, 8, size.width() - 16, 196);
    m_list1->setAccessibleName(QStringLiteral("Wörter"));

    auto *finden = new QLabel(QStringLiteral("Finden:"), this);
    finden->setGeometry(8, 210, 50, 22);
    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setToolTip(QStringLiteral("Wort eingeben"));
    m_text1->setAccessibleName(QStringLiteral("Wort finden"));
    m_text1->setFrame(false);
    m_text1->setGeometry(60, 210, size.width() - 68, 22);

    m_text2 = new QPlainTextEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setToolTip(QStringLiteral("Wort und Sacherklärung"));
    m_text2->setAccessibleName(QStringLiteral("Erklärung"));
    m_text2->setReadOnly(true);
    m_text2->setFrameShape(QFrame::NoFrame);
    m_text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The content is 378 high, so the text box gets 96 and ends at 336, above the button at 344.
    m_text2->setGeometry(8, 240, size.width() - 16, size.height() - 240 - 42);

    m_cmdOK = new MultiButton(MultiButton::Flat, QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setHandPointer(true);
    m_cmdOK->setGeometry(size.width() - 98, size.height() - 34, 90, 26);

    setFixedSize(size);
    connect(m_list1, &QListWidget::currentRowChanged, this, &FrmWSE::showSelected);
    m_text1->installEventFilter(new KeyReleaseFilter(this, [this] { find(); }));
    connect(m_cmdOK, &MultiButton::clicked, this, [this] { ChildWindowSize::close(this); });
    // Comes after the connections, because the first entry is shown by the currentRowChanged
    // signal that load sets off.
    load();
}

void FrmWSE::load()
{
    // Clearing drops the current row, so selecting row 0 below is a change and shows its entry on
    // a reload too.
    m_list1->clear();
    const std::optional<QStringList> lines =
        LineFile::read(ProgramFolder::join(m_programFolder, QLatin1String(FileName)));
    if (!lines) {
        // Emptied along with the list, so that find has nothing to match and no row points to an
        // old entry.
        m_entries.clear();
        setWindowTitle(QStringLiteral("Die Datei ") + QLatin1String(FileName) +
                       QStringLiteral(" wurde nicht gefunden? "));
        return;
    }
    // Must be set before the row is selected, since showSelected reads the entry from here.
    m_entries = *lines;
    m_list1->addItems(m_entries);
    setWindowTitle(QStringLiteral("Wort und Sacherklärung - Einträge:") +
                   QString::number(m_entries.size()));
    if (!m_entries.isEmpty())
        m_list1->setCurrentRow(0);
}

void FrmWSE::showSelected()
{
    const int row = m_list1->currentRow();
    // Row -1, when nothing is current, empties the text box.
    m_text2->setPlainText(row >= 0 && row < m_entries.size() ? m_entries[row] : QString());
}

void FrmWSE::find()
{
    const int found = PrefixSearch::firstStartingWith(m_entries, m_text1->text());
    if (found < 0) {
        // Without a hit the row goes to -1, which also empties the text box through showSelected.
        m_list1->setCurrentRow(-1);
        m_list1->clearSelection();
        return;
    }
    m_list1->setCurrentRow(found);
    m_list1->scrollToItem(m_list1->item(found), QAbstractItemView::PositionAtTop);
}
