/*
 * Drives a real main window through a fixed round of key presses and mouse clicks and collects
 * seven series of paint times. The start steps run first, so that their work stays out of the
 * figures. Each timed action then goes through PaintClock::measure with a predicate that picks the
 * widgets whose painting counts. The steps build on each other: a view has to be open before a
 * book can be chosen in it. A missing window or an empty search ends the process through qFatal,
 * so no partial figures come back.
 */
#include "viewprobe.h"

#include "paintclock.h"

#include "mainwindowsetup.h"
#include "mdifrm.h"
#include "programsession.h"
#include "startup.h"
#include "translationtable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <set>

namespace {

// The widget and its ancestors, nearest first, by object name.
bool within(const QObject *object, const QString &name, const QString &ancestor)
{
    // Needs two matches on the way up: first name, then ancestor strictly above it. The object
    // itself may be the first match. A null object or a chain that ends early gives false.
    bool named = false;
    for (const QObject *o = object; o; o = o->parent()) {
        if (!named && o->objectName() == name)
            named = true;
        else if (named && o->objectName() == ancestor)
            return true;
    }
    return false;
}

QWidget *child(QWidget *root, const QString &name)
{
    // A null root gives null, and findChild searches all levels below the root.
    return root ? root->findChild<QWidget *>(name) : nullptr;
}

// The one widget of this name that was not in the set before.
QWidget *newWidget(QWidget *root, const QString &name, std::set<QWidget *> *seen)
{
    // Visibility is tested before the insert, so a hidden widget is not recorded and can still
    // count as new once it is shown.
    for (QWidget *w : root->findChildren<QWidget *>(name)) {
        if (w->isVisible() && seen->insert(w).second)
            return w;
    }
    // The set holds bare addresses and is never pruned. A new widget may get the address of a
    // destroyed one and then look known, so any visible widget of the name is taken instead.
    for (QWidget *w : root->findChildren<QWidget *>(name)) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

void closeFrame(QWidget *view)
{
    // Closes the nearest MDI frame around the view, not the view itself. The wait lets the events
    // of the close run before the next step is timed. Without a frame nothing happens.
    for (QObject *o = view; o; o = o->parent()) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(o)) {
            frame->close();
            QTest::qWait(100);
            return;
        }
    }
}

} // namespace

