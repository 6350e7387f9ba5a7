#pragma once

#include <QObject>
#include <QPointer>

class CommandRegistry;
class FrmHelp;
class MDIFrm;
class Navigator;
class PersistedState;
class QMdiSubWindow;
class SettingsStore;

// The calendar, the graphics add-ins, the notepad, the help, the about window, the maker's
// web page and mail, and the user's external program. The child windows exist once each;
// asking again brings the open one forward.
class DeskWindows : public QObject
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive this object.
    DeskWindows(MDIFrm &frame, Navigator &navigator, PersistedState &state, SettingsStore &store,
                const QString &programFolder);

    void registerCommands(CommandRegistry &commands);

    QWidget *showCalendar();
    QWidget *showPictures();
    QWidget *showAddInList();
    QWidget *showNotepad();
    FrmHelp *showHelp();
    void showAbout();
    void openWebPage();
    void writeContactMail();
    // Stores the program, names it in "Extras" and says where it is. False when the file
    // is no executable program.
    bool setExternalProgram(const QString &path);
    void chooseExternalProgram();
    void runExternalProgram();

private:
    QWidget *showChild(QPointer<QMdiSubWindow> &frame, QWidget *window, bool fixedSize);
    QWidget *bringForward(QMdiSubWindow *frame);

    MDIFrm &m_frame;
    Navigator &m_navigator;
    PersistedState &m_state;
    SettingsStore &m_store;
    QString m_programFolder;
    QPointer<QMdiSubWindow> m_calendar;
    QPointer<QMdiSubWindow> m_pictures;
    QPointer<QMdiSubWindow> m_addInList;
    QPointer<QMdiSubWindow> m_notepad;
    QPointer<FrmHelp> m_help;
};
