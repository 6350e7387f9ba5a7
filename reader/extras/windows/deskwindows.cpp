/*
 * Opens the program's auxiliary windows and links and runs the external program chosen by the
 * user. registerCommands() binds the command ids to the methods. Calendar, pictures, add-in list
 * and notepad live in the MDI area and follow one pattern: a live frame goes to bringForward(),
 * otherwise showChild() creates one and stores it in the member. The external program is kept in
 * the state for this run and in the settings store.
 */
#include "deskwindows.h"

#include "addinpicture.h"
#include "addinregistry.h"
#include "externalprogram.h"
#include "frmabout.h"
#include "frmcalendar.h"
#include "frmgrafic.h"
#include "frmgraficinout.h"
#include "frmhelp.h"
#include "makercontact.h"
#include "notepadfrm.h"

#include "childwindows.h"
#include "commandids.h"
#include "commandregistry.h"
#include "filedialog.h"
#include "fixedframe.h"
#include "mdifrm.h"
#include "messagesink.h"
#include "persistedstate.h"
#include "settingsstore.h"
#include "toolboxpictures.h"

#include <QAction>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>

DeskWindows::DeskWindows(MDIFrm &frame, Navigator &navigator, PersistedState &state,
                         SettingsStore &store, const QString &programFolder)
    : QObject(&frame)
    , m_frame(frame)
    , m_navigator(navigator)
    , m_state(state)
    , m_store(store)
    , m_programFolder(programFolder)
{
}

void DeskWindows::registerCommands(CommandRegistry &commands)
{
    // The handlers capture this, so this object must outlive any use of the registry; the main
    // frame owns it as QObject parent.
    commands.set(CommandId::Calendar, [this] { showCalendar(); });
    commands.set(CommandId::Pictures, [this] { showPictures(); });
    commands.set(CommandId::LoadAddIn, [this] { showAddInList(); });
    commands.set(CommandId::NotePad, [this] { showNotepad(); });
    commands.set(CommandId::Help, [this] { showHelp(); });
    commands.set(CommandId::About, [this] { showAbout(); });
    commands.set(CommandId::Website, [this] { openWebPage(); });
    commands.set(CommandId::Contact, [this] { writeContactMail(); });
    commands.set(CommandId::ExtraProgramPath, [this] { chooseExternalProgram(); });
    commands.set(CommandId::ExtraProgram, [this] { runExternalProgram(); });
}

QWidget *DeskWindows::showCalendar()
{
    // The member is a guarded pointer that turns null when the frame is destroyed, so a closed
    // window is built anew.
    if (m_calendar)
        return bringForward(m_calendar);
    return showChild(m_calendar, new frmCalendar, true);
}

QWidget *DeskWindows::showPictures()
{
    // The program folder is searched only for a new window; bringing an open one forward registers
    // nothing.
    if (m_pictures)
        return bringForward(m_pictures);
    // New add-ins of the program folder are known before the titles are listed.
    AddInRegistry::registerFolder(m_state.addIns(), m_programFolder);
    return showChild(m_pictures,
                     new FrmGrafic(m_state.addIns(), m_navigator, AddInPicture::privateFolder()),
                     true);
}

QWidget *DeskWindows::showAddInList()
{
    if (m_addInList)
        return bringForward(m_addInList);
    return showChild(m_addInList, new FrmGraficInOut(m_state.addIns(), m_programFolder), true);
}

QWidget *DeskWindows::showNotepad()
{
    if (m_notepad)
        return bringForward(m_notepad);
    return showChild(m_notepad, new Notepadfrm(m_programFolder), false);
}

FrmHelp *DeskWindows::showHelp()
{
    // Help is a window of its own outside the MDI area, so it does not go through showChild(); it
    // deletes itself on closing.
    if (!m_help) {
        m_help = new FrmHelp(m_programFolder, &m_frame);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
        m_help->setWindowIcon(ToolboxPictures::programPicture());
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
    return m_help;
}

void DeskWindows::showAbout()
{
    frmAbout about(&m_frame);
    about.exec();
}

void DeskWindows::openWebPage()
{
    Messages::show(MakerContact::webPageNotice(), QStringLiteral("WorldWideWeb"),
                   MessageSink::Icon::Information);
    QDesktopServices::openUrl(MakerContact::webPage());
}

void DeskWindows::writeContactMail()
{
    QDesktopServices::openUrl(MakerContact::contactMail());
}

bool DeskWindows::setExternalProgram(const QString &path)
{
    // Checked before anything is stored: a rejected path leaves the earlier choice in place.
    const Result<bool> usable = ExternalProgram::check(path);
    if (!usable) {
        Messages::show(UserMessage::error(usable.error(), QStringLiteral("Zusatzprogramm")));
        return false;
    }
    const QString name = ExternalProgram::displayName(path);
    m_state.setAddProg(name, path);
    m_store.save(QStringLiteral("AddProg"), QStringLiteral("Name"), name);
    m_store.save(QStringLiteral("AddProg"), QStringLiteral("Path"), path);
    m_store.sync();
    m_frame.setExternalProgramCaption(name);
    Messages::show(ExternalProgram::chosenMessage(path));
    return true;
}

void DeskWindows::chooseExternalProgram()
{
    // Any executable file: programs here have no common extension.
    const QString path =
        FileDialogs::ProgramDialog(&m_frame, QStringLiteral("Zusatzprogramm"),
                                   QStringLiteral("Programm|*|Alle Dateien (*.*)|*.*"));
    if (!path.isEmpty())
        setExternalProgram(path);
}

void DeskWindows::runExternalProgram()
{
    // An empty action text stands for no chosen program; the path itself comes from the state, so
    // a new choice applies at once.
    if (m_frame.action(CommandId::ExtraProgram)->text().isEmpty())
        return;
    const Result<bool> started = ExternalProgram::start(m_state.addProgPath());
    if (!started)
        Messages::show(UserMessage::error(started.error(), QStringLiteral("Zusatzprogramm")));
}

QWidget *DeskWindows::showChild(QPointer<QMdiSubWindow> &frame, QWidget *window, bool fixedSize)
{
    QMdiArea *area = m_frame.mdiArea();
    if (fixedSize) {
        // frame refers to the caller's member, so this assignment is what lets the next call find
        // the window.
        frame = FixedFrame::open(area, window);
        return window;
    }
    frame = area->addSubWindow(window, FixedFrame::SingleBorder | Qt::WindowMaximizeButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(ToolboxPictures::programPicture());
    // Taken before show(), which may lay the widget out anew. The frame then grows by its margins:
    // 400 x 300 with margins of 4 at the sides and bottom and 30 at the top gives 408 x 334.
    const QSize size = window->size();
    frame->show();
    const QMargins m = frame->contentsMargins();
    frame->resize(size.width() + m.left() + m.right(), size.height() + m.top() + m.bottom());
    // Comes after the resize, so that the final size counts.
    ChildWindows::keepInside(area, frame);
    area->setActiveSubWindow(frame);
    return window;
}

QWidget *DeskWindows::bringForward(QMdiSubWindow *frame)
{
    // Brings back a minimized frame; a maximized one returns to normal size too.
    frame->showNormal();
    frame->raise();
    m_frame.mdiArea()->setActiveSubWindow(frame);
    return frame->widget();
}
