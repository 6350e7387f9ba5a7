/*
 * Turns one of the four lists into file bytes and writes them out, with the naming step and the
 * overwrite question that come before. The path is used as given, so withExtension() has to run
 * before the existence check, and the question has to be asked before write(), which does not ask
 * it.
 */
#include "listexport.h"

#include "listfileformat.h"
#include "listfileio.h"
#include "persistedstate.h"

#include <QFileInfo>

QString ListExport::withExtension(const QString &fileName, ListFileKind kind)
{
    const QString &extension = ListFileDescription::of(kind).extension;
    // A name shorter than the extension is compared whole: "bmt" differs from ".bmt" and becomes
    // "bmt.bmt", while "Liste.BMT" stays as it is.
    if (fileName.right(extension.size()).compare(extension, Qt::CaseInsensitive) == 0)
        return fileName;
    return fileName + extension;
}

bool ListExport::needsReplaceQuestion(const QString &path)
{
    return QFileInfo::exists(path);
}

UserMessage ListExport::replaceFileQuestion()
{
    return UserMessage::keepingQuestion(
        QStringLiteral("Wollen Sie die vorhandene Datei ersetzen ?"),
        QStringLiteral("Datei speichern"));
}

QByteArray ListExport::fileBytes(ListFileKind kind, const PersistedState &state)
{
    switch (kind) {
    case ListFileKind::MarkedTexts:
        return ListFileFormat::encodeList(state.markedTexts());
    case ListFileKind::Bookmarks:
        return ListFileFormat::encodeList(state.bookmarks());
    case ListFileKind::Notes:
        return ListFileFormat::encodeList(state.notes());
    case ListFileKind::ReadingList:
        // The per-book form is the one the user ticks; fold it as the save at exit does.
        return ListFileFormat::encodeReadingList(state.readMatrix().toReadingList());
    }
    // No bytes is also the result for a list without a slot in use, so an empty array does not
    // signal an error.
    return {};
}

ListExport::Outcome ListExport::write(ListFileKind kind, const PersistedState &state,
                                      const QString &path)
{
    QString error;
    if (!ListFileIo::writeFile(path, fileBytes(kind, state), &error))
        return {false, ListFileIo::abortMessage(error + u'\n' + path)}; // what and where
    return {true, UserMessage::information(QStringLiteral("Die Datei wurde erstellt"),
                                           QStringLiteral("Datei speichern"))};
}
