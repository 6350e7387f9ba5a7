#pragma once

#include "translationbuilder.h"

#include "frmtxt.h"
#include "passage.h"
#include "persistedstate.h"
#include "recordingnavigator.h"
#include "recordingsink.h"
#include "textviews.h"
#include "translationtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

// Two small translations and a main window stand-in, for driving text views headless.
namespace ViewFixture {

inline SourceEntry verse(int chapter, int number, const QString &text)
{
    return {SourceEntry::Verse, chapter, number, text};
}

inline SourceEntry heading(const QString &text)
{
    return {SourceEntry::Heading, 0, 0, text};
}

// Genesis: a heading above 1:1, one in the middle of chapter 1 and one above chapter 3;
// chapters 3 to 8 long enough to scroll. Exodus opens with a preface of chapter 0 and has
// one heading, after its first verse.
inline SourceBible firstBible()
{
    SourceBible bible;
    bible.title = QStringLiteral("Prüfbibel");
    QList<SourceEntry> &gen = bible.books[0].entries;
    gen = {heading(QStringLiteral("Die Schöpfung")),
           verse(1, 1, QStringLiteral("Am Anfang schuf Gott Himmel und Erde.")),
           verse(1, 2, QStringLiteral("Und die Erde war wüst und leer.")),
           verse(1, 3, QStringLiteral("Und Gott sprach: Es werde Licht! Und es ward Licht.")),
           heading(QStringLiteral("Öl und Wasser")),
           verse(1, 4, QStringLiteral("Das Ölberg-Öl floss über die Wüste; dort war Öl.")),
           verse(1, 5, QStringLiteral("Und Gott nannte das Licht Tag.")),
           verse(2, 1, QStringLiteral("So wurden vollendet Himmel und Erde.")),
           verse(2, 2, QStringLiteral("Gott ruhte am siebenten Tage.")),
           verse(2, 3, QStringLiteral("Und Gott segnete den siebenten Tag."))};
    for (int c = 3; c <= 8; ++c) {
        if (c == 3)
            gen.append(heading(QStringLiteral("Die lange Reise")));
        for (int v = 1; v <= 25; ++v)
            gen.append(
                verse(c, v, QStringLiteral("Das Volk zog weiter durch das Land %1.").arg(v)));
    }
    bible.books[1].entries = {verse(0, 0, QStringLiteral("Vorwort ohne Kapitel.")),
                              verse(1, 1, QStringLiteral("Dies sind die Namen.")),
                              heading(QStringLiteral("Die Söhne")),
                              verse(1, 2, QStringLiteral("Ruben, Simeon, Levi.")),
                              verse(2, 1, QStringLiteral("Und es ging hin ein Mann."))};
    return bible;
}

// Genesis in two short chapters only.
inline SourceBible secondBible()
{
    SourceBible bible;
    bible.title = QStringLiteral("Zweitbibel");
    bible.books[0].entries = {verse(1, 1, QStringLiteral("Im Anfang war das Wort.")),
                              verse(1, 2, QStringLiteral("Die Erde war leer.")),
                              verse(1, 3, QStringLiteral("Licht ward.")),
                              verse(2, 1, QStringLiteral("Vollendet.")),
                              verse(2, 2, QStringLiteral("Ruhe."))};
    return bible;
}

inline bool writeTranslation(const SourceBible &bible, int number, const QString &path)
{
    TranslationBuilder::Options options;
    options.translationNumber = number;
    const auto bytes = TranslationBuilder::build(bible, options);
    QFile file(path);
    return bytes.ok() && file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size();
}

// Slot 0 "Prüfbibel", slot 1 "Zweitbibel"; false when they could not be written.
inline bool writeTranslations(const QString &folder, TranslationTable &table)
{
    const QString first = folder + QStringLiteral("/pruef.btd");
    const QString second = folder + QStringLiteral("/zweit.btd");
    if (!writeTranslation(firstBible(), 0, first) || !writeTranslation(secondBible(), 1, second))
        return false;
    table.assign({first, second});
    return table.inUse(0) && table.inUse(1);
}

// The main window as the text views see it: a child-window area and the text command menu.
class Harness
{
public:
    Harness(PersistedState &state, const TranslationTable &table)
    {
        window.resize(1100, 800);
        area = new QMdiArea(&window);
        window.setCentralWidget(area);
        menu = new QMenu(&window);
        menu->setObjectName(QStringLiteral("MnuMenu"));
        window.show();
        views = std::make_unique<TextViews>(area, navigator, state, table, menu);
    }

    // Chapter, verse and heading as selector entries.
    FrmTxt *open(int translation, int book, int chapter, int verse, int heading = -1)
    {
        FrmTxt *view =
            views->OpenTextView(Passage::fromEntries(translation, book, chapter, verse, heading));
        if (view && view->parentWidget())
            view->parentWidget()->resize(900, 600);
        QCoreApplication::processEvents();
        return view;
    }

    QMainWindow window;
    QMdiArea *area = nullptr;
    QMenu *menu = nullptr;
    RecordingNavigator navigator;
    std::unique_ptr<TextViews> views;
};

// The position of the first character of verse chapter:verse in a view's verse index.
inline int versePosition(const FrmTxt *view, int chapter, int verse)
{
    for (const VerseIndexRecord &r : view->verseIndex()) {
        if (r.chapter == chapter && r.verse == verse)
            return r.position;
    }
    return -1;
}

// Whether the line holding position is the first one the text shows.
inline bool isAtTop(const FrmTxt *view, int position)
{
    QTextEdit *text = view->textControl();
    QTextCursor at(text->document());
    at.setPosition(position);
    const QRect line = text->cursorRect(at);
    return line.top() >= 0 && line.top() < line.height() / 2;
}

} // namespace ViewFixture
