/*
 * Turns mouse events on the register picture into changes of the register, of the visible pages
 * and of the page labels. The event filter passes moves to hover and releases to clickAt, which
 * lets BookRegister decide what was hit and then runs applyMode for the resulting mode.
 * m_contentsShown ties the page switching together: it is true from the first contents or appendix
 * page until the labels are restored, and guards the saved label texts. The contents list is
 * filled separately by BuildContentsList, whose m_lines match the list rows one to one.
 */
#include "registerpanel.h"

#include "bookart.h"
#include "bookviewcontrols.h"
#include "bookwindow.h"
#include "registerart.h"

#include "bookcatalogue.h"
#include "passage.h"
#include "sectionrecords.h"
#include "translationtable.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

RegisterPanel::RegisterPanel(QWidget &view, const BookViewControls &ui,
                             const TranslationTable &translations)
    : QObject(&view)
    , m_view(view)
    , m_ui(ui)
    , m_translations(translations)
{
    m_art = new RegisterArt(m_register, &view);
    m_art->setGeometry(0, 0, BookArt::BookWidth, m_ui.frame1->y());
    m_art->setCursor(BookArt::handCursor());
    // The art goes beneath the left page so that it cannot cover the page or take its clicks.
    m_art->stackUnder(m_ui.leftPage);
    // The art has no mouse handling of its own; this panel sees its events first.
    m_art->installEventFilter(this);
    m_art->show();

    m_list = new QListWidget(m_ui.leftDir);
    m_list->setObjectName(QStringLiteral("List1"));
    // The size is taken from the panel once, here; no layout adjusts it later.
    m_list->setGeometry(0, 0, m_ui.leftDir->width(), m_ui.leftDir->height());
    m_list->setFrameShape(QFrame::NoFrame);
    // Long headings wrap on the page instead of running off its edge.
    m_list->setWordWrap(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSpacing(1);
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; color: rgb(0, 0, 128); font-weight: bold; }"));
    m_list->setCursor(BookArt::handCursor());
    // The row number is enough to identify the line, because BuildContentsList fills m_lines and
    // the widget in the same order.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseContentsLine(m_list->row(item)); });
}

QWidget *RegisterPanel::art() const
{
    return m_art;
}

QRegion RegisterPanel::outline() const
{
    return RegisterArt::outline(m_register);
}

// Changes only the register and its picture. applyMode is not run, so pages and labels stay as
// they are and no signal goes out.
void RegisterPanel::SetRegisterClosed()
{
    m_register.setClosed();
    redraw();
}

void RegisterPanel::SetRegisterForBook(int bookIndex)
{
    m_register.setForBook(bookIndex);
    redraw();
}

// Tabs that change sides also change the window's shape, so a surrounding BookWindow has to apply
// its outline again. In any other parent only the picture is repainted.
void RegisterPanel::redraw()
{
    m_art->update();
    if (auto *window = qobject_cast<BookWindow *>(m_view.parentWidget()))
        window->applyOutline();
}

// Lists the whole group that the given book belongs to, not just that book. An index outside the
// catalogue leaves the list empty, since the old lines are cleared first.
void RegisterPanel::BuildContentsList(int translationSlot, int bookIndex)
{
    m_lines.clear();
    m_list->clear();
    m_translation = translationSlot;
    if (bookIndex < 0 || bookIndex >= BookCatalogue::BookCount)
        return;
    const int group = BookCatalogue::group(bookIndex);
    const QString path = m_translations.path(translationSlot);
    for (int book = BookCatalogue::firstBookOfGroup(group);
         book <= BookCatalogue::lastBookOfGroup(group); ++book) {
        m_lines.append(
            {QStringLiteral("---- ") + BookCatalogue::shortName(book) + QStringLiteral(" ----"),
             book, -1});
        // Books the user did not ask for: one without headings or missing from the
        // translation is left out without a message box.
        const QList<HeadingRecord> headings =
            SectionRecords::readHeadings(path, BookCatalogue::fileBookNumber(book) - 1).valueOr({});
        // Each heading gets a line, even if its text is blank after trimming, so i stays the index
        // in the book's heading table. If the first book has two headings, its header is row 0,
        // they are rows 1 and 2, and the next header is row 3.
        for (int i = 0; i < headings.size(); ++i)
            m_lines.append({headings[i].text.trimmed(), book, i});
    }
    for (const ContentsLine &line : m_lines)
        m_list->addItem(line.text);
}

// Header lines carry heading -1 and are ignored here, as are rows outside the list.
void RegisterPanel::chooseContentsLine(int row)
{
    if (row < 0 || row >= m_lines.size() || m_lines[row].heading < 0)
        return;
    const ContentsLine line = m_lines[row];
    // The passage uses the translation the list was built from, because heading indexes belong to
    // that translation's table.
    Q_EMIT contentsLineChosen(Passage::fromEntries(m_translation, line.book, -1, -1, line.heading));
}

void RegisterPanel::hover(QPoint point)
{
    // The art's own tooltip property remembers the last tip, so moving within one tab does not
    // show it again.
    const QString tip = m_register.toolTipAt(point);
    if (tip == m_art->toolTip())
        return;
    m_art->setToolTip(tip);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(m_art->mapToGlobal(point), tip, m_art);
}

