#include "viewfixture.h"

#include "appnavigator.h"
#include "bookviews.h"
#include "frmbook.h"
#include "mdifrm.h"
#include "settingsstore.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

// The book view as the main window and the text views reach it through the program's navigator.
class TestBookViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
    }

    void init()
    {
        m_sink = std::make_unique<RecordingSink>();
        m_state = std::make_unique<PersistedState>();
        m_store = std::make_unique<SettingsStore>(m_dir.path() + QStringLiteral("/store.conf"));
        m_frame = std::make_unique<MDIFrm>(*m_state, *m_store, m_dir.path());
        auto *navigator =
            new AppNavigator(*m_frame, *m_state, m_table, *m_store, m_dir.path());
        m_textViews = &navigator->textViews();
        m_books = &navigator->bookViews();
        m_frame->resize(1100, 800);
        m_frame->show();
    }

    void cleanup()
    {
        m_frame.reset();
        m_store.reset();
        m_state.reset();
        m_sink.reset();
    }

    void menuCommandOpensOneClosedBook()
    {
        QVERIFY(m_frame->commands().has(QStringLiteral("MnuBuchöffnen")));
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        FrmBook *view = m_books->view();
        QVERIFY(view);
        QVERIFY(view->controls().frontPage->isVisible());
        m_frame->action(QStringLiteral("MnuBuchöffnen"))->trigger();
        QCOMPARE(m_books->view(), view);
        QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(view->parentWidget()->pos(), QPoint(0, 0));
    }

    void textViewOpensBookViewAtItsChapter()
    {
        FrmTxt *text = m_textViews->OpenTextView(Passage::fromEntries(0, 0, 4, 10));
        QVERIFY(text);
        QTest::mouseClick(text->findChild<QToolButton *>(QStringLiteral("cmdGoto")),
                          Qt::LeftButton);
        FrmBook *view = m_books->view();
        QVERIFY(view);
        QCOMPARE(view->controls().combo2->currentText(), QStringLiteral("5"));
        QCOMPARE(view->controls().combo3->currentText(), QStringLiteral("11"));
        const qint32 verse = view->controls().combo3->currentData().toInt();
        QVERIFY(view->pages().page(view->currentPage()).position <= verse);
        QVERIFY(verse < view->pages().spreadEnd(view->currentPage()));
        QVERIFY(!view->controls().frontPage->isVisible());
    }

    void passageOpensAtItsVerse()
    {
        m_books->OpenBookViewAt(Passage::fromEntries(0, 0, 5, 0));
        const qint32 position = ViewFixture::versePosition(
            m_textViews->OpenTextView(Passage::fromEntries(0, 0, 6, 2)), 7, 3);
        QVERIFY(position > 0);
        m_books->OpenPassageInBookView(Passage::atPosition(0, 0, position + 2));
        QCOMPARE(m_books->view()->controls().combo2->currentText(), QStringLiteral("7"));
        QCOMPARE(m_books->view()->controls().combo3->currentText(), QStringLiteral("3"));
    }

    void fontSizeChangeReopensAtThePosition()
    {
        m_books->OpenBookViewAt(Passage::fromEntries(0, 0, 5, 0));
        const int mediumPages = m_books->view()->pages().pageCount();
        const int chapter = m_books->position().chapter;
        QTest::mouseClick(m_books->view()->controls().lblFontSize, Qt::LeftButton);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QCOMPARE(m_books->position().book, 0);
        m_frame->chooseBookFontSize(PersistedState::LargeBookFont);
        QCoreApplication::processEvents();
        FrmBook *view = m_books->view();
        QVERIFY(view);
        QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 1);
        QVERIFY(view->pages().pageCount() > mediumPages);
        QCOMPARE(view->controls().combo2->currentText().toInt(), chapter);
    }

    void bookPairMenuChoosesTheBook()
    {
        m_books->OpenBookViewAt(Passage::at(0, 0));
        // "2.Timotheus" of the hidden pair menu.
        m_frame->menu(QStringLiteral("mnuTim"))->actions().at(1)->trigger();
        QCOMPARE(m_books->view()->controls().combo1->currentIndex(), 54);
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

private:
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
