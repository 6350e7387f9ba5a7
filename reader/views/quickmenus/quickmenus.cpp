#include "quickmenus.h"

#include "frmaxmenu.h"
#include "frmaxmenu2.h"
#include "quickmenurules.h"
#include "quickmenuvalues.h"

#include "bookcatalogue.h"
#include "messagesink.h"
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
    if (runner())
        runner()(menu);
    else
        menu->exec();
}

QComboBox *selector(QWidget *window, const char *name)
{
    return window ? window->findChild<QComboBox *>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

void setMenuRunner(MenuRunner run)
{
    runner() = std::move(run);
}

void fillBookValues(QWidget *window, int currentIndex, int colourLimit, QuickMenuValues *values)
{
    values->texts.clear();
    values->colours.clear();
    if (QComboBox *combo = selector(window, "Combo1")) {
        for (int k = 0; k < combo->count(); ++k) {
            values->texts.append(combo->itemText(k));
            values->colours.append(QuickMenuRules::bookEntryColour(k, colourLimit));
        }
    }
    values->currentIndex = currentIndex;
}

int ShowBookQuickMenu(QWidget *window, int currentIndex, int colourLimit)
{
    QuickMenuValues &values = QuickMenuValues::shared();
    fillBookValues(window, currentIndex, colourLimit, &values);
    frmAXMenu menu(values, window);
    menu.prepare();
    runMenu(&menu);
    return values.currentIndex;
}

bool fillHeadingValues(QWidget *window, const QString &path, int bookIndex, int currentHeading,
                       QuickMenuValues *values)
{
    QComboBox *combo = selector(window, "Combo4");
    if (!combo || combo->count() == 0)
        return false;
    QList<VerseIndexRecord> verses;
    QList<HeadingRecord> headings;
    if (bookIndex >= 0 && bookIndex < BookCatalogue::BookCount) {
        const int position = BookCatalogue::fileBookNumber(bookIndex) - 1;
        const auto verseRecords = SectionRecords::readVerseIndex(path, position);
        if (!verseRecords)
            Messages::show(UserMessage::dataError(verseRecords.error()));
        const auto headingRecords = SectionRecords::readHeadings(path, position);
        if (!headingRecords)
            Messages::show(UserMessage::dataError(headingRecords.error()));
        verses = verseRecords.valueOr({});
        headings = headingRecords.valueOr({});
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

int ShowHeadingQuickMenu(QWidget *window, const QString &path, int bookIndex, int currentHeading)
{
    QuickMenuValues &values = QuickMenuValues::shared();
    if (!fillHeadingValues(window, path, bookIndex, currentHeading, &values))
        return currentHeading;
    frmAXMenu2 menu(values, window);
    menu.prepare();
    runMenu(&menu);
    return values.currentIndex;
}

} // namespace QuickMenus
