/*
 * Binds the annotation windows' dialog functions to the real dialogs. standard() fills all five
 * members, four with the adapters here, which fit each dialog's arguments and results to the
 * signature in the header, and one directly with the note editor. Calling a std::function left
 * empty throws, so a new member needs its entry there too.
 */
#include "annotationdialogs.h"

#include "frmnotetextinput.h"

#include "commondialogs.h"
#include "filedialog.h"
#include "messagesink.h"

#include <QInputDialog>

namespace {

QString askInput(QWidget *parent, const AnnotationListActions::InputRequest &request)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, request.title, request.prompt,
                                                 QLineEdit::Normal, request.proposal, &ok);
    // isEmpty() is true after a cancel and after an OK on an empty field alike.
    return ok ? answer : QString();
}

int askColor(QWidget *parent, int)
{
    return CommonDialogs::ColourDialog(parent);
}

QString askFile(QWidget *parent, const ListFileDescription &file, bool forSaving)
{
    // The replace question is the window's own, asked after the extension is settled.
    const auto mode = forSaving ? FileDialogs::Mode::SaveCallerAsks : FileDialogs::Mode::Open;
    // The filter has the form name|*extension; an extension of .abc would make it end in |*.abc.
    return FileDialogs::FileDialog(
        parent, mode, forSaving ? file.exportTitle : file.importTitle,
        file.filterName + QLatin1Char('|') + QLatin1Char('*') + file.extension, file.extension);
}

AnnotationDialogs::Answer askYesNoCancel(QWidget *, const UserMessage &question)
{
    switch (Messages::askThreeWay(question)) {
    case MessageSink::Answer::Yes:
        return AnnotationDialogs::Answer::Yes;
    case MessageSink::Answer::No:
        return AnnotationDialogs::Answer::No;
    // Leaves the switch for the return below, which also turns a value outside the three into
    // Cancel.
    case MessageSink::Answer::Cancel:
        break;
    }
    return AnnotationDialogs::Answer::Cancel;
}

} // namespace

AnnotationDialogs AnnotationDialogs::standard()
{
    AnnotationDialogs dialogs;
    dialogs.input = askInput;
    dialogs.editNote = &FrmNotetextInput::edit;
    dialogs.chooseColor = askColor;
    dialogs.chooseFile = askFile;
    dialogs.askThreeWay = askYesNoCancel;
    return dialogs;
}