// The click changes the register first; everything below reads the new state. The picture and
// pages are brought up to date before bookChosen goes out, so receivers find the reading pages
// already restored.
void RegisterPanel::clickAt(QPoint point)
{
    const BookRegister::Click click = m_register.click(point);
    if (!click.accepted)
        return;
    if (click.mainChanged) {
        // Main state 0 means no main tab is turned: the front page is shown and the left page is
        // hidden.
        const bool open = m_register.mainState() != 0;
        m_ui.rightLabel->setVisible(open);
        m_ui.rightPageClick->setEnabled(open);
        m_ui.leftPage->setVisible(open);
        m_ui.showFrontPage(!open);
    }
    if (click.mainChanged || click.subChanged)
        redraw();
    // This runs for an accepted click even when no tab moved.
    applyMode();
    if (click.book >= 0)
        Q_EMIT bookChosen(click.book);
    if (!click.pairMenu.isEmpty()) {
        // The menu is looked up by object name in the whole window; if there is none, nothing pops
        // up.
        if (auto *menu = m_view.window()->findChild<QMenu *>(click.pairMenu))
            menu->popup(m_art->mapToGlobal(point));
    }
}

void RegisterPanel::applyMode()
{
    switch (m_register.mode()) {
    case BookRegister::Mode::TitlePage:
    case BookRegister::Mode::Reading: {
        // The title page only gives back what the contents pages took.
        const bool enable = m_contentsShown || m_register.mode() == BookRegister::Mode::Reading;
        m_ui.leftDir->hide();
        m_ui.rightDir->hide();
        m_ui.lblFontSize->show();
        m_ui.leftText->show();
        m_ui.rightText->show();
        restoreLabels();
        if (enable)
            Q_EMIT readingResumed();
        break;
    }
    case BookRegister::Mode::Contents:
        showContentsPages(true);
        break;
    case BookRegister::Mode::Appendix:
        showContentsPages(false);
        break;
    }
}

// Contents and appendix share these pages; the appendix merely hides the list.
void RegisterPanel::showContentsPages(bool withList)
{
    m_list->setVisible(withList);
    m_ui.leftDir->show();
    m_ui.rightDir->show();
    m_ui.leftDir->raise();
    m_ui.rightDir->raise();
    // The panels are see-through: the page text beneath must not shine through them.
    m_ui.leftText->hide();
    m_ui.rightText->hide();
    m_ui.lblFontSize->hide();
    // The labels are saved only on the first entry. Going from contents to appendix would
    // otherwise save "Inhalt" over the real page labels.
    const bool entered = !m_contentsShown;
    if (entered) {
        QLabel *labels[] = {m_ui.leftLabel, m_ui.rightLabel};
        for (int i = 0; i < 2; ++i) {
            m_savedText[i] = labels[i]->text();
            m_savedTip[i] = labels[i]->toolTip();
            m_savedSheet[i] = labels[i]->styleSheet();
        }
        m_contentsShown = true;
    }
    QLabel *labels[] = {m_ui.leftLabel, m_ui.rightLabel};
    // The text "Inhalt" together with an empty tooltip is the mark by which restoreLabels
    // recognises these labels, so both places must change together.
    for (int i = 0; i < 2; ++i)
        setLabel(i, QStringLiteral("Inhalt"), QString(),
                 ownColourSheet(labels[i], BookCatalogue::contentsColor()));
    Q_EMIT contentsShown(entered);
}

// Unlike applyMode, this sends no readingResumed, and it does nothing if the contents pages were
// not up.
void RegisterPanel::contentsHidden()
{
    if (!m_contentsShown)
        return;
    restoreLabels();
    m_ui.leftText->show();
    m_ui.rightText->show();
}

void RegisterPanel::restoreLabels()
{
    if (!m_contentsShown)
        return;
    m_contentsShown = false;
    // A spread shown meanwhile wrote labels of its own; only ours give way to the saved ones.
    QLabel *labels[] = {m_ui.leftLabel, m_ui.rightLabel};
    // Each label is judged by itself: if only the left one was rewritten, the right one still gets
    // its saved text, tooltip and style back.
    for (int i = 0; i < 2; ++i) {
        if (labels[i]->text() == QLatin1String("Inhalt") && labels[i]->toolTip().isEmpty())
            setLabel(i, m_savedText[i], m_savedTip[i], m_savedSheet[i]);
    }
}

void RegisterPanel::setLabel(int i, const QString &text, const QString &tip, const QString &sheet)
{
    QLabel *label = i == 0 ? m_ui.leftLabel : m_ui.rightLabel;
    label->setText(text);
    label->setToolTip(tip);
    label->setStyleSheet(sheet);
}

bool RegisterPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_art)
        return QObject::eventFilter(watched, event);
    // Inside an MDI area the subwindow is what moves; otherwise it is the top-level window.
    auto *sub = qobject_cast<QMdiSubWindow *>(m_view.parentWidget());
    QWidget *frame = sub ? static_cast<QWidget *>(sub) : m_view.window();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            m_dragOffset = mouse->globalPosition().toPoint() - frame->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        hover(at);
        // Away from the tabs the picture is a title bar to drag the window by.
        if ((mouse->buttons() & Qt::LeftButton) &&
            m_register.hitAt(at).level == BookRegister::Level::None)
            frame->move(mouse->globalPosition().toPoint() - m_dragOffset);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Releases after a drag come here too; clickAt drops what the register does not accept.
        clickAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        return true;
    case QEvent::ToolTip:
        return true; // hover() shows the tooltip where the tab is, not after a delay
    default:
        return QObject::eventFilter(watched, event);
    }
}
