/*
 * Builds two small translations and a main window in which the search windows can run without the
 * real program. The translations are described in memory, encoded by TranslationBuilder, written
 * to a folder and assigned to a TranslationTable. A Harness then takes that table and a
 * PersistedState and joins text views and search windows through one recording navigator. Call
 * writeTranslations before creating a Harness, so that the table has its slots filled.
 */
#pragma once

#include "translationbuilder.h"

#include "frmtxt.h"
#include "passage.h"
#include "persistedstate.h"
#include "recordingnavigator.h"
#include "searchwindows.h"
#include "textviews.h"
#include "translationtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <memory>

// Small translations and a main window stand-in with real text views, for driving the search
// windows headless.
namespace SearchWindowFixture {

inline SourceEntry verse(int chapter, int number, const QString &text)
{
    return {SourceEntry::Verse, chapter, number, text};
}

// A heading has no chapter or verse of its own, so both are 0; its place in the entry list is what
// ties it to the verses around it.
inline SourceEntry heading(const QString &text)
{
    return {SourceEntry::Heading, 0, 0, text};
}

// "Gott" three times in Genesis (once as "gott"), once in Exodus, once in Revelation's last
// verse; headings in Genesis, Exodus, Romans, Jude and Revelation, none in Numbers.
inline SourceBible searchBible()
{
    // Books are indexed from 0, so 44 is Romans, 64 Jude and 65 Revelation. Books not assigned
    // here get no entries.
    SourceBible bible;
    bible.title = QStringLiteral("Suchbibel");
    bible.books[0].entries = {
        heading(QStringLiteral("Die Schöpfung")),
        verse(1, 1, QStringLiteral("Am Anfang schuf Gott Himmel und Erde.")),
        verse(1, 2, QStringLiteral("Und die Erde war wüst und leer.")),
        heading(QStringLiteral("Der Garten (Eden)")),
        verse(2, 1, QStringLiteral("Und gott pflanzte einen Garten.")),
        verse(2, 2, QStringLiteral("Und Gott sah den Garten an.")),
        heading(QStringLiteral("Ägypten und Abram")),
        verse(3, 1, QStringLiteral("Abram zog hinab nach Ägypten.")),
    };
    bible.books[1].entries = {
        verse(1, 1, QStringLiteral("Da redete Gott mit Mose.")),
        heading(QStringLiteral("Auszug")),
        verse(1, 2, QStringLiteral("Und das Volk zog aus.")),
    };
    bible.books[3].entries = {verse(1, 1, QStringLiteral("Numeri ohne Überschrift."))};
    bible.books[44].entries = {
        heading(QStringLiteral("Gruß")),
        verse(1, 1, QStringLiteral("Paulus, ein Knecht Jesu Christi.")),
        heading(QStringLiteral("Das Evangelium")),
        verse(1, 16, QStringLiteral("Ich schäme mich des Evangeliums nicht.")),
    };
    bible.books[64].entries = {
        heading(QStringLiteral("ermahnung")),
        verse(1, 1, QStringLiteral("Judas, ein Knecht.")),
    };
    bible.books[65].entries = {
        heading(QStringLiteral("Zeugen")),
        verse(1, 1, QStringLiteral("Offenbarung Jesu Christi.")),
        heading(QStringLiteral("Babylon")),
        verse(18, 1, QStringLiteral("Babylon ist gefallen.")),
        heading(QStringLiteral("Ausblick")),
        verse(22, 21, QStringLiteral("Die Gnade des Herrn Jesus sei mit allen. Gott")),
    };
    return bible;
}

// Spreads the words over verses of chapter 1, perVerse in each, with the remainder in the last:
// 250 at 100 per verse gives 100, 100 and 50. A total of 0 gives an empty book. perVerse must be
// positive, or total never shrinks and the loop does not end.
inline SourceBook amenBook(int total, int perVerse)
{
    SourceBook book;
    for (int v = 1; total > 0; ++v) {
        const int n = std::min(total, perVerse);
        book.entries.append(verse(1, v, QStringLiteral("Amen ").repeated(n).trimmed()));
        total -= n;
    }
    return book;
}

// Leviticus 9999 times "Amen", Numbers once, Deuteronomy 6000 times.
inline SourceBible limitBible()
{
    SourceBible bible;
    bible.title = QStringLiteral("Grenzbibel");
    // 99 verses of 101 words make 9999. The single word in Numbers brings the running total to
    // exactly 10000, and Deuteronomy raises it to 16000.
    bible.books[2] = amenBook(9999, 101);
    bible.books[3] = amenBook(1, 1);
    bible.books[4] = amenBook(6000, 100);
    return bible;
}

// Returns false if building, opening or writing fails. The file is closed when the function
// returns, so its content is complete before the table reads it.
inline bool writeTranslation(const SourceBible &bible, int number, const QString &path)
{
    TranslationBuilder::Options options;
    options.translationNumber = number;
    const auto bytes = TranslationBuilder::build(bible, options);
    QFile file(path);
    // The order matters: the bytes are dereferenced only after ok(), and written only to an open
    // file. Comparing the count with the size also catches a short write.
    return bytes.ok() && file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size();
}

// Slot 0 "Suchbibel", slot 1 "Grenzbibel".
inline bool writeTranslations(const QString &folder, TranslationTable &table)
{
    const QString first = folder + QStringLiteral("/such.btd");
    const QString second = folder + QStringLiteral("/grenz.btd");
    // The translation numbers 0 and 1 match the order of the paths given to assign below; keep the
    // two in step.
    if (!writeTranslation(searchBible(), 0, first) || !writeTranslation(limitBible(), 1, second))
        return false;
    table.assign({first, second});
    // A file can be written and still not be accepted, so success means that the table uses both
    // slots.
    return table.inUse(0) && table.inUse(1);
}

// The main window as the search windows see it: an area with real text views, and the
// search windows with a navigator that opens text views there and records the rest.
class Harness
{
public:
    // The state and the table stay with the caller. The area and the menu are children of the
    // window, which deletes them.
    Harness(PersistedState &state, const TranslationTable &table)
    {
        window.resize(1200, 900);
        area = new QMdiArea(&window);
        window.setCentralWidget(area);
        menu = new QMenu(&window);
        menu->setObjectName(QStringLiteral("MnuMenu"));
        window.show();
        // The lambda looks up views when it is called, so it can be set before views exists. It
        // must not be called until the next statement has filled that pointer.
        navigator.forwardTextView = [this](const Passage &passage, int) {
            views->OpenTextView(passage);
        };
        views = std::make_unique<TextViews>(area, navigator, state, table, menu);
        windows = std::make_unique<SearchWindows>(area, navigator, state, table);
    }

    ~Harness()
    {
        // The windows go before the navigator they ask.
        const auto frames = area->subWindowList();
        for (QMdiSubWindow *frame : frames)
            delete frame;
    }

    FrmTxt *activeTextView() const { return views->activeView(); }

    // Declared first and so destroyed last, after everything that works on its area.
    QMainWindow window;
    QMdiArea *area = nullptr;
    QMenu *menu = nullptr;
    // Has to stay above the two references, which bind to its members, and above views and
    // windows, which are given it and must be destroyed first.
    RecordingNavigator navigator;
    QList<QWidget *> &afterShown = navigator.afterShown;
    QList<int> &sounds = navigator.sounds;
    std::unique_ptr<TextViews> views;
    std::unique_ptr<SearchWindows> windows;
};

} // namespace SearchWindowFixture
