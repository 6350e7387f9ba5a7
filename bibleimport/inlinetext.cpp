/*
 * Routes text to the open verse or heading by means of a stack of open elements. startElement
 * records on the stack what it did and endElement undoes just that, so the end call needs no role.
 * The depth counters decide whether text is dropped, belongs to a heading or goes to the verse.
 * beginVerse and endVerse leave the stack and the counters alone, so an element may span verses.
 */
#include "inlinetext.h"

void InlineText::beginVerse()
{
    m_inVerse = true;
    m_verse.clear();
}

QString InlineText::endVerse()
{
    m_inVerse = false;
    return m_verse.take();
}

TextBuilder *InlineText::target()
{
    // A heading takes precedence over the verse around it, which keeps its words out of the verse
    // text; null means that text is ignored.
    if (m_headingDepth > 0)
        return &m_heading;
    return m_inVerse ? &m_verse : nullptr;
}

void InlineText::startElement(Role role)
{
    OpenElement element{Open::Transparent};
    // Inside dropped content a role has no effect, but the element must still be counted so that
    // its end call is matched.
    if (m_droppedDepth > 0) {
        element.kind = Open::InsideDropped;
        ++m_droppedDepth;
        m_open.append(element);
        return;
    }
    TextBuilder *t = target();
    switch (role) {
    case Role::Transparent:
        break;
    case Role::Space:
        element.kind = Open::Space;
        if (t)
            t->appendSpace();
        break;
    case Role::Gap:
        element.kind = Open::Gap;
        if (t)
            t->appendGap();
        break;
    case Role::Note:
        if (m_keepNotes) {
            element.kind = Open::KeptNote;
            element.noteTarget = t;
            if (t)
                element.noteMark = t->beginNote();
            ++m_keptNoteDepth;
        } else {
            element.kind = Open::Dropped;
            ++m_droppedDepth;
        }
        break;
    case Role::Dropped:
        element.kind = Open::Dropped;
        ++m_droppedDepth;
        break;
    case Role::Heading:
        if (m_headingDepth > 0 || m_keptNoteDepth > 0) {
            // A title inside a heading or inside a kept note is part of that text.
            element.kind = Open::InsideHeading;
            if (t)
                t->appendGap();
        } else if (!m_headingsAllowed) {
            element.kind = Open::Dropped;
            ++m_droppedDepth;
        } else {
            element.kind = Open::Heading;
            if (t)
                t->appendGap(); // the verse text around the heading stays apart
            m_heading.clear();
            ++m_headingDepth;
        }
        break;
    }
    m_open.append(element);
}

void InlineText::endElement()
{
    if (m_open.isEmpty())
        return;
    const OpenElement element = m_open.takeLast();
    switch (element.kind) {
    case Open::Transparent:
        break;
    case Open::InsideDropped:
        --m_droppedDepth;
        break;
    case Open::Dropped:
        --m_droppedDepth;
        // Only the outermost dropped element has this kind, so the depth is 0 again and the gap
        // keeps the words on both sides apart.
        if (TextBuilder *t = target())
            t->appendGap();
        break;
    case Open::Space:
        if (TextBuilder *t = target())
            t->appendSpace();
        break;
    case Open::Gap:
    case Open::InsideHeading:
        if (TextBuilder *t = target())
            t->appendGap();
        break;
    case Open::KeptNote:
        --m_keptNoteDepth;
        // If the verse ended within the note and no other is open, target() is null and the mark
        // stays unused.
        if (element.noteTarget && element.noteTarget == target())
            element.noteTarget->endNote(element.noteMark);
        break;
    case Open::Heading: {
        // Lowered first, so that target() no longer gives the heading and the gap below goes to
        // the verse around it.
        --m_headingDepth;
        const QString text = m_heading.take();
        if (!text.isEmpty())
            m_headings.append(text);
        if (TextBuilder *t = target())
            t->appendGap();
        break;
    }
    }
}

void InlineText::characters(QStringView text)
{
    if (m_droppedDepth > 0)
        return;
    if (TextBuilder *t = target())
        t->append(text);
}

QStringList InlineText::takeHeadings()
{
    QStringList headings;
    headings.swap(m_headings);
    return headings;
}
