/*
 * Runs the text views of a whole window area on generated translations and checks what is carried
 * from one view, or one run, to the next. Each test starts with a new state and new windows; the
 * place and translation in use are written to m_state, and restart() passes that state through a
 * settings file. Keyboard and reference tests send keys to the real widgets and then read focus,
 * lists, selection and hint back. View pointers taken before restart() must not be used after it,
 * as the windows are replaced.
 */
#include "viewfixture.h"

#include "commandids.h"
#include "commandregistry.h"
#include "passageselectorbar.h"
#include "persistedstateio.h"
#include "settingsstore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace ViewFixture;

// What the text views offer beyond a single window: the translation used last, "Zuletzt
// gelesen" across a restart, Ctrl+J and its reference field, and the keyboard's context menu.
class TestTextViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void newViewTakesLastTranslation();
    void lastReadAcrossRestart();
    void lastReadWithoutPassage();
    void ctrlJOpensViewWhenNoneIsActive();
    void referenceField_data();
    void referenceField();
    void wrongReferenceGetsHint_data();
    void wrongReferenceGetsHint();
    void keyboardOpensContextMenu_data();
    void keyboardOpensContextMenu();

private:
    // A restart: the state is saved into the store, read back into a new state, and the
    // windows are made anew on it.
    void restart();
    static QComboBox *combo(FrmTxt *view, const char *name)
    {
        return view->findChild<QComboBox *>(QString::fromLatin1(name));
    }
    // Replaces whatever the field holds and confirms with Return; the focus is set first so that
    // tests can see where it goes afterwards.
    static void typeReference(FrmTxt *view, const QString &text)
    {
        auto *field = view->findChild<QLineEdit *>(QStringLiteral("ReferenceField"));
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<Harness> m_harness;
};

void TestTextViews::initTestCase()
{
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

void TestTextViews::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_harness = std::make_unique<Harness>(*m_state, m_table);
}

void TestTextViews::cleanup()
{
    m_harness.reset();
    m_state.reset();
    m_sink.reset();
}

void TestTextViews::restart()
{
    const QString file = m_dir.filePath(QStringLiteral("Lesepult.conf"));
    // m_dir is shared by the tests, so a file saved by an earlier one could still be here.
    QFile::remove(file);
    {
        // In a block of its own, so this store is gone before the second one opens the same file.
        SettingsStore store(file);
        QVERIFY(SavePersistedState(store, *m_state));
    }
    m_harness.reset();
    m_state = std::make_unique<PersistedState>();
    SettingsStore store(file);
    QVERIFY(LoadPersistedState(store, *m_state, m_dir.path()).isEmpty());
    m_harness = std::make_unique<Harness>(*m_state, m_table);
}

void TestTextViews::newViewTakesLastTranslation()
{
    FrmTxt *view = m_harness->views->openNewView();
    QCOMPARE(view->translationSlot(), 0);
    // The reader changes to the second translation in that view.
    combo(view, "Combo6")->setCurrentIndex(1);
    // setCurrentIndex() alone does not emit activated(), which Qt sends for a choice by the user,
    // so it is emitted by hand.
    Q_EMIT combo(view, "Combo6")->activated(1);
    QCOMPARE(view->translationSlot(), 1);
    QCOMPARE(m_state->resume().translation, 1);
    QCOMPARE(m_harness->views->openNewView()->translationSlot(), 1);
    restart();
    FrmTxt *after = m_harness->views->openNewView();
    QCOMPARE(after->translationSlot(), 1);
    // Only the translation is carried over: the new view still begins at the first book and
    // chapter.
    QCOMPARE(after->bookIndex(), 0);
    QCOMPARE(combo(after, "Combo2")->currentIndex(), 0);
}

