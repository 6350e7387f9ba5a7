// Pictures of the multi-search, the heading list and both quick menus, for the eye.
// Usage: shot_searchwindows PROGRAM_FOLDER OUTPUT_FOLDER (run with QT_QPA_PLATFORM=offscreen)

#include "frmaxmenu.h"
#include "frmaxmenu2.h"
#include "frmcaplist.h"
#include "frmfind.h"
#include "quickmenus.h"
#include "searchwindows.h"

#include "frmtxt.h"
#include "hovertracker.h"
#include "multibutton.h"
#include "passage.h"
#include "persistedstate.h"
#include "recordingnavigator.h"
#include "textviews.h"
#include "translationtable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextStream>
#include <QToolButton>

namespace {

// main never enters the event loop, so these calls are what let pending layout and paint events
// run. Handling one event can post another, hence several rounds; the fixed number keeps the wait
// bounded.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Settles first, so that the picture shows the state after the latest changes. grab() renders the
// widget with its children, and the file suffix selects the image format.
void save(QWidget *widget, const QString &path)
{
    settle();
    widget->grab().save(path);
    QTextStream(stdout) << "wrote " << path << '\n';
}

// Returns the first entry that begins with the text, compared with case, or -1 if there is none.
// Passed on to setCurrentIndex, -1 leaves the combo box without a selection.
int entryOf(QComboBox *combo, const QString &text)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(text))
            return i;
    }
    return -1;
}

