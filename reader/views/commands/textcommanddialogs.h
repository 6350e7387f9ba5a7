#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// The dialogs the text commands open. Each is a function object so that tests can answer in
// place of the user; standard() gives the real ones.
struct TextCommandDialogs
{
    enum class Answer { Yes, No, Cancel };

    // The font dialog starting at current; nothing when cancelled.
    std::function<std::optional<QFont>(const QFont &current)> chooseFont;
    // A save dialog for rich text titled prefix + " - Speichern unter"; an empty path when
    // cancelled.
    std::function<QString(const QString &titlePrefix)> chooseSaveFile;
    // A question with Yes, No and Cancel.
    std::function<Answer(const QString &text, const QString &title)> askYesNoCancel;
    // The print dialog over printer: a printer or a PDF file, the page range of pageCount
    // pages and the copies. documentName names the job and a proposed PDF file. False when
    // the reader cancelled.
    std::function<bool(QPrinter &printer, int pageCount, const QString &documentName)> setUpPrinter;
    // An input box; an empty text when cancelled.
    std::function<QString(const QString &prompt, const QString &title, const QString &proposed)>
        input;
    // The note editor with its proposed text; returns what the buffer holds afterwards.
    std::function<QString(const QString &buffer)> editNote;

    // The platform's dialogs, owned by owner's window.
    static TextCommandDialogs standard(QWidget *owner);
};
