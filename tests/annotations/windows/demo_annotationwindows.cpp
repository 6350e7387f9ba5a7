// A manual program for looking at the windows: the main window over the translations of a
// folder, with entries in every list, opening the window of the menu item given.
//
//   demo_annotationwindows <program folder> <store file> <item> [select row]

#include "annotationwindows.h"
#include "appnavigator.h"

#include "bookcatalogue.h"
#include "mdifrm.h"
#include "messagesink.h"
#include "persistedstate.h"
#include "sectionrecords.h"
#include "settingsstore.h"
#include "textviews.h"
#include "translationtable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <cstdio>

namespace {

// Sends messages to stderr so that no dialog halts the program.
class PrintingSink : public MessageSink
{
public:
    void show(const QString &text, const QString &title, Icon) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(text));
    }
    bool ask(const QString &text, const QString &title, Icon icon) override
    {
        // Prints the question and answers no, so an action that asks first, such as clearing a
        // list, is not carried out here.
        show(text, title, icon);
        return false;
    }
};

// Needs a table with at least one translation, since the slot is picked modulo the number of
// items; main leaves before this call when the table is empty.
void makeEntries(PersistedState &state, const TranslationTable &table)
{
    const QList<TranslationTable::SelectorItem> items = table.selectorItems();
    const QStringList words = {
        "Schöpfung",          "Der Bund mit Noah", "Abrahams Berufung",    "Die Zehn Gebote",
        "Psalm des Hirten",   "Bergpredigt",       "Gleichnis vom Sämann", "Liebe ist langmütig",
        "Das neue Jerusalem", "Vaterunser",        "Seligpreisungen",      "Der gute Hirte",
        "Die Auferstehung",   "Pfingsten"};
    // Runs parallel to words, 14 entries each. The loop is bounded by words alone, so a new text
    // needs a book here as well.
    const int books[] = {0, 0, 0, 1, 18, 39, 40, 45, 65, 39, 39, 42, 42, 43};
    for (int i = 0; i < words.size(); ++i) {
        const int slot = items[i % items.size()].slot;
        const int book = books[i];
        const auto index = SectionRecords::readVerseIndex(table.path(slot),
                                                          BookCatalogue::fileBookNumber(book) - 1);
        // The modulo keeps the pick inside the index: for i = 3 and 100 verses, 111 % 100 gives
        // record 11. A book without verses falls back to position 0.
        const qint32 position = index.isEmpty() ? 0 : index[(i * 37) % index.size()].position;
        state.bookmarks().add({quint8(slot), quint8(book), position, words[i]});
        state.markedTexts().add({quint8(slot), quint8(book), position, 120, words[i]});
        state.notes().add({quint8(slot), quint8(book), position,
                           QStringLiteral("Zu %1: nachlesen und vergleichen.").arg(words[i])});
    }
    // Three reading states to look at: book 0 has every third chapter from 1 to 49, book 1 has 1
    // to 40 without a gap, and book 5 has a single chapter.
    for (int chapter = 1; chapter <= 50; chapter += 3)
        state.markChapterRead(0, chapter);
    for (int chapter = 1; chapter <= 40; ++chapter)
        state.markChapterRead(1, chapter);
    state.markChapterRead(5, 7);
}

} // namespace

// Returns 2 when fewer than three arguments are given and 3 when the folder yields no
// translations; otherwise the result of the event loop.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QApplication::setApplicationName(QStringLiteral("Lesepult"));
    PrintingSink sink;
    MessageSink::install(&sink);
    TranslationTable &table = TranslationTable::instance();
    table.assign(TranslationTable::discover(QString::fromLocal8Bit(argv[1])));
    if (table.isEmpty())
        return 3;
    SettingsStore store(QString::fromLocal8Bit(argv[2]));
    PersistedState state;
    // The entries are made before the main window is built over the same state.
    makeEntries(state, table);

    MDIFrm frame(state, store, QString::fromLocal8Bit(argv[1]));
    auto *navigator = new AppNavigator(frame, state, table, store, QString::fromLocal8Bit(argv[1]));
    AnnotationWindows *windows = &navigator->annotationWindows();
    frame.load();
    const QString item = QString::fromLocal8Bit(argv[3]);
    // -1 means that no row is to be chosen. Text that is not a number becomes 0 and so chooses the
    // first row.
    const int row = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : -1;
    // Runs once, 300 ms into the event loop started below; with frame as context it is dropped if
    // the frame is gone by then.
    QTimer::singleShot(300, &frame, [&frame, windows, item, row] {
        frame.action(item)->trigger();
        QWidget *window = frame.mdiArea()->activeSubWindow()
                              ? frame.mdiArea()->activeSubWindow()->widget()
                              : nullptr;
        if (!window || row < 0)
            return;
        // A window without this check box goes straight on to the list. The switch is set before
        // the row, so choosing the row happens with it already on.
        if (auto *quick = window->findChild<QCheckBox *>(QStringLiteral("Check1")))
            quick->setChecked(true);
        if (auto *list = window->findChild<QListWidget *>(QStringLiteral("List1"))) {
            list->setCurrentRow(row);
            list->setFocus();
        }
        Q_UNUSED(windows);
    });
    return app.exec();
}
