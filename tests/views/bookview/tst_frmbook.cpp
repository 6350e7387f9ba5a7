/*
 * Drives the two-page book view as a user would, with clicks and selector choices, and checks
 * pages, labels, messages, sounds and the automatic page turn. The translation files are written
 * once into a temporary directory; state and message sink are new for each test, while the
 * recording navigator is shared and partly emptied. A test gets its view from make(), which leaves
 * the book closed, or from open(), which also opens a book and discards the sounds of doing so.
 * cleanup() destroys the view before the next init() replaces the state that the view still refers
 * to.
 */
#include "viewfixture.h"

#include "bookpagelayout.h"
#include "recordingnavigator.h"
#include "frmbook.h"
#include "handcursorcheck.h"
#include "multibutton.h"
#include "passageselectorbar.h"
#include "selectorsyncguard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTextCursor>
#include <QToolButton>
#include <QToolTip>

namespace {

// The data functions make one row per size from this list, because page breaks, and so the page
// count and its parity, depend on the font size.
const qint32 FontSizes[] = {PersistedState::SmallBookFont, PersistedState::MediumBookFont,
                            PersistedState::LargeBookFont};

// A book long enough for dozens of pages, with verses of uneven length and paragraphs that
// cross page ends; its last verse holds the only "Halleluja".
SourceBible longBible()
{
    SourceBible bible;
    bible.title = QStringLiteral("Langbibel");
    QList<SourceEntry> &gen = bible.books[0].entries;
    // Each chapter starts with its own heading, so chapter index and heading index agree: index 9
    // is both chapter 10 and "Abschnitt 10". Tests that choose by index rely on this.
    for (int c = 1; c <= 12; ++c) {
        gen.append(ViewFixture::heading(QStringLiteral("Abschnitt %1").arg(c)));
        for (int v = 1; v <= 18; ++v) {
            QString text = QStringLiteral("Und es geschah im Lande Kanaan, Vers %1.").arg(v);
            // Adds 0 to 4 sentences depending on chapter and verse. Chapter 3, verse 4 gives 12 %
            // 5 = 2 extra sentences; in chapters 5 and 10 the remainder is 0 for every verse, so
            // those consist of short verses only.
            for (int k = 0; k < (v * c) % 5; ++k)
                text += QStringLiteral(" Sie zogen über Berge und Täler, Öl und Wein im Gepäck.");
            gen.append(ViewFixture::verse(c, v, text));
        }
    }
    // Verse 19 exists in chapter 12 alone. As the last entry it puts the search word on the last
    // page, which the search and marking tests need.
    gen.append(ViewFixture::verse(12, 19, QStringLiteral("Halleluja, das Buch ist zu Ende.")));
    return bible;
}

// The text is taken by value because remove() edits it in place. Comparisons go through here so
// that a paragraph split between two pages still equals the unsplit one in the book.
QString withoutBreaks(QString text)
{
    return text.remove(QLatin1Char('\n')).remove(QChar::ParagraphSeparator);
}

} // namespace

class TestFrmBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests. The long book is written for slot 2, and tests address
    // translations by slot and not by their place in the list: a table assigned only "lang.btd"
    // and the twin has slots 2 and 3 in use.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
        const QString third = m_dir.path() + QStringLiteral("/lang.btd");
        QVERIFY(ViewFixture::writeTranslation(longBible(), 2, third));
        m_table.assign({m_dir.path() + QStringLiteral("/pruef.btd"),
                        m_dir.path() + QStringLiteral("/zweit.btd"), third});
        QVERIFY(m_table.inUse(2));
    }

    // A new state forgets marks, notes, search history and timer settings of the test before. The
    // navigator lives as long as the test object, so its sounds and openings are emptied by hand;
    // other records, such as the note tips, pile up, which is why tests look at the last one.
    void init()
    {
        m_state = std::make_unique<PersistedState>();
        m_sink = std::make_unique<RecordingSink>();
        m_navigator.sounds.clear();
        m_navigator.textViewOpenings.clear();
    }

    void cleanup()
    {
        // The view goes first, since it works on the state and the navigator by reference. The
        // state itself stays until the next init() replaces it.
        m_view.reset();
        m_sink.reset();
    }

    void leafThroughWholeBook_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("book");
        QTest::addColumn<qint32>("fontSize");
        for (const qint32 size : FontSizes) {
            QTest::addRow("long-book-%d", size) << 2 << 0 << size;
            QTest::addRow("genesis-%d", size) << 0 << 0 << size;
        }
    }
    void leafThroughWholeBook()
    {
        QFETCH(int, slot);
        QFETCH(int, book);
        QFETCH(qint32, fontSize);
        leafThrough(m_table, slot, book, fontSize);
    }

    void worldEnglishBible_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<qint32>("fontSize");
        for (const qint32 size : FontSizes) {
            // Books are counted from 0, so Ruth, the eighth, is 7 and Mark, the forty-first, is
            // 40. Psalms gets a single row, at the large size only.
            QTest::addRow("ruth-%d", size) << 7 << size;
            QTest::addRow("mark-%d", size) << 40 << size;
            QTest::addRow("jude-%d", size) << 64 << size;
        }
        QTest::addRow("psalms-large") << 18 << PersistedState::LargeBookFont;
    }
    void worldEnglishBible()
    {
        const QString path = qEnvironmentVariable("LESEPULT_WEB_BTD");
        // The file is optional: without the variable, or with a path that does not exist, the rows
        // are skipped and do not fail.
        if (path.isEmpty() || !QFile::exists(path))
            QSKIP("LESEPULT_WEB_BTD names no translation");
        QFETCH(int, book);
        QFETCH(qint32, fontSize);
        TranslationTable web;
        web.assign({path});
        QVERIFY(web.inUse(0));
        leafThrough(web, 0, book, fontSize);
    }

    // The long book has an even page count at each size, Genesis an odd one at 10 and 14 points.
    void turnRulesAtBothEnds_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint32>("fontSize");
        for (const qint32 size : FontSizes)
            QTest::addRow("long-book-%d", size) << 2 << size;
        QTest::addRow("genesis-small") << 0 << PersistedState::SmallBookFont;
        QTest::addRow("genesis-large") << 0 << PersistedState::LargeBookFont;
    }
    void turnRulesAtBothEnds()
    {
        QFETCH(int, slot);
        QFETCH(qint32, fontSize);
        FrmBook &view = open(m_table, fontSize, slot, 0);
        const int count = view.pages().pageCount();
        // More than four pages are needed because page(count - 4) is asked for below and pages are
        // counted from 1.
        QVERIFY(count > 4);
        // The current page is the left one and has an odd number. With 30 pages the last spread is
        // 29 and 30; with 31 pages it starts at 31 and its right page stays empty.
        const int lastSpread = count % 2 == 0 ? count - 1 : count;

        pressButton(view, 2); // back on the first spread
        QCOMPARE(view.currentPage(), 1);
        QCOMPARE(view.controls().leftLabel->text(), QStringLiteral("[1]"));
        // A click on the left page turns back, and on the first spread it must change nothing.
        QTest::mouseClick(view.controls().leftPageClick, Qt::LeftButton);
        QCOMPARE(view.currentPage(), 1);

        pressButton(view, 5);
        QCOMPARE(view.currentPage(), lastSpread);
        pressButton(view, 0);
        QCOMPARE(view.currentPage(), 1);
        pressButton(view, 4);
        // Twenty pages on from page 1 is 21, but a book that ends earlier stops at its last
        // spread, hence the minimum.
        QCOMPARE(view.currentPage(), std::min(21, lastSpread));
        pressButton(view, 1);
        QCOMPARE(view.currentPage(), 1);

        // Goes to a place fewer than 20 pages from the end, by text position and not by page
        // number. In a book of 30 pages this is page 26; 20 more would be past the end, so the
        // turn must stop at 29.
        view.ShowPageAt(view.pages().page(count - 4).position);
        pressButton(view, 4); // "20 Seiten vor" near the end
        QCOMPARE(view.currentPage(), lastSpread);
        if (count % 2 == 0) {
            QCOMPARE(view.controls().rightLabel->text(), QStringLiteral("[%1]").arg(count));
            QVERIFY(!view.controls().rightText->toPlainText().isEmpty());
        } else {
            QCOMPARE(view.controls().rightLabel->text(), QString());
            QVERIFY(view.controls().rightText->toPlainText().isEmpty());
        }

        // Switching the automatic turn on must work even on the last spread. The click that
        // follows has no page to turn to: it stays there, switches the turn off and, unlike a real
        // turn, plays no sound.
        view.controls().check2->setChecked(true);
        QVERIFY(view.controls().timer1->isActive());
        // Emptied after the box is checked, so that only what the click plays is judged.
        m_sounds.clear();
        QTest::mouseClick(view.controls().rightPageClick, Qt::LeftButton);
        QCOMPARE(view.currentPage(), lastSpread);
        QVERIFY(!view.controls().check2->isChecked());
        QVERIFY(!view.controls().timer1->isActive());
        QVERIFY(m_sounds.isEmpty());
    }

    void pageButtonsPlayTheTurnAndSwitchOffTheAutoTurn()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 2, 0);
        view.controls().check2->setChecked(true);
        m_sounds.clear();
        pressButton(view, 3);
        QCOMPARE(view.currentPage(), 3);
        QVERIFY(!view.controls().check2->isChecked());
        // The whole list is compared, so a second sound, for instance from a selector that
        // navigates while it is being updated, would fail here.
        QCOMPARE(m_sounds, QList<int>{Navigator::PageTurnSound});
        // The selectors follow the left page without navigating.
        QCOMPARE(view.controls()
                         .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                         ->currentIndex() +
                     1,
                 m_position.chapter);
        QCOMPARE(view.currentPage(), 3);
    }

    void autoTurnStepsAndStopsAtTheEnd()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 2, 0);
        // An interval of zero seconds is not accepted: checking the box replaces it with 60 and
        // stores that in the state.
        view.controls().text1->setText(QStringLiteral("000"));
        view.controls().check2->setChecked(true);
        QCOMPARE(view.controls().text1->text(), QStringLiteral("60"));
        QCOMPARE(m_state->timerCount(3), 60);
        fireTurnTimer(view);
        // The tick arrives through the event loop, so the check has to wait for it. A turn by the
        // timer leaves the box checked, unlike a turn by button.
        QTRY_COMPARE(view.currentPage(), 3);
        QVERIFY(view.controls().check2->isChecked());
        pressButton(view, 5);
        // The jump to the end has switched the automatic turn off, as page buttons do, so it must
        // be switched on again before the last tick.
        view.controls().check2->setChecked(true);
        const int last = view.currentPage();
        fireTurnTimer(view);
        // With no spread left, the tick switches the turn off and keeps the page.
        QTRY_VERIFY(!view.controls().check2->isChecked());
        QCOMPARE(view.currentPage(), last);
    }

    // Switching the turn off brings the interval back into the box; the countdown's remainder
    // is never taken as the next interval. While it runs the box is locked.
    void autoTurnOffRestoresTheInterval()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 2, 0);
        QLineEdit *seconds = view.controls().text1;
        QTimer *countdown = view.controls().timer2;
        seconds->setText(QStringLiteral("30"));
        view.controls().check2->setChecked(true);
        QVERIFY(!seconds->isEnabled());
        // The countdown is driven by hand, one second per call, so 30 becomes 18 without waiting.
        // The signal is invoked by name because QTimer::timeout is private to QTimer, and the
        // direct connection runs the slots before the call returns.
        for (int i = 0; i < 12; ++i)
            QMetaObject::invokeMethod(countdown, "timeout", Qt::DirectConnection);
        QCOMPARE(seconds->text(), QStringLiteral("18"));
        view.controls().check2->setChecked(false);
        QCOMPARE(seconds->text(), QStringLiteral("30"));
        QVERIFY(seconds->isEnabled());
        view.controls().check2->setChecked(true);
        // Had the remainder been taken over, this would be 18. The state holds seconds and the
        // timer milliseconds, so 30 becomes 30000.
        QCOMPARE(m_state->timerCount(3), 30);
        QCOMPARE(view.controls().timer1->interval(), 30000);
        // A navigation switches it off the same way.
        QMetaObject::invokeMethod(countdown, "timeout", Qt::DirectConnection);
        pressButton(view, 3);
        QCOMPARE(seconds->text(), QStringLiteral("30"));
        QVERIFY(seconds->isEnabled());
    }

    // Choosing the heading that is already selected leafs back to it, as any choice does.
    void headingMenuJumpsToTheCurrentHeading()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 2, 0);
        // Index 1 is the second heading, "Abschnitt 2".
        view.chooseHeading(1);
        const int page = view.currentPage();
        pressButton(view, 4);
        QVERIFY(view.currentPage() != page);
        // Leafing 20 pages on leaves the heading selector at 1. Choosing heading 1 again therefore
        // changes no index, and the view must act on the choice itself and not on a change of the
        // selector.
        QCOMPARE(view.controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo4"))
                     ->currentIndex(),
                 1);
        m_navigator.headingChoice = -1; // closed with "x"
        // The navigator answers the menu with headingChoice instead of showing one. With -1
        // nothing was chosen, and the page must stay.
        QTest::mouseClick(view.controls().selectorBar->headingQuickMenu(), Qt::LeftButton);
        QVERIFY(view.currentPage() != page);
        m_navigator.headingChoice = 1;
        QTest::mouseClick(view.controls().selectorBar->headingQuickMenu(), Qt::LeftButton);
        QCOMPARE(m_navigator.quickMenus.last().selector,
                 view.controls().selectorBar->findChild<QComboBox *>(QStringLiteral("Combo4")));
        QCOMPARE(view.currentPage(), page);
    }

    void searchHitOnLastPageShowsLastSpread()
    {
        FrmBook &view = open(m_table, PersistedState::LargeBookFont, 2, 0);
        const int count = view.pages().pageCount();
        // One queued answer, Yes, for the one question the search asks when it finds the text.
        m_sink->answers = {true};
        view.controls().combo5->setEditText(QStringLiteral("Halleluja"));
        QTest::mouseClick(view.controls().command2, Qt::LeftButton);
        // The word is in the last verse, so the hit must show the last spread by its left page,
        // even when the hit is on the right one.
        QCOMPARE(view.currentPage(), count % 2 == 0 ? count - 1 : count);
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY(m_sink->messages[0].text.startsWith(
            QStringLiteral("Seite mit dem gefunden Text anzeigen ?\r\n\r\nHalleluja, das Buch")));
        QVERIFY(m_sink->messages[0].text.endsWith(QStringLiteral(" ...")));
        QCOMPARE(m_sink->messages[0].title, QStringLiteral("Suchen"));
        QVERIFY(view.controls().rightText->toPlainText().contains(QStringLiteral("Halleluja")) ||
                view.controls().leftText->toPlainText().contains(QStringLiteral("Halleluja")));
        QCOMPARE(m_state->searchHistory().texts().value(0), QStringLiteral("Halleluja"));
        // The search button must be usable again once the search is over.
        QVERIFY(view.controls().command2->isEnabled());
    }

    void searchAnsweredNoStaysAndMissingTextIsReported()
    {
        FrmBook &view = open(m_table, PersistedState::LargeBookFont, 2, 0);
        view.controls().combo5->setEditText(QStringLiteral("Halleluja"));
        QTest::mouseClick(view.controls().command2, Qt::LeftButton); // answered No
        // No answer was queued, which counts as No: the hit was found and offered, but the view
        // stays on the first spread.
        QCOMPARE(view.currentPage(), 1);
        m_sink->clear();
        view.controls().combo5->setEditText(QStringLiteral("Jerusalem"));
        m_sink->answers = {true, false}; // search again from the start, then give up
        QTest::mouseClick(view.controls().command2, Qt::LeftButton);
        // Two answers lead to three messages. Yes starts the search again from the beginning,
        // which also fails and asks once more; No ends it with a plain notice that needs no
        // answer.
        QCOMPARE(m_sink->texts(),
                 (QStringList{QStringLiteral("Text nicht gefunden ,vom Textanfang suchen ?"),
                              QStringLiteral("Text nicht gefunden ,vom Textanfang suchen ?"),
                              QStringLiteral("Text nicht gefunden !")}));
        QCOMPARE(m_sink->messages.last().icon, MessageSink::Icon::Information);
    }

    void translationChangeKeepsTheLastChapter()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 0, 0);
        view.chooseChapter(7); // chapter 8 of 8
        QCOMPARE(view.controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                     ->currentText(),
                 QStringLiteral("8"));
        m_sounds.clear();
        // findData() looks up the row by the slot stored with it, so the choice does not depend on
        // the order of the entries.
        view.chooseTranslation(view.controls()
                                   .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo6"))
                                   ->findData(1)); // two chapters only
        QCOMPARE(
            view.controls().selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))->count(),
            2);
        // Chapter 8 does not exist in the new translation, so the selector falls to its last
        // chapter: index 7 becomes index 1 of two.
        QCOMPARE(view.controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                     ->currentIndex(),
                 1);
        QCOMPARE(m_sounds.value(0), Navigator::ClickSound);
        QVERIFY(view.controls().leftText->toPlainText().contains(QStringLiteral("Vollendet")));
    }

    void labelsTellBookGroupAndSize()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 0, 0);
        // Taken from the layout and not written as a number, because it depends on the font.
        const int pages = view.pages().pageCount();
        QCOMPARE(view.controls().rightLabel->toolTip(),
                 QStringLiteral("8 Kapitel, 3 Überschriften, %1 Seiten").arg(pages));
        QCOMPARE(view.controls().leftLabel->toolTip(),
                 BookCatalogue::groupLabel(0) + QStringLiteral(", ") + BookCatalogue::longName(0));
        QCOMPARE(view.windowTitle(), BookCatalogue::shortName(0));
    }

    // The labels take their book group's colour; their tooltips keep the tooltip colours.
    void labelTooltipsKeepTheirColours()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 0, 0);
        // Read before any tip is shown, as the colour to expect. The label's own colour is checked
        // as well, since the test says something only while the label really is coloured.
        const QColor tipText = QToolTip::palette().color(QPalette::ToolTipText);
        for (QLabel *label : {view.controls().leftLabel, view.controls().rightLabel}) {
            QVERIFY(!label->toolTip().isEmpty());
            QCOMPARE(label->palette().color(QPalette::WindowText),
                     BookCatalogue::groupColor(0, true));
            // The label is passed along as the widget the tip belongs to, as on a real hover, so
            // that whatever the tip takes over from the label shows up here.
            QToolTip::showText(label->mapToGlobal(QPoint(4, 4)), label->toolTip(), label);
            QWidget *tip = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                // Qt gives no access to the tip widget, so it is looked up among the top-level
                // windows by the object name Qt sets.
                if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
                    tip = w;
            }
            QVERIFY(tip);
            // Style and palette are settled only when a widget is polished, so this comes before
            // the colour is read.
            tip->ensurePolished();
            QCOMPARE(tip->palette().color(QPalette::WindowText), tipText);
            QToolTip::hideText();
        }
    }

    void chapterChoiceShowsItsPage()
    {
        FrmBook &view = open(m_table, PersistedState::LargeBookFont, 2, 0);
        view.chooseChapter(9);
        // Both pages are joined and their breaks removed, so the heading is found wherever it
        // stands on the spread and even if a break divides it.
        QVERIFY(withoutBreaks(view.controls().leftText->toPlainText() +
                              view.controls().rightText->toPlainText())
                    .contains(QStringLiteral("Abschnitt 10")));
        QCOMPARE(view.controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                     ->currentIndex(),
                 9);
    }

    // Exodus of the first translation fits on one page: loading shows it.
    void shortBookShowsItsFirstPage()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 0, 1);
        // With one or two pages the first spread is also the last, so the jump to the end below
        // must stay on page 1.
        QVERIFY(view.pages().pageCount() > 0 && view.pages().pageCount() <= 2);
        QCOMPARE(view.currentPage(), 1);
        QVERIFY(view.controls().leftText->toPlainText().contains(QStringLiteral("Dies sind")));
        QCOMPARE(view.controls().leftLabel->text(), QStringLiteral("[1]"));
        pressButton(view, 5);
        QCOMPARE(view.currentPage(), 1);
    }

    // A book the translation lacks: one message, and nothing of the book before on the pages.
    void unreadableBookShowsOneMessageAndEmptyPages()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 0, 0);
        QVERIFY(!view.controls().leftText->toPlainText().isEmpty());
        // Drops what opening the first book may have reported, so that the single message below
        // belongs to the missing book.
        m_sink->clear();
        view.chooseBook(2);
        QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Keine Daten !")});
        QCOMPARE(m_sink->messages[0].title, QStringLiteral("Programm"));
        QVERIFY(view.controls().leftText->toPlainText().isEmpty());
        QVERIFY(view.controls().rightText->toPlainText().isEmpty());
        QVERIFY(view.controls().leftLabel->text().isEmpty());
        QVERIFY(view.controls().rightLabel->text().isEmpty());
        // isVisibleTo() asks whether the note sign itself is hidden, whatever the state of the
        // window around it.
        QVERIFY(!view.controls().noteText->isVisibleTo(&view));
        QCOMPARE(view.pages().pageCount(), 0);
        // With no pages at all, none of the six buttons nor a click on the page may turn, fill a
        // page or repeat the message; the count after the loop is still 1.
        for (int button = 0; button < 6; ++button)
            pressButton(view, button);
        QTest::mouseClick(view.controls().rightPageClick, Qt::LeftButton);
        QVERIFY(view.controls().leftText->toPlainText().isEmpty());
        QCOMPARE(m_sink->messages.size(), 1);
        // The next readable book reads as before.
        view.chooseBook(0);
        QCOMPARE(view.currentPage(), 1);
        QVERIFY(!view.controls().leftText->toPlainText().isEmpty());
    }

    void gotoWithoutBookAsksForOne()
    {
        // make() opens no book, so the front page is showing and there is no passage to go to.
        FrmBook &view = make(m_table, PersistedState::MediumBookFont);
        QTest::mouseClick(view.controls().cmdGoto, Qt::LeftButton);
        QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Bitte Buch auswählen !")});
        QVERIFY(m_navigator.textViewOpenings.isEmpty());
        QVERIFY(view.controls().frontPage->isVisible());
    }

    void withoutTranslationsABookStaysClosedWithoutMessages()
    {
        // Every translation file damaged: the table is empty, but the book list is there.
        const TranslationTable none;
        FrmBook &view = make(none, PersistedState::MediumBookFont);
        QCOMPARE(
            view.controls().selectorBar->findChild<QComboBox *>(QStringLiteral("Combo6"))->count(),
            0);
        QVERIFY(
            view.controls().selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->count() >
            0);
        view.controls()
            .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))
            ->setCurrentIndex(0);
        // QComboBox emits activated() only on a user's choice and not on setCurrentIndex(), so the
        // test emits it after setting the index.
        Q_EMIT view.controls()
            .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))
            ->activated(0);
        QCOMPARE(m_sink->texts(), QStringList());
        QVERIFY(view.controls().frontPage->isVisible());
    }

    void choosingABookOpensTheClosedBook()
    {
        FrmBook &view = make(m_table, PersistedState::MediumBookFont);
        view.show();
        QVERIFY(view.controls().frontPage->isVisible());
        QVERIFY(!view.controls().leftPage->isVisible());
        // As the user's choice in the book selector.
        view.controls()
            .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))
            ->setCurrentIndex(0);
        Q_EMIT view.controls()
            .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))
            ->activated(0);
        QVERIFY(!view.controls().frontPage->isVisible());
        QVERIFY(view.controls().leftPage->isVisible());
        QVERIFY(
            !(view.controls().leftText->toPlainText() + view.controls().rightText->toPlainText())
                 .isEmpty());
        // The areas for turning by click must work as soon as the book is open.
        QVERIFY(view.controls().rightPageClick->isEnabled());
    }

    void gotoOpensTextViewAtLeftPage()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 2, 0);
        pressButton(view, 4);
        QTest::mouseClick(view.controls().cmdGoto, Qt::LeftButton);
        QCOMPARE(m_navigator.textViewOpenings.size(), 1);
        // The view keeps m_position at the chapter and verse of the left page, and the text view
        // must be opened at exactly that passage.
        QCOMPARE(m_navigator.textViewOpenings[0].passage,
                 Passage::at(2, 0, m_position.chapter, m_position.verse));
        // Makes sure the 20 pages really left chapter 1; otherwise an opening at the start of the
        // book would pass as well.
        QVERIFY(m_position.chapter > 1);
    }

    void markedPassageAndNoteShowOnTheirSpread()
    {
        FrmBook &view = open(m_table, PersistedState::LargeBookFont, 2, 0);
        // Marks and notes are placed by character offset in the text of the whole book, not of a
        // page, so the offset is taken from fulltext.
        const qint32 at =
            qint32(view.controls().fulltext->toPlainText().indexOf(QStringLiteral("Halleluja")));
        QVERIFY(at > 0);
        MarkedTextEntry marked;
        marked.translation = 2;
        marked.start = at;
        marked.length = 9;
        marked.description = QStringLiteral("Lob");
        m_state->markedTexts().add(marked);
        NoteEntry note;
        note.translation = 2;
        note.position = at;
        note.note = QStringLiteral("Schlussnotiz");
        m_state->notes().add(note);
        // The entries went straight into the state behind the view's back; choosing the same book
        // again makes the view read them. Their spread is the last one, so the first must show no
        // note sign.
        view.chooseBook(0);
        QVERIFY(!view.controls().noteText->isVisibleTo(&view));

        pressButton(view, 5);
        QVERIFY(view.controls().noteText->isVisibleTo(&view));
        QVERIFY(view.controls().noteText->toolTip().contains(QStringLiteral("Schlussnotiz")));
        QCOMPARE(m_navigator.noteTips.last().indicator, view.controls().noteText);
        QCOMPARE(m_navigator.noteTips.last().text, QStringLiteral("Schlussnotiz"));
        for (QComboBox *box : view.findChildren<QComboBox *>())
            QVERIFY2(m_navigator.flatCombos.contains(box), qPrintable(box->objectName()));
        QTextEdit *page = view.controls().rightText;
        // The parity of the page count decides whether the last page is a right or a left one.
        if (!page->toPlainText().contains(QStringLiteral("Halleluja")))
            page = view.controls().leftText;
        QTextCursor word(page->document());
        // charFormat() describes the character before the cursor, so the cursor goes behind the
        // first letter of the word.
        word.setPosition(int(page->toPlainText().indexOf(QStringLiteral("Halleluja"))) + 1);
        QCOMPARE(word.charFormat().background().color(),
                 BookCatalogue::colorFromInt(m_state->markedColor()));
        // The end of the paragraph lies behind the nine marked letters, so the colour must have
        // ended there.
        word.movePosition(QTextCursor::EndOfBlock);
        QVERIFY(word.charFormat().background().color() !=
                BookCatalogue::colorFromInt(m_state->markedColor()));
    }

    // A spread already on the pages is copied again when the book behind it changed: marked
    // since, or read from a translation whose pages break at the same places.
    void shownSpreadFollowsTheBook_data()
    {
        QTest::addColumn<bool>("otherTranslation");
        QTest::addRow("marked-since") << false;
        QTest::addRow("translation-with-same-pages") << true;
    }
    void shownSpreadFollowsTheBook()
    {
        QFETCH(bool, otherTranslation);
        // 'a' and 'e' are equally wide: the twin's pages break where the long book's do.
        SourceBible twin = longBible();
        // The replacement has the same length, so offsets stay equal too. This word is the only
        // difference between the two books.
        for (SourceEntry &entry : twin.books[0].entries)
            entry.text.replace(QStringLiteral("Kanaan"), QStringLiteral("Kanaen"));
        const QString twinPath = m_dir.path() + QStringLiteral("/zwilling.btd");
        QVERIFY(ViewFixture::writeTranslation(twin, 3, twinPath));
        TranslationTable table;
        table.assign({m_dir.path() + QStringLiteral("/lang.btd"), twinPath});
        QVERIFY(table.inUse(2) && table.inUse(3));

        FrmBook &view = open(table, PersistedState::MediumBookFont, 2, 0);
        // A copy, because the layout is computed anew when the translation changes.
        const PageBreakRecord first = view.pages().page(1);
        QTextEdit *left = view.controls().leftText;
        QVERIFY(left->toPlainText().contains(QStringLiteral("Kanaan")));
        const QColor markColour = BookCatalogue::colorFromInt(m_state->markedColor());
        if (otherTranslation) {
            view.chooseTranslation(
                view.controls()
                    .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo6"))
                    ->findData(3));
            QCOMPARE(view.currentPage(), 1);
            // Page number, start and length are all unchanged, so nothing but the text itself can
            // show that the page was filled again.
            QCOMPARE(view.pages().page(1).position, first.position);
            QCOMPARE(view.pages().page(1).length, first.length);
            QVERIFY(left->toPlainText().contains(QStringLiteral("Kanaen")));
            QVERIFY(!left->toPlainText().contains(QStringLiteral("Kanaan")));
        } else {
            MarkedTextEntry marked;
            marked.translation = 2;
            marked.start =
                qint32(view.controls().fulltext->toPlainText().indexOf(QStringLiteral("Kanaan")));
            marked.length = 6;
            marked.description = QStringLiteral("Land");
            m_state->markedTexts().add(marked);
            // The same book and the same page, so only the new mark differs; a view that compared
            // page numbers alone would leave the word uncoloured.
            view.chooseBook(0);
            QCOMPARE(view.currentPage(), 1);
            QTextCursor word(left->document());
            word.setPosition(int(left->toPlainText().indexOf(QStringLiteral("Kanaan"))) + 1);
            QCOMPARE(word.charFormat().background().color(), markColour);
        }
    }

    void handCursorOnTheTableControls()
    {
        FrmBook &view = make(m_table, PersistedState::MediumBookFont);
        // The register's picture and contents lines are the book's own links; the book has
        // no context-menu button of the text view.
        const QString faults =
            handCursorFaults(&view, {QStringLiteral("RegisterArt"), QStringLiteral("List1")},
                             {QStringLiteral("QuickmenuText")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // Two controls are also asked directly by name, in addition to the sweep over the whole
        // view.
        QVERIFY(HandCursor::isShownBy(view.findChild<QWidget *>(QStringLiteral("BookPic"))));
        QVERIFY(HandCursor::isShownBy(view.findChild<QWidget *>(QStringLiteral("Command_3"))));
    }

    void pageTurnBenchmark()
    {
        FrmBook &view = open(m_table, PersistedState::MediumBookFont, 2, 0);
        const int last = view.pages().pageCount() - 1;
        // Each round must really turn a page. From the last spread it goes back by the whole page
        // count, enough to reach the start from anywhere; with 30 pages that happens at 29, with
        // 31 at 31.
        QBENCHMARK
        {
            view.turnBy(view.currentPage() >= last ? -view.pages().pageCount() : 2);
        }
    }

private:
    FrmBook &make(const TranslationTable &table, qint32 fontSize)
    {
        // Font size and position are set before the view is built, so it starts with them. The
        // table is handed on by reference and not kept here.
        m_state->setBookFontSize(fontSize);
        m_position = {};
        m_view = std::make_unique<FrmBook>(*m_state, table, m_guard, m_position, m_navigator);
        // Mouse clicks and the isVisible() checks need a window that is shown.
        m_view->show();
        return *m_view;
    }

    FrmBook &open(const TranslationTable &table, qint32 fontSize, int slot, int book)
    {
        FrmBook &view = make(table, fontSize);
        view.OpenBookViewAt(Passage::at(slot, book));
        // Opening the book may play sounds of its own; a test should see only those it causes.
        m_sounds.clear();
        return view;
    }

    // One tick of the page-turn step now instead of after a minute.
    void fireTurnTimer(FrmBook &view)
    {
        // Single shot, because at an interval of 1 ms a repeating timer would go on turning. The
        // tick comes only once the event loop runs, so callers wait with the QTRY macros.
        view.controls().timer1->setSingleShot(true);
        view.controls().timer1->start(1);
    }

    void pressButton(FrmBook &view, int button)
    {
        // As the tests use them, 0 goes to the start and 5 to the end, 3 to the next spread, 4
        // goes 20 pages on and 1 the same way back.
        QTest::mouseClick(view.controls().command[button], Qt::LeftButton);
    }

    // Every character of the book appears on exactly one page, in order, and every page fits
    // its box.
    void leafThrough(const TranslationTable &table, int slot, int book, qint32 fontSize)
    {
        FrmBook &view = open(table, fontSize, slot, book);
        const QString bookText = view.controls().fulltext->toPlainText();
        QVERIFY(!bookText.isEmpty());
        const int count = view.pages().pageCount();
        QVERIFY(count > 0);
        QCOMPARE(view.currentPage(), 1);
        QString leafed;
        int pagesSeen = 0;
        // A page that is too high leaves only this lambda: the test is marked as failed, but
        // leafing goes on and later pages are still measured.
        const auto takePage = [&](QTextEdit *page) {
            leafed += page->toPlainText();
            ++pagesSeen;
            const qreal height = page->document()->size().height();
            QVERIFY2(
                height <= BookPageLayout::PageHeight,
                qPrintable(QStringLiteral("page %1 is %2 px high").arg(pagesSeen).arg(height)));
        };
        for (;;) {
            takePage(view.controls().leftText);
            // On the last spread of an odd count there is no right page. With 13 pages, at page
            // 13, 14 is past the count, and counting the empty page would spoil pagesSeen.
            if (view.currentPage() + 1 <= count)
                takePage(view.controls().rightText);
            if (view.pages().isLastSpread(view.currentPage()))
                break;
            const int before = view.currentPage();
            QTest::mouseClick(view.controls().rightPageClick, Qt::LeftButton);
            // A failed comparison returns from the function, so a view that stops turning cannot
            // keep the loop running forever.
            QCOMPARE(view.currentPage(), before + 2);
        }
        QCOMPARE(pagesSeen, count);
        // The pages were appended in reading order, so text that is lost, repeated or swapped at a
        // page break shows up as a difference.
        QCOMPARE(withoutBreaks(leafed), withoutBreaks(bookText));
    }

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<RecordingSink> m_sink;
    SelectorSyncGuard m_guard;
    BookViewPosition m_position;
    // Emptied by cleanup() after each test. This matters at the end too, because members declared
    // later, the navigator among them, are destroyed earlier.
    std::unique_ptr<FrmBook> m_view;
    RecordingNavigator m_navigator;
    // A reference and not a copy: clearing it clears the navigator's own record.
    QList<int> &m_sounds = m_navigator.sounds;
};

QTEST_MAIN(TestFrmBook)
#include "tst_frmbook.moc"