QList<ViewProbe::Figure> ViewProbe::run(const QString &folder, int runs, const QString &word)
{
    // The cast in instance() is unchecked: the application object must already be a PaintClock.
    auto *clock = PaintClock::instance();
    ProgramSession session(folder, QDir::temp().filePath(QStringLiteral("lesepult-bench.conf")));
    Startup::discoverTranslations(folder, TranslationTable::instance());
    // A reader who turned the good word and the tip off: their boxes wait for a click.
    session.store().save(QStringLiteral("Options"), QStringLiteral("Show Good Word at Startup"),
                         QStringLiteral("0"));
    session.store().save(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                         QStringLiteral("0"));
    Startup::Steps steps = session.startupSteps();
    steps.loadState([](const QString &) {});
    steps.convertReadingList();
    steps.readBibleRegister();
    steps.markFirstStartDone();
    // What the program does while its splash pauses (700 ms): read the first translation ahead.
    QElapsedTimer readAhead;
    readAhead.start();
    // Runs until the step reports nothing left; an unset step is skipped. The time goes to stderr,
    // because stdout carries the figures.
    while (steps.readAhead && steps.readAhead()) {
    }
    std::fprintf(stderr, "read ahead in %lld ms\n", qlonglong(readAhead.elapsed()));
    std::unique_ptr<MDIFrm> main = createMainWindow(session);
    main->load();
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main.get()))
        qFatal("the main window does not become active");
    // Gives the painting left over from loading time to finish, so that the first F3 is not
    // charged for it.
    QTest::qWait(500);

    // The order is fixed: the numbers 0 to 6 passed to add() below are positions in this list.
    QList<Figure> figures = {
        {QStringLiteral("textview_open"), {}},        {QStringLiteral("textview_psalms"), {}},
        {QStringLiteral("textview_translation"), {}}, {QStringLiteral("bookview_open"), {}},
        {QStringLiteral("bookview_psalms"), {}},      {QStringLiteral("bookview_turn"), {}},
        {QStringLiteral("search_bible"), {}}};
    // measure() returns -1 when no target was painted. That value is dropped, so with 5 runs and
    // one such miss a series holds 4 values.
    auto add = [&](int i, double ms) {
        if (ms >= 0)
            figures[i].ms.append(ms);
    };
    std::set<QWidget *> seen;
    // Two checks, since within() tests one pair only: the viewport must lie in Fulltext, and that
    // Fulltext in the given ancestor. A scroll area's content is painted on its viewport.
    auto textOf = [](const QString &ancestor) {
        return [ancestor](const QObject *o) {
            return within(o, QStringLiteral("qt_scrollarea_viewport"),
                          QStringLiteral("Fulltext")) &&
                   within(o, QStringLiteral("Fulltext"), ancestor);
        };
    };
    // Either page counts, so the time runs to the later of the two paints.
    auto pagesOf = [](const QObject *o) {
        return within(o, QStringLiteral("LeftText"), QStringLiteral("FrmBook")) ||
               within(o, QStringLiteral("RightText"), QStringLiteral("FrmBook"));
    };

    for (int run = 0; run < runs; ++run) {
        // A text view: F3, then Psalms by its first letter, then the next translation.
        add(0, clock->measure([&] { QTest::keyClick(main.get(), Qt::Key_F3); },
                              textOf(QStringLiteral("FrmTxt"))));
        QWidget *text = newWidget(main.get(), QStringLiteral("FrmTxt"), &seen);
        if (!text)
            qFatal("F3 opened no text view");
        add(1, clock->measure(
                   [&] { QTest::keyClick(child(text, QStringLiteral("Combo1")), Qt::Key_P); },
                   textOf(QStringLiteral("FrmTxt"))));
        add(2, clock->measure(
                   [&] {
                       // The selection has to move on every run. With two translations, index 0
                       // goes down to 1 and index 1 goes up to 0.
                       auto *translations =
                           qobject_cast<QComboBox *>(child(text, QStringLiteral("Combo6")));
                       QTest::keyClick(translations, translations->currentIndex() > 0
                                                         ? Qt::Key_Up
                                                         : Qt::Key_Down);
                   },
                   textOf(QStringLiteral("FrmTxt"))));
        // Closed at the end of the round so that the next F3 is timed as an opening again.
        closeFrame(text);

        // The book view: closed, opened by F2, Psalms chosen, one page turned.
        if (QWidget *book = main->findChild<QWidget *>(QStringLiteral("FrmBook")))
            closeFrame(book);
        add(3, clock->measure([&] { QTest::keyClick(main.get(), Qt::Key_F2); },
                              [](const QObject *o) {
                                  // Accepts the book form itself, anything inside it and the
                                  // picture area, as long as they sit under the named ancestors.
                                  return within(o, QStringLiteral("FrmBook"),
                                                QStringLiteral("FrmBookWindow")) ||
                                         within(o, QStringLiteral("BookPic"),
                                                QStringLiteral("FrmBook"));
                              }));
        // Looked up again, because an earlier pointer would belong to the view that was just
        // closed.
        QWidget *book = main->findChild<QWidget *>(QStringLiteral("FrmBook"));
        if (!book)
            qFatal("F2 opened no book view");
        // The view comes back at the book it showed last: from Psalms the choice is Genesis.
        add(4, clock->measure(
                   [&] {
                       auto *books =
                           qobject_cast<QComboBox *>(child(book, QStringLiteral("Combo1")));
                       const bool atPsalms = books->currentText().startsWith(QLatin1String("Ps"));
                       QTest::keyClick(books, atPsalms ? Qt::Key_1 : Qt::Key_P);
                   },
                   pagesOf));
        add(5, clock->measure(
                   [&] {
                       QTest::mouseClick(child(book, QStringLiteral("Command_3")), Qt::LeftButton);
                   },
                   pagesOf));

        // The multi-search over the whole Bible.
        QWidget *find = main->findChild<QWidget *>(QStringLiteral("FrmFind"));
        // The search window stays open between runs. Opening it and setting the scope happen only
        // when it is not visible, and outside the timing.
        if (!find || !find->isVisible()) {
            QTest::keyClick(main.get(), Qt::Key_F5);
            QTest::qWait(200);
            find = main->findChild<QWidget *>(QStringLiteral("FrmFind"));
            if (!find)
                qFatal("F5 opened no search window");
            auto *scope = qobject_cast<QComboBox *>(child(find, QStringLiteral("Combo2")));
            scope->setFocus();
            QTest::keyClick(scope, Qt::Key_Home); // "Alles"
            if (scope->currentIndex() != 0)
                qFatal("the search scope is not the whole Bible");
        }
        auto *field = qobject_cast<QComboBox *>(child(find, QStringLiteral("Combo1")));
        // Set before measure() starts, so the figure covers only the click and the search.
        field->setEditText(word);
        add(6,
            clock->measure(
                [&] { QTest::mouseClick(child(find, QStringLiteral("Command1")), Qt::LeftButton); },
                [](const QObject *o) {
                    return within(o, QStringLiteral("qt_scrollarea_viewport"),
                                  QStringLiteral("List2"));
                }));
        // A list that stays empty can be painted too, so a hit is required before the time is
        // worth anything.
        auto *results = qobject_cast<QListWidget *>(child(find, QStringLiteral("List2")));
        if (!results || results->count() == 0)
            qFatal("the search found nothing");
    }
    main.reset();
    return figures;
}
