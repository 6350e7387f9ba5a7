/*
 * Opens three reference windows in the MDI area and ties them to the main window's commands. Each
 * window type has its own QPointer to its frame, which show uses to bring an existing frame
 * forward or fills after building a new one. When a frame is destroyed its pointer becomes null,
 * so the next command builds the window afresh.
 */
#include "referencewindows.h"

#include "frmkurzel.h"
#include "frmregister.h"
#include "frmwse.h"

#include "commandids.h"
#include "fixedframe.h"
#include "mdifrm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ReferenceWindows::ReferenceWindows(QMdiArea *area, const QString &programFolder,
                                   const BibleRegister &bibleRegister,
                                   const TranslationTable &translations, Navigator &navigator,
                                   QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_programFolder(programFolder)
    , m_register(bibleRegister)
    , m_translations(translations)
    , m_navigator(navigator)
{
}

QWidget *ReferenceWindows::show(QPointer<QMdiSubWindow> &frame,
                                const std::function<QWidget *()> &make)
{
    if (frame) {
        // A minimized frame stays minimized under show() alone, so it is restored first.
        if (frame->isMinimized())
            frame->showNormal();
        frame->show();
        frame->raise();
        m_area->setActiveSubWindow(frame);
        return frame->widget();
    }
    QWidget *window = make();
    // frame refers to the caller's member, so this assignment is what the next call finds.
    frame = FixedFrame::open(m_area, window);
    return window;
}

QWidget *ReferenceWindows::showExplanations()
{
    QWidget *window = show(m_wseFrame, [this] { return new FrmWSE(m_programFolder); });
    // The cast holds because m_wseFrame is filled only here, with a FrmWSE. A new window has
    // already loaded in its constructor; the call matters for one that was open.
    static_cast<FrmWSE *>(window)->load();
    return window;
}

QWidget *ReferenceWindows::showRegister()
{
    return show(m_registerFrame,
                [this] { return new FrmRegister(m_register, m_translations, m_navigator); });
}

QWidget *ReferenceWindows::showAbbreviations()
{
    return show(m_kurzelFrame, [] { return new FrmKurzel; });
}

ReferenceWindows *installReferenceWindows(MDIFrm &frame, const QString &programFolder,
                                          const BibleRegister &bibleRegister,
                                          const TranslationTable &translations,
                                          Navigator &navigator)
{
    // The main window is the parent and deletes the object, so the lambdas may keep the bare
    // pointer.
    auto *windows = new ReferenceWindows(frame.mdiArea(), programFolder, bibleRegister,
                                         translations, navigator, &frame);
    frame.commands().set(CommandId::WordExplanations, [windows] { windows->showExplanations(); });
    frame.commands().set(CommandId::BibleRegister, [windows] { windows->showRegister(); });
    frame.commands().set(CommandId::Abbreviations, [windows] { windows->showAbbreviations(); });
    return windows;
}
