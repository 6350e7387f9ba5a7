/*
 * Shows the selected note's passage and text under the shared list. The constructor creates both
 * widgets before it calls fill, since entrySelected and entryGone write to them.
 */
#include "frmnotetext.h"

#include "annotationwindowcontext.h"

#include "annotationlisting.h"
#include "messagesink.h"
#include "persistedstate.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

FrmNotetext::FrmNotetext(AnnotationWindowContext &context, QWidget *parent)
    : AnnotationListWindow(AnnotationKind::Notes, context, parent)
{
    setObjectName(QStringLiteral("FrmNotetext"));
    setWindowTitle(QStringLiteral("Notizen/Anmerkungen zu den Bibeltext bearbeiten"));

    m_passage = new QLabel(this);
    m_passage->setObjectName(QStringLiteral("Label2"));
    QFont bold = m_passage->font();
    bold.setBold(true);
    m_passage->setFont(bold);
    lowerArea()->addWidget(m_passage);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setFixedHeight(72);
    m_text->setAccessibleName(QStringLiteral("Notiztext"));
    lowerArea()->addWidget(m_text);

    setFixedSize(637, 353);
    fill();
}

void FrmNotetext::entrySelected(int slot)
{
    // Without a selection, the passage and text shown last stay in place.
    if (slot < 0)
        return;
    const NoteEntry &entry = context().state.notes().at(slot);
    // The listing is built anew for each selection, and problems it reports through the callback
    // reach the user as data errors.
    const AnnotationListing listing =
        AnnotationListing::forTable(context().translations, [](const QString &message) {
            Messages::show(UserMessage::dataError(message));
        });
    m_passage->setText(listing.notePassage(entry));
    // Only the displayed copy is trimmed; the stored note keeps its surrounding whitespace.
    m_text->setPlainText(entry.note.trimmed());
}

void FrmNotetext::entryGone()
{
    m_text->clear();
}
