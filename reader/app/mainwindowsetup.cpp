#include "mainwindowsetup.h"

#include "annotationwindows.h"
#include "bibleregister.h"
#include "bookviews.h"
#include "extraswindows.h"
#include "frmbook.h"
#include "frmskinselect.h"
#include "mdifrm.h"
#include "passageopener.h"
#include "programsession.h"
#include "referencewindows.h"
#include "searchwindows.h"
#include "soundclips.h"
#include "textviews.h"
#include "translationtable.h"
#include "windoweffects.h"

namespace {

// The register opens its verses in the views the main window holds.
class ViewOpener : public QObject, public PassageOpener
{
public:
    ViewOpener(MDIFrm &frame, TextViews &textViews, BookViews &bookViews)
        : QObject(&frame)
        , m_frame(frame)
        , m_textViews(textViews)
        , m_bookViews(bookViews)
    {
    }
    void openInTextView(int slot, int book, int chapterEntry, int verseEntry) override
    {
        m_textViews.OpenTextView(slot, book, chapterEntry, verseEntry, -1);
    }
    void openInBookView(int slot, int book, int chapterEntry, int verseEntry) override
    {
        m_bookViews.OpenBookViewAt(slot, book, chapterEntry, verseEntry, -1);
    }
    void applyAfterShowMode(QWidget *window) override { m_frame.ApplyAfterShowMode(window); }

private:
    MDIFrm &m_frame;
    TextViews &m_textViews;
    BookViews &m_bookViews;
};

} // namespace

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
    QObject::connect(frame.get(), &MDIFrm::alarmRang, sounds, [sounds] { sounds->play(633); });
    annotationWindows->context().openInBookView = [bookViews](int slot, int book,
                                                              qint32 position) {
        bookViews->OpenPassageInBookView(slot, book, position);
    };
    annotationWindows->context().openBookViewAt = [bookViews](int slot, int book, int chapter,
                                                              int verse) {
        bookViews->OpenBookViewAt(slot, book, chapter, verse, -1);
    };
    auto *opener = new ViewOpener(*frame, *textViews, *bookViews);
    installReferenceWindows(*frame, session.programFolder(), BibleRegister::instance(),
                            translations, *opener);
    installExtrasWindows(*frame, state, session.store(), session.programFolder());
    installWindowEffects(*frame);
    return frame;
}
