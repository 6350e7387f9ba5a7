/*
 * Builds the program's window groups once and then passes the requests of one window on to the
 * group that can meet them. The constructor makes the groups, registers commands with the frame
 * and ends by giving itself to the frame. The methods after it hold little logic of their own;
 * openInTextView chooses by the passage's position and activeTranslation by the window in front.
 * The sound player is installed through MediaHelpers and taken out again by the destructor.
 */
#include "appnavigator.h"

#include "aftershowmode.h"
#include "annotationwindows.h"
#include "bibleregister.h"
#include "bookskins.h"
#include "bookviews.h"
#include "commandids.h"
#include "deskwindows.h"
#include "extraswindows.h"
#include "frmskinselect.h"
#include "mainbackground.h"
#include "mediahelpers.h"
#include "frmtxt.h"
#include "mdifrm.h"
#include "messagesink.h"
#include "mediawindows.h"
#include "persistedstate.h"
#include "quickmenus.h"
#include "referencewindows.h"
#include "searchwindows.h"
#include "soundclips.h"
#include "startup.h"
#include "textviews.h"
#include "translationtable.h"
#include "windoweffects.h"

#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

// The groups get this object while it is still being built, so a call back from one of them can
// find later members null. Keep that in mind before changing the order of the steps.
AppNavigator::AppNavigator(MDIFrm &frame, PersistedState &state,
                           const TranslationTable &translations, SettingsStore &store,
                           const QString &programFolder)
    : QObject(&frame)
    , m_frame(frame)
    , m_state(state)
    , m_translations(translations)
{
    QMdiArea *area = frame.mdiArea();
    CommandRegistry &commands = frame.commands();
    m_sounds = new SoundClips(this);
    MediaHelpers::installSoundPlayer([this](int number) { m_sounds->play(number); });
    m_textViews = new TextViews(area, *this, state, translations,
                                frame.menu(QStringLiteral("MnuMenu")), this);
    // Shares the guard in the text views' context, so the text views have to exist first.
    m_bookViews =
        new BookViews(area, *this, state, translations, m_textViews->context().guard, this);
    m_searchWindows = new SearchWindows(area, *this, state, translations, this);
    m_annotationWindows =
        new AnnotationWindows(area, AnnotationWindowContext{state, translations, *this}, this);
    m_textViews->registerCommands(commands);
    m_bookViews->registerCommands(commands);
    m_searchWindows->registerCommands(commands);
    m_annotationWindows->registerCommands(commands);
    m_skins = installBookSkins(commands, &frame, *m_bookViews, store, programFolder);
    m_referenceWindows = installReferenceWindows(frame, programFolder, BibleRegister::instance(),
                                                 translations, *this);
    m_extrasWindows = installExtrasWindows(frame, state, store, programFolder);
    // The folder is captured by value, since the command can run long after the constructor has
    // returned.
    commands.set(CommandId::ManageTranslations, [programFolder] {
        if (!Startup::startUpdateProgram(programFolder))
            Messages::show(QStringLiteral("Die Übersetzungsverwaltung LesepultUpdate kann nicht "
                                          "gestartet werden:\n%1")
                               .arg(Startup::updateProgramPath(programFolder)),
                           QStringLiteral("Lesepult"), MessageSink::Icon::Error);
    });
    m_deskWindows = new DeskWindows(frame, *this, state, store, programFolder);
    m_deskWindows->registerCommands(commands);
    m_mediaWindows = new MediaWindows(area, &frame, store, this);
    m_background = new MainBackground(area, store, this);
    m_background->registerCommands(commands);
    connect(&frame, &MDIFrm::alarmRang, m_sounds, [this] { m_sounds->play(633); });
    m_effects = std::make_unique<WindowEffects>(frame);
    // Last, so that the frame gets a navigator whose groups are all in place.
    frame.setNavigator(this);
}

AppNavigator::~AppNavigator()
{
    // The installed function holds this; left in place, a later sound would call into a destroyed
    // object.
    MediaHelpers::installSoundPlayer({});
}

