#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The open and save dialogs of all windows. Filters are written as the windows give them:
// display name and pattern pieces separated by "|" (or NUL), "Richtext (*.rtf)|*.rtf|Alle
// Dateien (*.*)|*.*"; several patterns of one pair are separated by ";".
namespace FileDialogs {

struct Filter
{
    QString name;
    QString pattern;
};

enum class Mode {
    Open,
    Save,
    // Save for a caller that asks its own replace question once the name is settled.
    SaveCallerAsks,
};

// The pairs of a filter text; an empty text gives "Alle Dateien (*.*)" / "*.*". A name
// without a pattern gets "*.*".
QList<Filter> parseFilter(const QString &text);
// One filter as a Qt name filter; "*.*" matches files without a dot too.
QString qtNameFilter(const Filter &filter);
// The default extension the dialog appends: the caller's (".rtf") without its dot; nothing
// for an empty one or "*.*".
QString defaultSuffix(const QString &defaultExtension);
// path with "." + suffix appended when its file name has no extension.
QString withDefaultSuffix(const QString &path, const QString &suffix);
QString title(const QString &prefix, Mode mode);
// The question asked before an existing file is replaced.
QString replaceQuestion(const QString &path);

// The file dialog: title prefix + " - Öffnen" or " - Speichern unter". Open accepts only an
// existing file; Save appends the default extension when the user typed none and asks
// before replacing an existing file (No opens the dialog again). Empty when cancelled.
QString FileDialog(QWidget *owner, Mode mode, const QString &titlePrefix, const QString &filter,
                   const QString &defaultExtension = {});
// An open dialog that offers only executable files (the user's own program).
QString ProgramDialog(QWidget *owner, const QString &titlePrefix, const QString &filter);
// An open dialog for several existing files, titled as given, starting in folder.
QStringList OpenFilesDialog(QWidget *owner, const QString &title, const QString &filter,
                            const QString &folder = {});

} // namespace FileDialogs