void TestTextViews::lastReadAcrossRestart()
{
    FrmTxt *view = m_harness->open(0, 0, 0, 0);
    // The choices are list indexes from 0, so 1 is chapter 2, and 2 in the next line is verse 3;
    // Passage::at() below takes the numbers themselves.
    view->chooseChapter(1);
    view->chooseVerse(2); // Genesis 2:3
    QCOMPARE(m_state->resume().textPassage(), Passage::at(0, 0, 2, 3));
    restart();
    // The run begins with a new view at Genesis 1: that must not take the place offered.
    m_harness->views->openNewView();
    // resume() has been overwritten by the new view, yet the command has to lead to 2:3. That
    // place must therefore be kept apart from resume() before the first view opens.
    QCOMPARE(m_state->resume().textPassage(), Passage::at(0, 0, 1, 1));
    CommandRegistry commands;
    m_harness->views->registerCommands(commands);
    QVERIFY(commands.run(CommandId::LastRead));
    FrmTxt *resumed = m_harness->views->activeView();
    QVERIFY(resumed);
    QCOMPARE(combo(resumed, "Combo2")->currentText(), QStringLiteral("2"));
    QCOMPARE(combo(resumed, "Combo3")->currentText(), QStringLiteral("3"));
    QVERIFY(isAtTop(resumed, versePosition(resumed, 2, 3)));
    QVERIFY(m_sink->messages.isEmpty());
}

void TestTextViews::lastReadWithoutPassage()
{
    QVERIFY(!m_harness->views->openLastRead());
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Zuletzt gelesen"));
    QVERIFY(!m_harness->views->activeView());
}

void TestTextViews::ctrlJOpensViewWhenNoneIsActive()
{
    QVERIFY(!m_harness->views->activeView());
    FrmTxt *view = m_harness->views->goToReference();
    QVERIFY(view);
    auto *field = view->findChild<QLineEdit *>(QStringLiteral("ReferenceField"));
    // Asks the window for its focus widget, as hasFocus() would also need the window to be active.
    QCOMPARE(view->window()->focusWidget(), field);
    // With a view active, Ctrl+J goes to its field and opens no other.
    view->textControl()->setFocus();
    QCOMPARE(m_harness->views->goToReference(), view);
    QCOMPARE(m_harness->area->subWindowList().size(), 1);
    QCOMPARE(view->window()->focusWidget(), field);
}

void TestTextViews::referenceField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QString>("selected"); // the start and end of the selected text

    QTest::newRow("german-verse") << "1. Mose 1,3" << 0 << "1"
                                  << "3"
                                  << "3 Und Gott|ward Licht.";
    // Without a verse the view goes to verse 1 and selects nothing.
    QTest::newRow("chapter-only") << "1Mo 2" << 0 << "2"
                                  << "1"
                                  << "";
    // A range selects from the number of its first verse to the end of its last.
    QTest::newRow("english-range") << "Gen 1:1-2" << 0 << "1"
                                   << "1"
                                   << "1 Am Anfang|wüst und leer.";
    QTest::newRow("other-book") << "2 Mose 2,1" << 1 << "2"
                                << "1"
                                << "1 Und es ging|ein Mann.";
}

void TestTextViews::referenceField()
{
    QFETCH(QString, typed);
    QFETCH(int, book);
    QFETCH(QString, chapter);
    QFETCH(QString, verse);
    QFETCH(QString, selected);
    // Begins in chapter 5 (index 4), away from each target, so a reference that did nothing would
    // be noticed.
    FrmTxt *view = m_harness->open(0, 0, 4, 0);
    typeReference(view, typed);
    QCOMPARE(view->bookIndex(), book);
    QCOMPARE(combo(view, "Combo2")->currentText(), chapter);
    QCOMPARE(combo(view, "Combo3")->currentText(), verse);
    const QString text = view->textControl()->textCursor().selectedText().trimmed();
    if (selected.isEmpty()) {
        QVERIFY(text.isEmpty());
    } else {
        const QStringList ends = selected.split(u'|');
        QVERIFY2(text.startsWith(ends[0]) && text.endsWith(ends[1]), qPrintable(text));
    }
    // An accepted reference empties the field, clears the hint and hands the focus to the text,
    // ready for reading.
    QVERIFY(view->findChild<QLineEdit *>(QStringLiteral("ReferenceField"))->text().isEmpty());
    QVERIFY(view->findChild<QLabel *>(QStringLiteral("ReferenceHint"))->isHidden());
    QCOMPARE(view->window()->focusWidget(), view->textControl());
    QVERIFY(m_sink->messages.isEmpty());
}