// Shows the real book quick menu; the rest is only recorded.
class ShotNavigator : public RecordingNavigator
{
public:
    // Passes the arguments on unchanged and returns the menu's own result, so the caller gets a
    // real choice in place of a recorded call.
    int showBookQuickMenu(QComboBox *bookSelector, int currentEntry, int colourLimit) override
    {
        return QuickMenus::ShowBookQuickMenu(bookSelector, currentEntry, colourLimit);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The count is taken after QApplication has removed the options it handles itself, such as
    // -platform, so only the two folders remain to be checked.
    if (argc < 3) {
        QTextStream(stderr) << "usage: shot_searchwindows PROGRAM_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    // Creates missing parent folders as well, and does no harm if the folder is already there.
    QDir().mkpath(out);
    TranslationTable table;
    table.assign(TranslationTable::discover(QString::fromLocal8Bit(argv[1])));
    PersistedState state;

    QMainWindow window;
    window.resize(1100, 760);
    auto *area = new QMdiArea(&window);
    area->setBackground(QColor(58, 110, 165));
    window.setCentralWidget(area);
    auto *menu = new QMenu(&window);
    window.show();
    ShotNavigator navigator;
    TextViews views(area, navigator, state, table, menu);
    // Can be set only now, because the lambda refers to views, and views needs the navigator for
    // its own construction.
    navigator.forwardTextView = [&](const Passage &passage, int) { views.OpenTextView(passage); };
    SearchWindows windows(area, navigator, state, table);

    // The multi-search: "Methuselah" over the World English Bible.
    FrmFind *find = windows.showMultiSearch();
    // The parent is the frame around the form. It gets a fixed place here and is also what is
    // saved, so the picture includes the frame.
    find->parentWidget()->move(10, 10);
    auto *translations = find->findChild<QComboBox *>(QStringLiteral("Combo3"));
    translations->setCurrentIndex(entryOf(translations, QStringLiteral("World English")));
    find->choosePreset(0);
    find->findChild<QComboBox *>(QStringLiteral("Combo1"))
        ->setEditText(QStringLiteral("Methuselah"));
    // The translation, preset and search text have to be set before this call for the result list
    // to show them.
    find->search();
    find->resultList()->setCurrentRow(2);
    // One button under the pointer, to show the hot look beside the plain one.
    auto *opener = find->findChild<MultiButton *>(QStringLiteral("Command3_0"));
    // The probe answers true wherever the real pointer is, so the hot look does not depend on the
    // cursor of the machine.
    opener->hoverTracker()->setProbe([] { return true; });
    opener->hoverTracker()->pointerEntered();
    save(find->parentWidget(), out + QStringLiteral("/frmfind.png"));
    // Ends the hover, so the hot button does not appear in the pictures that follow.
    opener->hoverTracker()->pointerLeft();
    // The collapsed window before a search.
    find->setResultsShown(false);
    save(find->parentWidget(), out + QStringLiteral("/frmfind_collapsed.png"));
    // Opened again because the picture of the whole main window further down shows this form too.
    find->setResultsShown(true);

    // The heading list: "Alles" in Menge 1939 (Luther 1912 and WEB have no headings).
    FrmCapList *list = windows.showHeadingList();
    list->parentWidget()->move(520, 60);
    auto *listTranslations = list->findChild<QComboBox *>(QStringLiteral("Combo2"));
    int menge = entryOf(listTranslations, QStringLiteral("Menge"));
    // Without a matching translation the first entry is used, so the run still goes through.
    listTranslations->setCurrentIndex(menge >= 0 ? menge : 0);
    // The books have the numbers 0 to 65, so 66 is the first entry behind them.
    list->chooseScope(66);
    list->setSearchShown(true);
    // The word is given twice: setText makes the field show it, and the next call searches with
    // it. Both must be the same for field and list to agree in the picture; the beginning "Die
    // Sch" below follows the same pattern.
    list->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("Jesus"));
    list->searchInList(QStringLiteral("Jesus"));
    list->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Die Sch"));
    list->findByBeginning(QStringLiteral("Die Sch"));
    save(list->parentWidget(), out + QStringLiteral("/frmcaplist_alles.png"));
    save(&window, out + QStringLiteral("/mainarea.png"));

    // The book quick menu of the heading list (groups black) and of a text view.
    QCursor::setPos(550, 400);
    auto *scope = list->findChild<QComboBox *>(QStringLiteral("Combo1"));
    scope->setCurrentIndex(70);
    // The runner receives the menu widget and must be set before the menu is requested. It shows
    // the menu without blocking, saves it and clicks a button on it. A runner stays in place until
    // the next one replaces it, so each picture sets its own with its own file name.
    QuickMenus::setMenuRunner([&](QWidget *m) {
        m->show();
        save(m, out + QStringLiteral("/frmaxmenu_headinglist.png"));
        m->findChild<MultiButton *>(QStringLiteral("Command1"))->click();
    });
    list->showBookQuickMenu();

    // The combo box index is used as an index into selectorItems(), so both must list the
    // translations in the same order. The entry found there supplies the slot, which need not
    // equal the index. Without a match slot 0 is opened.
    FrmTxt *view = views.OpenTextView(
        Passage::fromEntries(menge >= 0 ? table.selectorItems()[menge].slot : 0, 0, 0, 0));
    settle();
    QuickMenus::setMenuRunner([&](QWidget *m) {
        m->show();
        save(m, out + QStringLiteral("/frmaxmenu_textview.png"));
        m->findChild<MultiButton *>(QStringLiteral("Command1"))->click();
    });
    // Called directly and not through the navigator, so the current entry and the colour limit are
    // chosen here.
    QuickMenus::ShowBookQuickMenu(view->findChild<QComboBox *>(QStringLiteral("Combo1")), 40,
                                  Navigator::AllBooksColoured);
    QuickMenus::setMenuRunner([&](QWidget *m) {
        m->show();
        save(m, out + QStringLiteral("/frmaxmenu2_genesis.png"));
        m->findChild<MultiButton *>(QStringLiteral("Command1"))->click();
    });
    // The path is looked up from the slot the view really shows, so the headings come from the
    // same translation as the view.
    QuickMenus::ShowHeadingQuickMenu(view->findChild<QComboBox *>(QStringLiteral("Combo4")),
                                     table.path(view->translationSlot()), 0, 3);
    return 0;
}
