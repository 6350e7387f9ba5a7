#pragma once

#include "sourcebible.h"
#include "textbuilder.h"

#include <QList>
#include <QStringList>
#include <QStringView>

// The inline markup of verses and headings, shared by all importers: an importer reports the
// elements inside a book with the role they play (OsisMarkup::roleOf for OSIS and SWORD, the
// Zefania importer maps its own elements) and the text between them; InlineText builds the
// plain text of the open verse and the headings.
//
// Start and end calls must balance. Text outside verses and headings is ignored.
class InlineText
{
public:
    enum class Role {
        Transparent, // keep the text: <w>, <hi>, <transChange>, <divineName>, unknown elements
        Space,       // a break that separates: <l>, <lg>, <p>, <lb/>, <div>, milestones
        Gap,         // an edge that separates only words: <q>
        Note,        // a footnote: left out, or kept as " [text]" with ImportOptions::keepNotes
        Dropped,     // left out with its content, words kept apart: cross-references, figures
        Heading,     // a heading: becomes a Heading entry and is taken out of the verse text
    };

    explicit InlineText(const ImportOptions &options)
        : m_keepNotes(options.keepNotes)
    {
    }

    // Whether a Heading element counts as a heading here (inside a book's chapters); where it
    // does not (a book title, an introduction) it is dropped like Role::Dropped.
    void setHeadingsAllowed(bool allowed) { m_headingsAllowed = allowed; }

    void beginVerse();
    QString endVerse(); // the verse's plain text
    bool inVerse() const { return m_inVerse; }

    void startElement(Role role);
    void endElement();
    void characters(QStringView text);

    // Headings completed since the last call, in reading order.
    QStringList takeHeadings();
    bool hasHeadings() const { return !m_headings.isEmpty(); }

private:
    enum class Open {
        Transparent,
        Space,
        Gap,
        KeptNote,
        Dropped,
        InsideDropped,
        Heading,
        InsideHeading
    };
    struct OpenElement
    {
        Open kind;
        qsizetype noteMark = -1;
        TextBuilder *noteTarget = nullptr;
    };

    TextBuilder *target();

    bool m_keepNotes = false;
    bool m_headingsAllowed = false;
    bool m_inVerse = false;
    int m_droppedDepth = 0;
    int m_headingDepth = 0;
    int m_keptNoteDepth = 0;
    QList<OpenElement> m_open;
    TextBuilder m_verse;
    TextBuilder m_heading;
    QStringList m_headings;
};
