/*
 * Runs the open and save dialogs on top of DialogHost and settles the file name afterwards. The
 * filter text is split into pairs by parseFilter and rewritten by qtNameFilter for the request.
 * For a save, the suffix is added before the check for an existing file, so the question is about
 * the name that will really be written. A cancel gives an empty string or list.
 */
#include "filedialog.h"

#include "dialoghost.h"

#include "messagesink.h"

#include <QFileInfo>

namespace FileDialogs {

namespace {

const QString AllFiles = QStringLiteral("*.*");

QList<QString> requestFilters(const QString &filter)
{
    QStringList filters;
    for (const Filter &f : parseFilter(filter))
        filters << qtNameFilter(f);
    return filters;
}

} // namespace

QList<Filter> parseFilter(const QString &text)
{
    // NUL and "|" become one separator, so both ways of writing a filter go through the same
    // split.
    QString pieces = text;
    pieces.replace(QChar(0), QLatin1Char('|'));
    QStringList parts = pieces.split(QLatin1Char('|'));
    // A trailing separator (the NUL that ends the list) leaves an empty last piece.
    while (!parts.isEmpty() && parts.constLast().trimmed().isEmpty())
        parts.removeLast();
    QList<Filter> filters;
    // Pieces are taken in twos. "Text|*.txt|Bilder" gives Text with *.txt and Bilder with *.*,
    // because the last name has no partner.
    for (int i = 0; i < parts.size(); i += 2) {
        const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        filters.append({parts[i].trimmed(), pattern.isEmpty() ? AllFiles : pattern});
    }
    // Reached when the text was empty or held nothing but separators; the result therefore has at
    // least one pair.
    if (filters.isEmpty())
        filters.append({QStringLiteral("Alle Dateien (*.*)"), AllFiles});
    return filters;
}

QString qtNameFilter(const Filter &filter)
{
    // Qt separates patterns by spaces, not semicolons: Bilder with "*.bmp; *.jpg" becomes "Bilder
    // (*.bmp *.jpg)".
    QStringList patterns;
    for (const QString &p : filter.pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = p.trimmed();
        // Files here often have no extension; "all files" must find them as well.
        patterns << (trimmed == AllFiles ? QStringLiteral("*") : trimmed);
    }
    // The dialog shows only the name (details hidden); the parentheses carry the patterns.
    return filter.name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString defaultSuffix(const QString &defaultExtension)
{
    QString ext = defaultExtension.trimmed();
    // A wildcard cannot be part of a file name, so "*.rtf" gives no suffix, while ".rtf" goes on
    // and gives "rtf".
    if (ext.isEmpty() || ext == AllFiles || ext.contains(QLatin1Char('*')))
        return {};
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return ext;
}

QString withDefaultSuffix(const QString &path, const QString &suffix)
{
    // Only the last part of the path is searched for a dot: "a.b/brief" gets the suffix,
    // "brief.txt" does not. A name such as "Version 1.2" counts as having an extension and stays
    // as it is.
    if (path.isEmpty() || suffix.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + suffix;
}

QString title(const QString &prefix, Mode mode)
{
    return prefix + (mode == Mode::Open ? QStringLiteral(" - Öffnen")
                                        : QStringLiteral(" - Speichern unter"));
}

QString replaceQuestion(const QString &path)
{
    // Names the file without its folder.
    return QStringLiteral("Die Datei \"%1\" ist bereits vorhanden.\r\nWollen Sie sie ersetzen?")
        .arg(QFileInfo(path).fileName());
}

QString FileDialog(QWidget *owner, Mode mode, const QString &titlePrefix, const QString &filter,
                   const QString &defaultExtension)
{
    DialogRequest request;
    request.kind =
        mode == Mode::Open ? DialogRequest::Kind::OpenFile : DialogRequest::Kind::SaveFile;
    request.owner = owner;
    request.title = title(titlePrefix, mode);
    request.nameFilters = requestFilters(filter);
    // For opening, the suffix stays empty, so withDefaultSuffix below hands the path back
    // unchanged.
    if (mode != Mode::Open)
        request.defaultSuffix = defaultSuffix(defaultExtension);
    // Only a refused replacement goes round again, with the same request; every other outcome
    // returns.
    for (;;) {
        const DialogAnswer answer = DialogHost::ask(request);
        if (!answer.accepted || answer.files.isEmpty() || answer.files.constFirst().isEmpty())
            return {};
        // The suffix is added here too, since an installed answerer may return a bare name.
        const QString path = withDefaultSuffix(answer.files.constFirst(), request.defaultSuffix);
        if (mode == Mode::Open)
            return QFileInfo::exists(path) ? path : QString();
        // The order matters: the question appears only if this function is to ask and the file
        // exists. A caller using SaveCallerAsks gets the path at once and has to ask before
        // writing.
        if (mode == Mode::SaveCallerAsks || !QFileInfo::exists(path) ||
            Messages::ask(replaceQuestion(path), request.title, MessageSink::Icon::Warning))
            return path;
        // No: back to the dialog, as the system dialog does.
    }
}

QString ProgramDialog(QWidget *owner, const QString &titlePrefix, const QString &filter)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::OpenFile;
    request.owner = owner;
    request.title = title(titlePrefix, Mode::Open);
    request.nameFilters = requestFilters(filter);
    // Makes the dialog host hide files the user may not run; the path that comes back is not
    // checked again here.
    request.executablesOnly = true;
    const DialogAnswer answer = DialogHost::ask(request);
    if (!answer.accepted || answer.files.isEmpty())
        return {};
    return answer.files.constFirst();
}

QStringList OpenFilesDialog(QWidget *owner, const QString &title, const QString &filter,
                            const QString &folder)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::OpenFiles;
    request.owner = owner;
    request.title = title;
    request.nameFilters = requestFilters(filter);
    request.folder = folder;
    const DialogAnswer answer = DialogHost::ask(request);
    // Files are dropped unless the answer was accepted, so an empty list is the one sign of a
    // cancel.
    return answer.accepted ? answer.files : QStringList();
}

} // namespace FileDialogs
