/*
 * Shows local HTML pages in a text browser, with buttons and shortcuts around it for history,
 * searching and printing. The browser holds the current page and the history; the title bar and
 * the two history buttons merely follow its signals. Links are not opened by the browser itself
 * but pass through a handler that sends web and mail addresses to the desktop. The search works on
 * the browser's own text cursor, so each search goes on from where the last one ended or the user
 * clicked.
 */
#include "frmhelp.h"

#include "handcursor.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The parent owns the button, so callers need not keep or delete the pointer.
QToolButton *toolButton(const QString &name, const QString &text, const QString &tip,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setCursor(HandCursor::cursor());
    return button;
}

} // namespace

// Qt::Window gives the help a frame of its own even with a parent, which then still deletes it
// along with itself.
FrmHelp::FrmHelp(const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_folder(QDir(programFolder).filePath(folderName()))
{
    setObjectName(QStringLiteral("FrmHelp"));
    setWindowTitle(QStringLiteral("Lesepult Hilfe"));

    QToolButton *back = toolButton(QStringLiteral("cmdBack"), QStringLiteral("◀ Zurück"),
                                   QStringLiteral("Zur vorigen Seite (Alt+Links)"), this);
    back->setAccessibleName(QStringLiteral("Zurück"));
    QToolButton *forward = toolButton(QStringLiteral("cmdForward"), QStringLiteral("Vor ▶"),
                                      QStringLiteral("Zur nächsten Seite (Alt+Rechts)"), this);
    forward->setAccessibleName(QStringLiteral("Vor"));
    QToolButton *home = toolButton(QStringLiteral("cmdHome"), QStringLiteral("Inhalt"),
                                   QStringLiteral("Zum Inhaltsverzeichnis"), this);
    QToolButton *printButton = toolButton(QStringLiteral("cmdPrint"), QStringLiteral("Drucken..."),
                                          QStringLiteral("Diese Seite drucken (Strg+P)"), this);
    m_findText = new QLineEdit(this);
    m_findText->setObjectName(QStringLiteral("txtFind"));
    m_findText->setPlaceholderText(QStringLiteral("Suchen in der Seite (Strg+F)"));
    m_findText->setClearButtonEnabled(true);
    m_findText->setAccessibleName(QStringLiteral("Suchen in der Seite"));
    m_findText->setMaximumWidth(220);
    QToolButton *next = toolButton(QStringLiteral("cmdFindNext"), QStringLiteral("Weitersuchen"),
                                   QStringLiteral("Nächste Fundstelle (F3)"), this);
    QToolButton *previous =
        toolButton(QStringLiteral("cmdFindPrevious"), QStringLiteral("Rückwärts"),
                   QStringLiteral("Vorige Fundstelle (Umschalt+F3)"), this);
    m_findInfo = new QLabel(this);
    m_findInfo->setObjectName(QStringLiteral("lblFindInfo"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    // Stops the browser from following links itself. It still emits anchorClicked, and the handler
    // below then has to load the page or pass the address on.
    m_browser->setOpenLinks(false);
    m_browser->setAccessibleName(QStringLiteral("Hilfetext"));
    // Lets relative names of pages and pictures be found in the help folder.
    m_browser->setSearchPaths({m_folder});

    auto *bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(home);
    bar->addSpacing(12);
    bar->addWidget(m_findText);
    bar->addWidget(next);
    bar->addWidget(previous);
    // The stretch of 1 gives the message all spare width, which pushes the print button to the
    // right edge.
    bar->addWidget(m_findInfo, 1);
    bar->addWidget(printButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);
    resize(760, 640);

    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { showPage(startPage()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        // Pages of the web and mails go to the desktop; the help's own pages stay here.
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
            url.scheme() == QLatin1String("mailto"))
            QDesktopServices::openUrl(url);
        else
            m_browser->setSource(url);
    });
    // Connected before the first showPage() below, so that the start page sets the window title
    // too. The signal comes after loading, when documentTitle() already belongs to the new page.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(QStringLiteral("Lesepult Hilfe - ") + m_browser->documentTitle());
    });
    connect(printButton, &QToolButton::clicked, this, &FrmHelp::print);
    connect(m_findText, &QLineEdit::returnPressed, this, [this] { find(m_findText->text()); });
    connect(next, &QToolButton::clicked, this, [this] { find(m_findText->text()); });
    connect(previous, &QToolButton::clicked, this, [this] { find(m_findText->text(), true); });
    // These shortcuts work wherever the focus is in this window. The standard keys follow the
    // platform, while the tooltips above name fixed ones.
    auto *findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        m_findText->setFocus();
        m_findText->selectAll();
    });
    auto *nextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(nextKey, &QShortcut::activated, this, [this] { find(m_findText->text()); });
    auto *previousKey = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previousKey, &QShortcut::activated, this, [this] { find(m_findText->text(), true); });
    auto *printKey = new QShortcut(QKeySequence::Print, this);
    connect(printKey, &QShortcut::activated, this, &FrmHelp::print);
    // There is no history yet. From here on the browser's signals switch both buttons, and with
    // missing pages no signal comes and they stay disabled.
    back->setEnabled(false);
    forward->setEnabled(false);

    // The start page stands for the whole folder: if it is there, hasPages() is true even when
    // other pages are missing.
    m_hasPages = QFileInfo::exists(QDir(m_folder).filePath(startPage()));
    if (m_hasPages)
        showPage(startPage());
    else
        m_browser->setHtml(QStringLiteral("<h2>Hilfe nicht gefunden</h2><p>Die Hilfeseiten "
                                          "fehlen im Programmordner (%1).</p>")
                               .arg(m_folder.toHtmlEscaped()));
}

void FrmHelp::showPage(const QString &page)
{
    // The page is taken as a file path, so a "#" in it would count as part of the name and not as
    // an anchor. Loading through setSource() also enters the page in the history.
    m_browser->setSource(QUrl::fromLocalFile(QDir(m_folder).filePath(page)));
}

// A hit is selected and becomes the cursor, so the same call again finds the next one. With hits
// only above the cursor, a forward search fails at first, restarts at the top and then succeeds.
// Empty text gives false without a message.
bool FrmHelp::find(const QString &text, bool backward)
{
    m_findInfo->clear();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_browser->find(text, flags))
        return true;
    // From the other end once more.
    QTextCursor cursor = m_browser->textCursor();
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    // textCursor() returned a copy, so moving it has no effect on the search until it is set back.
    // If the second try fails as well, the cursor stays at that end of the page.
    m_browser->setTextCursor(cursor);
    if (m_browser->find(text, flags))
        return true;
    m_findInfo->setText(QStringLiteral("„%1“ kommt auf dieser Seite nicht vor.").arg(text));
    return false;
}

void FrmHelp::print()
{
    QPrinter printer;
    // The dialog writes the user's choices into this printer, which print() then uses. Cancelling
    // prints nothing.
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Hilfeseite drucken"));
    if (dialog.exec() == QDialog::Accepted)
        m_browser->print(&printer);
}
