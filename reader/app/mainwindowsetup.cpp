/*
 * Joins the main window to the session and to its navigator. The caller owns the returned window,
 * and the navigator is deleted with it.
 */
#include "mainwindowsetup.h"

#include "appnavigator.h"
#include "mdifrm.h"
#include "programsession.h"
#include "translationtable.h"

std::unique_ptr<MDIFrm> createMainWindow(ProgramSession &session)
{
    auto frame =
        std::make_unique<MDIFrm>(session.state(), session.store(), session.programFolder());
    // Holds the session by reference, so the session must outlive the window.
    frame->setExitSave([&session](const std::function<void()> &windowValues) {
        session.saveAtExit(windowValues);
    });
    // Owned by the frame; every window reaches the others through it.
    new AppNavigator(*frame, session.state(), TranslationTable::instance(), session.store(),
                     session.programFolder());
    return frame;
}