void TestTextViews::wrongReferenceGetsHint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");

    QTest::newRow("unknown-book") << "Xyz 1"
                                  << "Kein Buch „Xyz“";
    QTest::newRow("beyond-catalogue") << "1Mo 51"
                                      << "1. Mose hat 50 Kapitel";
    // Chapter 9 is within the 50 of the catalogue, but the test translation ends at 8, so the hint
    // names the smaller number; 51 above fails at the catalogue already.
    QTest::newRow("beyond-this-translation") << "1Mo 9"
                                             << "1. Mose hat hier nur 8 Kapitel";
    QTest::newRow("verse-beyond-chapter") << "1Mo 2,4"
                                          << "1. Mose 2 hat nur 3 Verse";
}

void TestTextViews::wrongReferenceGetsHint()
{
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    FrmTxt *view = m_harness->open(0, 0, 0, 0);
    typeReference(view, typed);
    auto *label = view->findChild<QLabel *>(QStringLiteral("ReferenceHint"));
    QVERIFY(!label->isHidden());
    QVERIFY2(label->text().contains(hint), qPrintable(label->text()));
    // Whole, and within the view however narrow it is: never cut at the window's edge.
    const QRect shown(label->mapTo(view, QPoint(0, 0)), label->size());
    QVERIFY2(view->rect().contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                          .arg(shown.x())
                                                          .arg(shown.y())
                                                          .arg(shown.width())
                                                          .arg(shown.height())));
    // A label narrower than its size hint would cut the text even when its rectangle lies within
    // the view.
    QVERIFY(label->sizeHint().width() <= label->width());
    // It covers no control the reader may want while mending the reference.
    for (QWidget *control : view->findChildren<QWidget *>()) {
        // Left out are controls that take no focus or are not shown, and those holding or held by
        // the label, whose areas overlap it by nature.
        if (control == label || !control->isVisible() || control->focusPolicy() == Qt::NoFocus ||
            control->isAncestorOf(label) || label->isAncestorOf(control))
            continue;
        // Both rectangles are in the coordinates of the view, whatever the parent of the control;
        // otherwise comparing them would mean nothing.
        const QRect at(control->mapTo(view, QPoint(0, 0)), control->size());
        QVERIFY2(!at.intersects(shown), qPrintable(control->objectName()));
    }
    // Inline, not a message box; the typed text stays to be mended.
    QVERIFY(m_sink->messages.isEmpty());
    auto *field = view->findChild<QLineEdit *>(QStringLiteral("ReferenceField"));
    QCOMPARE(field->text(), typed);
    // Typing again takes the hint away.
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(label->isHidden());
    // So does going elsewhere; the field keeps its mark.
    QTest::keyClicks(field, typed.right(1));
    // Backspace and the retyped character give the same text again, "1Mo 5" back to "1Mo 51", so
    // it is refused a second time.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!label->isHidden());
    view->textControl()->setFocus();
    // Polled, since the hint may go only when further events have been handled.
    QTRY_VERIFY(label->isHidden());
    QVERIFY(!field->toolTip().startsWith(QStringLiteral("Zu einer")));
}

void TestTextViews::keyboardOpensContextMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("menu-key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("shift-f10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestTextViews::keyboardOpensContextMenu()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    FrmTxt *view = m_harness->open(0, 0, 1, 0);
    QMenu *menu = m_harness->menu;
    // The entry is found by its object name and its text is rewritten when the menu opens, which
    // is why "Probe" is gone below.
    menu->addAction(QStringLiteral("Probe"))->setObjectName(QStringLiteral("mnuCapsIsRead"));
    QVERIFY(!menu->isVisible());
    QTest::keyClick(view->textControl(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(menu->isVisible());
    // The menu names the caret's chapter, as after a right click.
    QCOMPARE(menu->actions().last()->text(),
             QStringLiteral("2. Kapitel als gelesen markieren in der Leseliste"));
    // An open popup would go on taking input, so it is closed before the windows are destroyed.
    menu->hide();
}

QTEST_MAIN(TestTextViews)
#include "tst_textviews.moc"
