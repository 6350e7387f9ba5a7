/*
 * Drives a real main window, MDIFrm, with an AppNavigator on it, and checks how the book view
 * opens, turns pages, takes keys and shares the MDI area with text views. The tests act through
 * menu actions, clicks, keys and calls on the navigator's TextViews and BookViews, then compare
 * selectors, page numbers, window geometry or grabbed pixels. init() builds state, store, window
 * and navigator anew for each test or data row, while the translations are written once. restart()
 * closes the window in the middle of a test and builds it again from the saved state.
 */
#include "viewfixture.h"

#include "appnavigator.h"
#include "bookviews.h"
#include "bookart.h"
#include "frmbook.h"
#include "multibutton.h"
#include "passageselectorbar.h"
#include "registerpanel.h"
#include "mdifrm.h"
#include "persistedstateio.h"
#include "settingsstore.h"
#include "toolboxpictures.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>

// The book view as the main window and the text views reach it through the program's navigator.
class TestBookViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(). The translations and m_table serve every navigator made
    // later, so a failure here leaves nothing to test.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
    }

    void init()
    {
        m_sink = std::make_unique<RecordingSink>();
        // A new state, not loaded from the store; only restart() does that.
        m_state = std::make_unique<PersistedState>();
        m_store = std::make_unique<SettingsStore>(m_dir.path() + QStringLiteral("/store.conf"));
        m_frame = std::make_unique<MDIFrm>(*m_state, *m_store, m_dir.path());
        // Not kept in a smart pointer: the navigator is a child of the frame, where
        // activeTranslationForOtherWindows() finds it, and is deleted with it.
        auto *navigator = new AppNavigator(*m_frame, *m_state, m_table, *m_store, m_dir.path());
        m_textViews = &navigator->textViews();
        m_books = &navigator->bookViews();
        m_frame->resize(1100, 800);
        m_frame->show();
    }

    void cleanup()
    {
        // The frame goes first, since it and its navigator were given references to the store and
        // the state. After this m_textViews and m_books point to nothing valid until init() sets
        // them again.
        m_frame.reset();
        m_store.reset();
        m_state.reset();
        m_sink.reset();
    }

    // Closing the window in front brings back the one used before it, never the book view
    // that was opened first and not used since.
    void closingBringsBackTheWindowUsedBefore()
    {
        // Opened first and then left alone, the book is the window used longest ago.
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        QMdiArea *area = m_frame->mdiArea();
        QList<QMdiSubWindow *> texts;
        for (int book = 0; book < 3; ++book) {
            // Books 0, 1, 0: a second view of book 0 gets a window of its own.
            FrmTxt *view = m_textViews->OpenTextView(Passage::at(0, book % 2, 1, 1));
            QVERIFY(view);
            texts.append(qobject_cast<QMdiSubWindow *>(view->parentWidget()));
        }
        QCOMPARE(area->activeSubWindow(), texts[2]);
        texts[2]->close();
        // Lets events queued by the close run before the area is asked for its active window.
        QCoreApplication::processEvents();
        QCOMPARE(area->activeSubWindow(), texts[1]);
        // The first text view used again, then closed: the second comes back, not the book.
        area->setActiveSubWindow(texts[0]);
        texts[0]->close();
        QCoreApplication::processEvents();
        QCOMPARE(area->activeSubWindow(), texts[1]);
        // In stacking order the topmost window comes last.
        const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stack.last(), texts[1]);
    }

    void menuCommandOpensOneClosedBook()
    {
        QVERIFY(m_frame->commands().has(QStringLiteral("MnuBuchöffnen")));
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        FrmBook *view = m_books->view();
        QVERIFY(view);
        QVERIFY(view->controls().frontPage->isVisible());
        // The second call must find the open view and add no second window; the list size of 1
        // below shows it.
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        QCOMPARE(m_books->view(), view);
        QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(view->parentWidget()->pos(), QPoint(0, 0));
    }

    void textViewOpensBookViewAtItsChapter()
    {
        // Entries count from 0, the selectors show numbers from 1: entries 4 and 10 appear as
        // chapter 5 and verse 11.
        FrmTxt *text = m_textViews->OpenTextView(Passage::fromEntries(0, 0, 4, 10));
        QVERIFY(text);
        QTest::mouseClick(text->findChild<MultiButton *>(QStringLiteral("cmdGoto")),
                          Qt::LeftButton);
        FrmBook *view = m_books->view();
        QVERIFY(view);
        QCOMPARE(view->controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                     ->currentText(),
                 QStringLiteral("5"));
        QCOMPARE(view->controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo3"))
                     ->currentText(),
                 QStringLiteral("11"));
        // The verse selector keeps the verse's text position as item data. The verse is on the
        // open spread if that position is not before the current page's start and lies below
        // spreadEnd().
        const qint32 verse = view->controls()
                                 .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo3"))
                                 ->currentData()
                                 .toInt();
        QVERIFY(view->pages().page(view->currentPage()).position <= verse);
        QVERIFY(verse < view->pages().spreadEnd(view->currentPage()));
        QVERIFY(!view->controls().frontPage->isVisible());
    }

    void passageOpensAtItsVerse()
    {
        // Opened at chapter 6 first, so that the jump to chapter 7, verse 3 has to move the book.
        m_books->OpenBookViewAt(Passage::fromEntries(0, 0, 5, 0));
        const qint32 position = ViewFixture::versePosition(
            m_textViews->OpenTextView(Passage::fromEntries(0, 0, 6, 2)), 7, 3);
        QVERIFY(position > 0);
        // Two positions into the verse rather than at its start: the position has to resolve to
        // the verse that contains it.
        m_books->OpenPassageInBookView(Passage::atPosition(0, 0, position + 2));
        QCOMPARE(m_books->view()
                     ->controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                     ->currentText(),
                 QStringLiteral("7"));
        QCOMPARE(m_books->view()
                     ->controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo3"))
                     ->currentText(),
                 QStringLiteral("3"));
    }

    void fontSizeChangeReopensAtThePosition()
    {
        m_books->OpenBookViewAt(Passage::fromEntries(0, 0, 5, 0));
        // A larger font puts less on a page, so the count after the change must be higher than
        // this one.
        const int mediumPages = m_books->view()->pages().pageCount();
        const int chapter = m_books->position().chapter;
        // A popup opened by the click is closed again; the size is then set by the call further
        // down.
        QTest::mouseClick(m_books->view()->controls().lblFontSize, Qt::LeftButton);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QCOMPARE(m_books->position().book, 0);
        // A QPointer turns null when its object is deleted, so the comparison further down fails
        // if the view was replaced instead of laid out anew.
        const QPointer<FrmBook> before = m_books->view();
        const QPoint place = before->parentWidget()->pos();
        m_frame->chooseBookFontSize(PersistedState::LargeBookFont);
        QCoreApplication::processEvents();
        FrmBook *view = m_books->view();
        QVERIFY(view);
        // Laid out anew in place: the same window where it stood.
        QCOMPARE(view, before.data());
        QCOMPARE(view->parentWidget()->pos(), place);
        QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 1);
        QVERIFY(view->pages().pageCount() > mediumPages);
        QCOMPARE(view->controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                     ->currentText()
                     .toInt(),
                 chapter);
    }

    void bookPairMenuChoosesTheBook()
    {
        m_books->OpenBookViewAt(Passage::at(0, 0));
        // "2.Timotheus" of the hidden pair menu.
        m_frame->menu(QStringLiteral("mnuTim"))->actions().at(1)->trigger();
        // The selector counts from 0: 2 Timothy is the 55th book, so its index is 54.
        QCOMPARE(m_books->view()
                     ->controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))
                     ->currentIndex(),
                 54);
        QCOMPARE(m_books->view()->windowTitle(), BookCatalogue::shortName(54));
    }

    void gotoOpensTextView()
    {
        m_books->OpenBookViewAt(Passage::fromEntries(0, 0, 2, 4));
        QTest::mouseClick(m_books->view()->controls().cmdGoto, Qt::LeftButton);
        FrmTxt *text = m_textViews->activeView();
        QVERIFY(text);
        QCOMPARE(text->findChild<QComboBox *>(QStringLiteral("Combo2"))->currentText().toInt(),
                 m_books->position().chapter);
    }

    // However the book view is reached over a maximised text view, it keeps its size, place
    // and outline, and its control bar stays whole.
    void bookKeepsItsShapeOverMaximisedTextView_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("menu-command") << 0;
        QTest::newRow("text-view-goto") << 1;
        QTest::newRow("window-list") << 2;
    }

    void bookKeepsItsShapeOverMaximisedTextView()
    {
        QFETCH(int, way);
        QMdiArea *area = m_frame->mdiArea();
        // Only this way needs the book before the text view: it is already open behind the
        // maximised window and is merely activated again.
        if (way == 2)
            m_books->OpenBookViewAt(Passage::fromEntries(0, 0, 1, 0));
        FrmTxt *text = m_textViews->OpenTextView(Passage::fromEntries(0, 0, 0, 0));
        auto *textFrame = qobject_cast<QMdiSubWindow *>(text->parentWidget());
        QVERIFY(textFrame);
        // By default a QMdiArea hands the maximised state on to the next window it activates. The
        // book has a fixed size and outline and must not take it over.
        textFrame->showMaximized();
        area->setActiveSubWindow(textFrame);
        QVERIFY(textFrame->isMaximized());
        switch (way) {
        case 0:
            m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
            break;
        case 1:
            QTest::mouseClick(text->findChild<MultiButton *>(QStringLiteral("cmdGoto")),
                              Qt::LeftButton);
            break;
        case 2:
            area->setActiveSubWindow(
                qobject_cast<QMdiSubWindow *>(m_books->view()->parentWidget()));
            break;
        }
        QCoreApplication::processEvents();
        FrmBook *view = m_books->view();
        QVERIFY(view);
        auto *book = qobject_cast<QMdiSubWindow *>(view->parentWidget());
        QCOMPARE(area->activeSubWindow(), book);
        QVERIFY(!book->isMaximized());
        // Sub-window and view have the same size, so there is no frame around the book and nothing
        // of it is cut.
        QCOMPARE(book->geometry(), QRect(0, 0, BookArt::BookWidth, BookArt::BookHeight));
        QCOMPARE(view->geometry(), QRect(0, 0, BookArt::BookWidth, BookArt::BookHeight));
        const QRect bar = view->controls().frame1->geometry();
        // The rectangle alone does not prove the bar visible, as the mask may cut into it;
        // therefore its centre is also looked up in the mask.
        QVERIFY(view->rect().contains(bar));
        QVERIFY(book->mask().contains(bar.center()));
        QCOMPARE(book->mask(), view->outline());
    }

    // Minimised, the frameless book still leaves a bar to find it by; restored, it is the
    // book again.
    void minimisedBookLeavesABar()
    {
        m_books->OpenBookViewAt(Passage::fromEntries(0, 0, 1, 0));
        FrmBook *view = m_books->view();
        auto *book = qobject_cast<QMdiSubWindow *>(view->parentWidget());
        book->showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(book->isMinimized());
        QVERIFY(book->isVisible());
        QVERIFY2(book->height() >= 16 && book->width() >= 100,
                 qPrintable(QStringLiteral("%1 x %2").arg(book->width()).arg(book->height())));
        QVERIFY(m_frame->mdiArea()->viewport()->rect().contains(book->geometry()));
        // An empty mask means no mask at all. If one is set, the middle of the bar must lie inside
        // it, or the bar could be there without being seen.
        QVERIFY(book->mask().isEmpty() || book->mask().contains(book->rect().center()));
        // QIcon has no comparison, so both are drawn at 16 pixels and compared as images.
        QCOMPARE(book->windowIcon().pixmap(16).toImage(),
                 ToolboxPictures::programPicture().pixmap(16).toImage());
        book->showNormal();
        QCoreApplication::processEvents();
        QVERIFY(!book->isMinimized());
        QCOMPARE(book->size(), QSize(BookArt::BookWidth, BookArt::BookHeight));
        QCOMPARE(book->mask(), view->outline());
        QVERIFY(view->isVisible());
    }

    // Tabs that move to the other edge leave no picture of themselves on the window behind.
    void registerTabsLeaveNoGhosts()
    {
        FrmTxt *text = m_textViews->OpenTextView(Passage::fromEntries(0, 0, 0, 0));
        auto *textFrame = qobject_cast<QMdiSubWindow *>(text->parentWidget());
        // Large enough to lie behind the whole book, so that what shows beside the outline is
        // painted by this window.
        textFrame->setGeometry(0, 0, 900, 640);
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        FrmBook *view = m_books->view();
        auto *book = qobject_cast<QMdiSubWindow *>(view->parentWidget());
        QWidget *art = view->bookRegister().art();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        // Tabs are 61 pixels apart from y = 8, and 30 more lands near the middle: tab 3 gives 8 +
        // 122 + 30 = 160. x is 16 on the left edge and 653 on the right.
        const auto mainTab = [](int tab, bool left) {
            return QPoint(left ? 16 : 653, 8 + 61 * (tab - 1) + 30);
        };
        // Right tabs 3, 7, then back through the left tabs: every move changes both edges.
        const QList<QPair<int, bool>> clicks = {{3, false}, {7, false}, {5, true},
                                                {2, true},  {6, false}, {1, true}};
        for (const auto &[tab, left] : clicks) {
            QTest::mouseClick(art, Qt::LeftButton, {}, mainTab(tab, left));
            // An open popup would be in the screen picture and count as a difference.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            QTest::qWait(20);
            QCoreApplication::processEvents();
            // What is really on the screen, including pixels that were not repainted; the grab
            // below makes the widgets paint afresh. A difference between the two is a leftover.
            const QImage shown = m_frame->screen()->grabWindow(m_frame->winId()).toImage();
            const QImage fresh = m_frame->grab().toImage().convertToFormat(shown.format());
            QCOMPARE(shown.size(), fresh.size());
            const QPoint origin = book->mapTo(m_frame.get(), QPoint(0, 0));
            // The part of the book's rectangle that its mask cuts away, where the window behind
            // shows, moved to main window coordinates to match both pictures.
            const QRegion outside =
                QRegion(book->rect()).subtracted(book->mask()).translated(origin);
            int ghosts = 0;
            for (const QRect &r : outside) {
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        ghosts += shown.pixel(x, y) != fresh.pixel(x, y);
            }
            QVERIFY2(ghosts == 0, qPrintable(QStringLiteral("tab %1 %2: %3 pixels left behind")
                                                 .arg(tab)
                                                 .arg(left ? "links" : "rechts")
                                                 .arg(ghosts)));
        }
    }

    void keysTurnPages_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("delta"); // as the page buttons count; 0: the first, 999: the last
        QTest::addColumn<QString>("focus"); // the view, or a page Tab took the focus to
        QTest::newRow("page-down") << int(Qt::Key_PageDown) << 0 << 2 << QString();
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << 2 << QString();
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 2 << QString();
        QTest::newRow("page-up") << int(Qt::Key_PageUp) << 0 << -2 << QString();
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << -2 << QString();
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << -2 << QString();
        QTest::newRow("ctrl-page-down-twenty")
            << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 20 << QString();
        QTest::newRow("ctrl-page-up-twenty")
            << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -20 << QString();
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 0 << QString();
        QTest::newRow("end") << int(Qt::Key_End) << 0 << 999 << QString();
        // With the focus in a page's text edit the same keys would otherwise scroll or move in the
        // text; they have to reach the book.
        QTest::newRow("page-down-on-the-right-page")
            << int(Qt::Key_PageDown) << 0 << 2 << QStringLiteral("RightText");
        QTest::newRow("up-on-the-left-page")
            << int(Qt::Key_Up) << 0 << -2 << QStringLiteral("LeftText");
    }
    void keysTurnPages()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, delta);
        QFETCH(QString, focus);
        m_books->OpenBookViewAt(Passage::at(0, 0, 5, 1));
        FrmBook *view = m_books->view();
        const int start = view->currentPage();
        // There must be room to turn in both directions, or a key that does nothing could pass.
        QVERIFY(start > 2);
        QVERIFY(start + 2 < view->pages().pageCount());
        const int count = view->pages().pageCount();
        // Turning by the whole page count goes past either end from any page, so turn() stops at
        // the first or last page. turn() also gives the other expected pages; what is tested here
        // is the link from key to step.
        const int expected = delta == 0     ? view->pages().turn(start, -count)
                             : delta == 999 ? view->pages().turn(start, count)
                                            : view->pages().turn(start, delta);
        QWidget *target = view;
        if (!focus.isEmpty())
            target = view->findChild<QTextEdit *>(focus);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(view->currentPage(), expected);
        // The selectors follow the page as after a page button.
        QCOMPARE(view->controls()
                         .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                         ->currentIndex() +
                     1,
                 m_books->position().chapter);
    }

    // The keyboard in the view's selectors, focus moving only as the keys send it: the arrows
    // step through the list and stay there, the page keys leaf the book just chosen.
    void keysInSelectors_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("chapterEntry"); // -1: wherever the page is
        QTest::addColumn<int>("turn");         // as the page buttons count from the chosen place

        // Typed into the book selector of a view open at Exodus: Genesis.
        QTest::newRow("page-down-after-typed-book") << "Combo1"
                                                    << "1" << int(Qt::Key_PageDown) << 1 << -1 << 2;
        // End goes to the last page of Genesis, where the chapter selector must stand at entry 7,
        // chapter 8.
        QTest::newRow("end-after-typed-book") << "Combo1"
                                              << "1" << int(Qt::Key_End) << 1 << 7 << 999;
        // From chapter 1, entry 0, three steps down give entry 3. A turn of 0 leaves the page
        // unchecked.
        QTest::newRow("arrows-step-chapters") << "Combo2"
                                              << "" << int(Qt::Key_Down) << 3 << 3 << 0;
        QTest::newRow("page-down-in-chapters") << "Combo2"
                                               << "" << int(Qt::Key_PageDown) << 2 << -1 << 4;
    }
    void keysInSelectors()
    {
        QFETCH(QString, selector);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, chapterEntry);
        QFETCH(int, turn);
        // Rows that type a book start at book 1, so that typing has something to change; the
        // others start in book 0 at once.
        m_books->OpenBookViewAt(Passage::at(0, typed.isEmpty() ? 0 : 1, 1, 1));
        FrmBook *view = m_books->view();
        m_frame->activateWindow();
        QApplication::setActiveWindow(m_frame.get());
        // Keyboard focus needs an active window, and the window system may grant that only after a
        // while.
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        QComboBox *list = view->findChild<QComboBox *>(selector);
        list->setFocus(Qt::TabFocusReason);
        // Sent to whatever widget has the focus, not to the list itself, as from a keyboard. An
        // empty text sends nothing.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(view->bookIndex(), 0);
        // Taken after typing, so the turns count from the book just chosen and not from Exodus.
        const int start = view->currentPage();
        for (int i = 0; i < presses; ++i) {
            // Looked up again for each press: if a key moved the focus away, the name check fails
            // instead of later keys going elsewhere unseen.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QCOMPARE(focus->objectName(), selector);
            QTest::keyClick(focus, Qt::Key(key));
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), selector);
        QCOMPARE(view->bookIndex(), 0);
        const int count = view->pages().pageCount();
        if (turn == 999)
            QCOMPARE(view->currentPage(), view->pages().turn(start, count));
        else if (turn != 0)
            QCOMPARE(view->currentPage(), view->pages().turn(start, turn));
        auto *chapters = view->findChild<QComboBox *>(QStringLiteral("Combo2"));
        if (chapterEntry >= 0)
            QCOMPARE(chapters->currentIndex(), chapterEntry);
        else // after leafing, the chapter selector follows the left page
            QCOMPARE(chapters->currentIndex() + 1, m_books->position().chapter);
    }

    void keysBeforeAnyBookDoNothing()
    {
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        FrmBook *view = m_books->view();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown);
        // The closed book reports page 3, and the key must leave both it and the front page alone.
        QCOMPARE(view->currentPage(), 3);
        QVERIFY(view->controls().frontPage->isVisible());
    }

    void bookViewOpensWhereLeftAfterRestart()
    {
        m_books->OpenBookViewAt(Passage::at(0, 0, 1, 1));
        FrmBook *view = m_books->view();
        // Two presses lead to page 5, which differs from the 3 of the closed book, so a lost page
        // would be noticed after the restart.
        view->pressPageButton(3);
        view->pressPageButton(3);
        QCOMPARE(view->currentPage(), 5);
        // The page is in the state while the view is still open; no closing is needed to record
        // it.
        QCOMPARE(m_state->resume().bookViewPage, 5);
        restart();
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        FrmBook *again = m_books->view();
        QVERIFY(again != nullptr);
        QCOMPARE(again->bookIndex(), 0);
        QCOMPARE(again->translationSlot(), 0);
        QCOMPARE(again->currentPage(), 5);
        QVERIFY(!again->controls().frontPage->isVisible());
        QCOMPARE(again->controls()
                         .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                         ->currentIndex() +
                     1,
                 m_books->position().chapter);
    }

    void bookViewOpensInLastTranslation()
    {
        // Only a translation was chosen before: the book stays closed, in that translation.
        m_state->rememberTranslation(1);
        restart();
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        FrmBook *view = m_books->view();
        QVERIFY(view->controls().frontPage->isVisible());
        // The slot was set in the state alone, with no view opened, and came through the store in
        // restart().
        QCOMPARE(view->translationSlot(), 1);
        // And a new text view too.
        m_frame->action(QStringLiteral("MnuTextöffnen"))->trigger();
        QCOMPARE(m_textViews->activeView()->translationSlot(), 1);
    }

    void activeTranslationForOtherWindows()
    {
        auto &navigator = static_cast<Navigator &>(*m_frame->findChild<AppNavigator *>());
        // With no text or book view open the answer is 0.
        QCOMPARE(navigator.activeTranslation(), 0);
        m_textViews->OpenTextView(Passage::at(1, 0, 1, 1));
        QCOMPARE(navigator.activeTranslation(), 1);
        m_books->OpenBookViewAt(Passage::at(0, 0, 1, 1));
        // The view opened last decides, whether it is a text view or the book.
        QCOMPARE(navigator.activeTranslation(), 0);
    }

private:
    void restart()
    {
        // Saved while the old window still exists. The window then goes before the state it refers
        // to is replaced, and the new state is loaded before the new window and navigator are
        // built, so that they start from it.
        QVERIFY(SavePersistedState(*m_store, *m_state));
        m_frame.reset();
        m_state = std::make_unique<PersistedState>();
        LoadPersistedState(*m_store, *m_state, m_dir.path());
        m_frame = std::make_unique<MDIFrm>(*m_state, *m_store, m_dir.path());
        auto *navigator = new AppNavigator(*m_frame, *m_state, m_table, *m_store, m_dir.path());
        m_textViews = &navigator->textViews();
        m_books = &navigator->bookViews();
        m_frame->resize(1100, 800);
        m_frame->show();
    }

    // One folder for the whole run: the translations and store.conf stay in it from test to test,
    // while the unique_ptr members below are renewed in init().
    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<MDIFrm> m_frame;
    TextViews *m_textViews = nullptr;
    BookViews *m_books = nullptr;
};

QTEST_MAIN(TestBookViews)
#include "tst_bookviews.moc"
