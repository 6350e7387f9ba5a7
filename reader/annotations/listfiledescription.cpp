/*
 * Keeps the dialog texts, question wording and record measures of the list kinds in one table,
 * built on first use and kept until the program ends. of() picks a row by the numeric value of the
 * kind, and make() derives the repeated pieces from the extension and the names so that they agree
 * with each other. The import multiplies record size by capacity to limit how much of a file it
 * reads.
 */
#include "listfiledescription.h"

#include "bookmarklist.h"
#include "listfileformat.h"
#include "markedtextlist.h"
#include "notelist.h"

namespace {

// For ".bll" and "Leseliste" this gives the pattern "*.bll", the title "Import Leseliste" and the
// button "Leseliste importieren (ersetzen)". listName goes into the dialog titles and captionName
// into the buttons, because the two differ for the marked texts.
ListFileDescription make(const char *extension, const char *filterName, const char *listName,
                         int recordSize, int capacity, const char *replacePromptLine,
                         const char *replaceQuestion, const char *captionName,
                         const char *importMode)
{
    const QString ext = QString::fromUtf8(extension);
    const QString name = QString::fromUtf8(listName);
    const QString caption = QString::fromUtf8(captionName);
    // The values are matched to the members by position, so their order must follow the struct.
    // Most are strings, and two of them swapped would still compile.
    return {ext,
            QString::fromUtf8(filterName),
            u'*' + ext,
            QStringLiteral("Import ") + name,
            QStringLiteral("Export ") + name,
            recordSize,
            capacity,
            QString::fromUtf8(replacePromptLine),
            QString::fromUtf8(replaceQuestion),
            caption + QStringLiteral(" importieren (") + QString::fromUtf8(importMode) + u')',
            caption + QStringLiteral(" exportieren")};
}

} // namespace

const ListFileDescription &ListFileDescription::of(ListFileKind kind)
{
    // The prompt lines differ in their trailing comma and space, and the note list's line
    // names the bookmark list: both as the users know them. The note button says "ersetzen"
    // alone although the note import adds as well.
    static const ListFileDescription descriptions[] = {
        make(".bmt", "Bibel markierte Text-Liste (*.bmt)", "markierte Texte-Liste",
             ListFileFormat::MarkedTextRecordSize, MarkedTextList::SlotCount,
             "Klicken Sie JA wenn Sie die markierte Text-Liste mit den neuen Daten ersetzen "
             "wollen ,",
             "Wollen Sie wirklich alles ersetzen in der markierte Text-Liste ?",
             "Markierte Texte-Liste", "ersetzen/hinzu"),
        make(".bml", "Bibel Lesezeichen-Liste (*.bml)", "Lesezeichen-Liste",
             ListFileFormat::BookmarkRecordSize, BookmarkList::SlotCount,
             "Klicken Sie JA wenn Sie die Lesezeichen-Liste mit den neuen Daten ersetzen wollen ",
             "Wollen Sie wirklich alles ersetzen in der Lesezeichen-Liste ?", "Lesezeichen-Liste",
             "ersetzen/hinzu"),
        make(".bal", "Bibel Notiz/Anmerkungs-Liste (*.bal)", "Notiz/Anmerkungs-Liste",
             ListFileFormat::NoteRecordSize, NoteList::SlotCount,
             "Klicken Sie JA wenn Sie die Lesezeichen-Liste mit den neuen Daten ersetzen wollen ",
             "Wollen Sie wirklich alles ersetzen in der Notiz/Anmerkungs-Liste ?",
             "Notiz/Anmerkungs-Liste", "ersetzen"),
        make(".bll", "Bibel Leseliste (*.bll)", "Leseliste", ListFileFormat::ReadingListSize, 1, "",
             "", "Leseliste", "ersetzen"),
    };
    // The rows must stand in the order of the enumerators: Notes has the value 2 and takes the
    // third row. The table is static, so the returned reference stays valid.
    return descriptions[int(kind)];
}

UserMessage ListFileDescription::openingTip()
{
    return UserMessage::information(
        QStringLiteral("Exportieren Sie erst ihre alten Daten bevor Sie neue Daten Importieren "
                       "!!!\nSo verhindern Sie verlust ihrer Daten."),
        QStringLiteral("Tip"));
}
