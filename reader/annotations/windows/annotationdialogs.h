#pragma once

#include "annotationlistactions.h"
#include "listfiledescription.h"
#include "usermessage.h"

#include <QString>

#include <functional>

class QWidget;

// The modal dialogs of the annotation windows, each behind a function so that tests answer
// them. standard() gives the program's dialogs.
struct AnnotationDialogs
{
    enum class Answer { Yes, No, Cancel };

    // The input box of renaming; an empty text when cancelled.
    std::function<QString(QWidget *parent, const AnnotationListActions::InputRequest &request)>
        input;
    // The note editor; returns the buffer as the editor left it.
    std::function<QString(QWidget *parent, const QString &buffer)> editNote;
    // The colour dialog, R + 256 G + 65536 B; 0 when cancelled.
    std::function<int(QWidget *parent, int current)> chooseColor;
    // The open or save dialog of a list file; an empty path when cancelled.
    std::function<QString(QWidget *parent, const ListFileDescription &file, bool forSaving)>
        chooseFile;
    // A Yes/No/Cancel question, which the message sink cannot ask.
    std::function<Answer(QWidget *parent, const UserMessage &question)> askThreeWay;

    static AnnotationDialogs standard();
};