void AppNavigator::openInTextView(const Passage &passage, int selectionLength)
{
    // With a position the length of the selection is passed along; without one selectionLength is
    // not used.
    if (passage.hasPosition())
        m_textViews->OpenPassageInTextView(passage, selectionLength);
    else
        m_textViews->OpenTextView(passage);
}

void AppNavigator::openInBookView(const Passage &passage)
{
    m_bookViews->OpenBookViewAt(passage);
}

// Answers with a translation slot from the first source that has one: the active text view, the
// book view if it is the active child window, then the slot kept in the resume state. If that last
// slot, say 3, is no longer in use, the answer is 0.
int AppNavigator::activeTranslation()
{
    QMdiSubWindow *active = m_frame.mdiArea()->activeSubWindow();
    if (FrmTxt *text = m_textViews->activeView())
        return text->translationSlot();
    // A book view that is open behind another window does not count.
    if (FrmBook *book = m_bookViews->view(); book && active && active->widget() == book)
        return book->translationSlot();
    const int last = m_state.resume().translation;
    return m_translations.inUse(last) ? last : 0;
}

void AppNavigator::showBookView()
{
    m_bookViews->showBookViewWhereLeft();
}

void AppNavigator::showBookInBookView(int book)
{
    m_bookViews->selectBook(book);
}

void AppNavigator::reopenBookView()
{
    m_bookViews->reopenBookView();
}

void AppNavigator::showNotesList()
{
    m_annotationWindows->openFromMenu(AnnotationWindows::Window::Notes);
}

void AppNavigator::paintBackground()
{
    m_background->DoBackgroundPattern();
}

void AppNavigator::playSound(Sound clip)
{
    m_sounds->play(clip);
}

int AppNavigator::showBookQuickMenu(QComboBox *bookSelector, int currentEntry, int colourLimit)
{
    return QuickMenus::ShowBookQuickMenu(bookSelector, currentEntry, colourLimit);
}

// The passage gives both the book and the translation; the menu gets the translation's path, not
// its slot.
int AppNavigator::showHeadingQuickMenu(QComboBox *headingSelector, const Passage &book,
                                       int currentEntry)
{
    return QuickMenus::chooseHeading(headingSelector, m_translations.path(book.translation),
                                     book.book, currentEntry);
}

bool AppNavigator::showSpeechWindow(const QString &speechText)
{
    m_mediaWindows->showSpeech(speechText);
    return true;
}

bool AppNavigator::midiOutputAvailable()
{
    return MediaWindows::midiAvailable();
}

void AppNavigator::openMusicPlayer()
{
    m_mediaWindows->showMusicPlayer();
}

bool AppNavigator::soundOutputAvailable()
{
    return MediaWindows::soundOutputAvailable();
}

void AppNavigator::applyFlatLook(QComboBox *combo)
{
    // m_effects is created near the end of the constructor; a combo box offered before that keeps
    // its look.
    if (m_effects)
        m_effects->attachFlatLook(combo);
}

bool AppNavigator::setNoteTip(QWidget *indicator, const QString &title, const QString &text)
{
    return m_effects && m_effects->setNoteTip(indicator, title, text);
}

void AppNavigator::popUpBookFontSizeMenu()
{
    // Opens at the mouse pointer, or not at all if the frame has no menu of that name.
    if (QMenu *menu = m_frame.menu(QStringLiteral("mnuBookFontSize")))
        menu->popup(QCursor::pos());
}

QPixmap AppNavigator::bookSkinPicture()
{
    return m_skins ? QPixmap::fromImage(m_skins->storedPicture()) : QPixmap();
}

void AppNavigator::applyAfterShowMode(QWidget *window)
{
    // The mode is read from the state at each call, so a changed setting holds for the next
    // window.
    AfterShowMode::apply(window, m_state.afterShowMode());
}

void AppNavigator::showGoodWord()
{
    m_extrasWindows->showGoodWord();
}

void AppNavigator::showTip()
{
    m_extrasWindows->showTip();
}

void AppNavigator::setupMenus(bool newLook)
{
    // Does not check m_effects as applyFlatLook does: call it only once the constructor has
    // finished.
    m_effects->setupMenus(newLook);
}

void AppNavigator::releaseWindowEffects()
{
    m_effects->release();
}
