/*
 * Wires three commands of the main window to the windows they open. installExtrasWindows() creates
 * one object as a child of the frame, and the command handlers hold a plain pointer to it. Two of
 * the windows are modal dialogs living on the stack for one exec(); the third is an MDI child
 * remembered between calls.
 */
#include "extraswindows.h"

#include "frmdialog.h"
#include "frmtimer.h"
#include "frmtip.h"

#include "commandids.h"
#include "fixedframe.h"
#include "mdifrm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// The alarm window switches the main window's timer and picture.
class ExtrasWindows::MainWindowAlarm : public AlarmSwitch
{
public:
    explicit MainWindowAlarm(MDIFrm &frame)
        : m_frame(frame)
    {
    }
    bool isAlarmArmed() const override { return m_frame.isAlarmArmed(); }
    void setAlarmArmed(bool armed) override { m_frame.setAlarmArmed(armed); }

private:
    MDIFrm &m_frame;
};

ExtrasWindows::ExtrasWindows(MDIFrm &frame, PersistedState &state, SettingsStore &store,
                             const QString &programFolder)
    : QObject(&frame)
    , m_frame(frame)
    , m_state(state)
    , m_store(store)
    , m_programFolder(programFolder)
    , m_alarm(std::make_unique<MainWindowAlarm>(frame))
{
}

// Defined here, where MainWindowAlarm is complete: the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
ExtrasWindows::~ExtrasWindows() = default;

void ExtrasWindows::showGoodWord()
{
    frmDialog dialog(m_store, m_programFolder, &m_frame);
    dialog.exec();
}

void ExtrasWindows::showTip()
{
    frmTip dialog(m_store, m_programFolder, &m_frame);
    dialog.exec();
}

QWidget *ExtrasWindows::showAlarm()
{
    QMdiArea *area = m_frame.mdiArea();
    // The QPointer turns null when the subwindow is destroyed, so the next call then builds a new
    // window instead of using a dangling pointer.
    if (m_timerFrame) {
        m_timerFrame->showNormal();
        m_timerFrame->raise();
        area->setActiveSubWindow(m_timerFrame);
        return m_timerFrame->widget();
    }
    auto *window = new FrmTimer(m_state, m_store, *m_alarm);
    m_timerFrame =
        FixedFrame::open(area, window, FixedFrame::SingleBorder & ~Qt::WindowMinimizeButtonHint);
    return window;
}

ExtrasWindows *installExtrasWindows(MDIFrm &frame, PersistedState &state, SettingsStore &store,
                                    const QString &programFolder)
{
    auto *windows = new ExtrasWindows(frame, state, store, programFolder);
    frame.commands().set(CommandId::GoodWord, [windows] { windows->showGoodWord(); });
    frame.commands().set(CommandId::Tips, [windows] { windows->showTip(); });
    frame.commands().set(CommandId::Alarm, [windows] { windows->showAlarm(); });
    return windows;
}
