#include "mainwindowsetup.h"

#include "annotationwindows.h"
#include "bookviews.h"
#include "frmbook.h"
#include "frmskinselect.h"
#include "mdifrm.h"
#include "programsession.h"
#include "searchwindows.h"
#include "soundclips.h"
#include "textviews.h"
#include "translationtable.h"
#include "windoweffects.h"

std::unique_ptr<MDIFrm> createMainWindow(ProgramSession &session)
{
    auto frame = std::make_unique<MDIFrm>(session.state(), session.store(),
                                          session.programFolder());
    PersistedState &state = session.state();
    const TranslationTable &translations = TranslationTable::instance();

    auto *textViews = new TextViews(state, translations, frame->mdiArea(),
                                    frame->menu(QStringLiteral("MnuMenu")), frame.get());
    frame->setCommand(QStringLiteral("MnuTextöffnen"),
                      [textViews] { textViews->OpenTextView(0, 0, 0, 0, 0); });

    // The search windows give the text views their quick menus, which the book view takes
    // over when it is installed.
    SearchWindows *search = installSearchWindows(*frame, *textViews, state, translations);
    BookViews *bookViews = installBookView(*frame, *textViews, state, translations);
    installBookSkins(*frame, *bookViews, session.store(), session.programFolder());
    AnnotationWindows *annotationWindows =
        installAnnotationWindows(*frame, *textViews, state, translations);

    search->hooks().openBookViewAt = [bookViews](int slot, int book, int chapter, int verse,
                                                 int heading) {
        bookViews->OpenBookViewAt(slot, book, chapter, verse, heading);
    };
    auto *sounds = new SoundClips(frame.get());
    auto playSound = [sounds](int clip) { sounds->play(clip); };
    bookViews->hooks().playSound = playSound;
    search->hooks().playSound = playSound;
    search->updateOpeners();
    annotationWindows->context().openInBookView = [bookViews](int slot, int book,
                                                              qint32 position) {
        bookViews->OpenPassageInBookView(slot, book, position);
    };
    annotationWindows->context().openBookViewAt = [bookViews](int slot, int book, int chapter,
                                                              int verse) {
        bookViews->OpenBookViewAt(slot, book, chapter, verse, -1);
    };
    installWindowEffects(*frame);
    return frame;
}
