/*
 * Opens the two quick menus. An opener copies a selector's entries into the shared
 * QuickMenuValues, builds the dialog over the selector's window, prepares it, runs it and reads
 * the chosen index back from the same values. A new fill replaces what the previous menu left
 * there, so a result has to be read before another opener runs. The dialogs go through a
 * replaceable runner, with exec() as the fallback.
 */
#include "quickmenus.h"

#include "frmaxmenu.h"
#include "frmaxmenu2.h"
#include "quickmenurules.h"
#include "quickmenuvalues.h"

#include "bookcatalogue.h"
#include "sectionrecords.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPalette>

QuickMenuValues &QuickMenuValues::shared()
{
    static QuickMenuValues values;
    return values;
}

namespace QuickMenus {

namespace {

MenuRunner &runner()
{
    static MenuRunner run;
    return run;
}

void runMenu(QDialog *menu)
{
    // An empty function counts as no runner, so setMenuRunner({}) brings the modal exec() back.
    if (runner())
        runner()(menu);
    else
        menu->exec();
}

QWidget *menuParent(QComboBox *selector)
{
    return selector ? selector->window() : nullptr;
}

} // namespace

void setMenuRunner(MenuRunner run)
{
    runner() = std::move(run);
}

void fillBookValues(QComboBox *bookSelector, int currentIndex, int colourLimit,
                    QuickMenuValues *values)
{
    // Cleared even without a selector, so a null one gives an empty menu instead of the previous
    // menu's entries.
    values->texts.clear();
    values->colours.clear();
    if (QComboBox *combo = bookSelector) {
        for (int k = 0; k < combo->count(); ++k) {
            values->texts.append(combo->itemText(k));
            values->colours.append(QuickMenuRules::bookEntryColour(k, colourLimit));
        }
    }
    values->currentIndex = currentIndex;
}

int ShowBookQuickMenu(QComboBox *bookSelector, int currentIndex, int colourLimit)
{
    QuickMenuValues &values = QuickMenuValues::shared();
    fillBookValues(bookSelector, currentIndex, colourLimit, &values);
    frmAXMenu menu(values, menuParent(bookSelector));
    menu.prepare();
    runMenu(&menu);
    // A closed menu leaves the given index here, so the caller can't tell it from a choice of the
    // current entry.
    return values.currentIndex;
}

bool fillHeadingValues(QComboBox *headingSelector, const QString &path, int bookIndex,
                       int currentHeading, QuickMenuValues *values)
{
    QComboBox *combo = headingSelector;
    // Leaves before the values are touched: after false they still hold the previous menu's
    // entries.
    if (!combo || combo->count() == 0)
        return false;
    QList<VerseIndexRecord> verses;
    QList<HeadingRecord> headings;
    if (bookIndex >= 0 && bookIndex < BookCatalogue::BookCount) {
        // The record readers take a position one below the file's book number. An index outside
        // the catalogue skips the reads and leaves both record lists empty.
        const int position = BookCatalogue::fileBookNumber(bookIndex) - 1;
        verses = SectionRecords::readVerseIndex(path, position);
        headings = SectionRecords::readHeadings(path, position);
    }
    QStringList texts;
    for (int d = 0; d < combo->count(); ++d)
        texts.append(combo->itemText(d));
    values->texts = QuickMenuRules::headingEntries(texts, headings, verses);
    const QColor ink = QApplication::palette().color(QPalette::ButtonText);
    values->colours = QList<QColor>(values->texts.size(), ink);
    values->currentIndex = currentHeading;
    return true;
}

int chooseHeading(QComboBox *headingSelector, const QString &path, int bookIndex,
                  int currentHeading)
{
    QuickMenuValues &values = QuickMenuValues::shared();
    if (!fillHeadingValues(headingSelector, path, bookIndex, currentHeading, &values))
        return -1;
    frmAXMenu2 menu(values, menuParent(headingSelector));
    menu.prepare();
    runMenu(&menu);
    // The index alone can't tell a closed menu from a choice of the current heading, so the
    // dialog's result decides. A runner that answers for the user must therefore accept the
    // dialog.
    return menu.result() == QDialog::Accepted ? values.currentIndex : -1;
}

int ShowHeadingQuickMenu(QComboBox *headingSelector, const QString &path, int bookIndex,
                         int currentHeading)
{
    const int chosen = chooseHeading(headingSelector, path, bookIndex, currentHeading);
    return chosen < 0 ? currentHeading : chosen;
}

} // namespace QuickMenus
