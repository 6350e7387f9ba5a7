/*
 * Gathers the notes of a stretch of text into one title and one text, and renders both as a tool
 * tip.
 */
#include "noteindicator.h"

#include "notelist.h"

NoteIndicator NoteIndicator::build(const NoteList &notes, int translation, int book, qint32 first,
                                   qint32 last)
{
    NoteIndicator result{singularTitle(), QString()};
    for (const int slot : notes.slotsIn(translation, book, first, last)) {
        const QString note = notes.at(slot).note.trimmed();
        if (!result.text.isEmpty()) {
            result.title = pluralTitle();
            // An empty note adds no line of dashes.
            if (!note.isEmpty())
                result.text += separator();
        }
        result.text += note;
    }
    return result;
}

QString NoteIndicator::separator()
{
    return QStringLiteral("\n") + QString(40, u'-') + QStringLiteral("\n");
}

QString NoteIndicator::toolTip() const
{
    QString body = text.toHtmlEscaped();
    // Has to follow the escaping, which would otherwise turn the inserted tags into visible text.
    body.replace(u'\n', QStringLiteral("<br/>"));
    // Both values go into one arg() call, so a "%1" inside a title is not replaced.
    return QStringLiteral("<table width=\"400\"><tr><td><b>%1</b><hr/>%2</td></tr></table>")
        .arg(title.toHtmlEscaped(), body);
}
