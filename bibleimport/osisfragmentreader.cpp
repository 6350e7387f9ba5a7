/*
 * Turns the markup of one verse into plain text and headings with a tolerant scanner, so that
 * unbalanced tags do not make the whole verse fail. read cuts the fragment into text, comments,
 * CDATA and tags; startTag and endTag pass the elements on to m_inline, with the role that
 * OsisMarkup gives them. m_open names the open elements in step with those open in m_inline, so
 * whatever adds or removes a name must make the matching call there.
 */
#include "osisfragmentreader.h"

#include "osismarkup.h"

#include <QXmlStreamAttributes>

namespace {

bool isNameChar(QChar c)
{
    return !c.isSpace() && c != u'/' && c != u'>' && c != u'=';
}

// Drops a namespace prefix: "osis:w" becomes "w", and a name without a colon stays whole.
QStringView localName(QStringView qualified)
{
    const qsizetype colon = qualified.indexOf(u':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

// Appends text with the XML character and entity references resolved.
void appendDecoded(QString &out, QStringView text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype amp = text.indexOf(u'&', i);
        if (amp < 0) {
            out.append(text.mid(i));
            return;
        }
        out.append(text.mid(i, amp - i));
        const qsizetype semi = text.indexOf(u';', amp);
        // A reference counts only if its semicolon stands at most 10 characters after the
        // ampersand; otherwise the ampersand is plain text and the scan goes on right behind it.
        if (semi < 0 || semi - amp > 10) {
            out.append(u'&');
            i = amp + 1;
            continue;
        }
        const QStringView entity = text.mid(amp + 1, semi - amp - 1);
        char32_t c = 0;
        if (entity == u"amp")
            c = u'&';
        else if (entity == u"lt")
            c = u'<';
        else if (entity == u"gt")
            c = u'>';
        else if (entity == u"quot")
            c = u'"';
        else if (entity == u"apos")
            c = u'\'';
        else if (entity == u"nbsp")
            c = 0xA0;
        else if (entity.startsWith(u"#x") || entity.startsWith(u"#X"))
            c = entity.mid(2).toUInt(nullptr, 16);
        else if (entity.startsWith(u'#'))
            c = entity.mid(1).toUInt(nullptr, 10);
        // toUInt gives 0 for text that is no number, so "&#xZZ;" ends up here like "&foo;" and
        // stays in the text.
        if (c == 0 || c > 0x10FFFF) {
            out.append(text.mid(amp, semi - amp + 1)); // unknown: as written
        } else {
            const char32_t one[1] = {c};
            // A code point above 0xFFFF takes two QChars, which fromUcs4 produces.
            out.append(QString::fromUcs4(one, 1));
        }
        i = semi + 1;
    }
}

// The attributes of a start tag (the part after the name).
QXmlStreamAttributes parseAttributes(QStringView rest)
{
    QXmlStreamAttributes attributes;
    qsizetype i = 0;
    const qsizetype n = rest.size();
    while (i < n) {
        while (i < n && (rest[i].isSpace() || rest[i] == u'/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && isNameChar(rest[i]))
            ++i;
        const QStringView name = rest.mid(nameStart, i - nameStart);
        while (i < n && rest[i].isSpace())
            ++i;
        // A name without a value is skipped. If no name was read either, i moves on by one, so
        // that the loop cannot stand still.
        if (i >= n || rest[i] != u'=') {
            if (name.isEmpty())
                ++i;
            continue;
        }
        ++i;
        while (i < n && rest[i].isSpace())
            ++i;
        if (i >= n)
            break;
        QString value;
        const QChar quote = rest[i];
        if (quote == u'"' || quote == u'\'') {
            const qsizetype end = rest.indexOf(quote, i + 1);
            // A missing end quote makes the value run to the end of the tag.
            const qsizetype stop = end < 0 ? n : end;
            appendDecoded(value, rest.mid(i + 1, stop - i - 1));
            i = stop + 1;
        } else {
            const qsizetype valueStart = i;
            while (i < n && !rest[i].isSpace())
                ++i;
            appendDecoded(value, rest.mid(valueStart, i - valueStart));
        }
        // Stored without its prefix, so that a lookup by a plain name such as "type" finds it.
        attributes.append(localName(name).toString(), value);
    }
    return attributes;
}

} // namespace

OsisFragmentReader::Verse OsisFragmentReader::read(QStringView fragment)
{
    m_open.clear();
    m_inline.setHeadingsAllowed(true);
    m_inline.beginVerse();
    qsizetype i = 0;
    const qsizetype n = fragment.size();
    while (i < n) {
        const qsizetype lt = fragment.indexOf(u'<', i);
        const qsizetype textEnd = lt < 0 ? n : lt;
        if (textEnd > i) {
            const QStringView text = fragment.mid(i, textEnd - i);
            if (text.contains(u'&')) {
                m_decoded.clear();
                appendDecoded(m_decoded, text);
                m_inline.characters(m_decoded);
            } else {
                m_inline.characters(text);
            }
        }
        if (lt < 0)
            break;
        const QStringView rest = fragment.mid(lt);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = fragment.indexOf(u"-->", lt + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        if (rest.startsWith(u"<![CDATA[")) {
            const qsizetype end = fragment.indexOf(u"]]>", lt + 9);
            const qsizetype stop = end < 0 ? n : end;
            // CDATA is passed on undecoded: "&amp;" in it stays five characters.
            m_inline.characters(fragment.mid(lt + 9, stop - lt - 9));
            i = end < 0 ? n : end + 3;
            continue;
        }
        const qsizetype gt = fragment.indexOf(u'>', lt + 1);
        if (gt < 0)
            break; // a broken tag at the end: left out
        i = gt + 1;
        QStringView tag = fragment.mid(lt + 1, gt - lt - 1);
        if (tag.startsWith(u'?') || tag.startsWith(u'!'))
            continue;
        if (tag.startsWith(u'/')) {
            endTag(localName(tag.mid(1).trimmed()));
            continue;
        }
        const bool selfClosing = tag.endsWith(u'/');
        if (selfClosing)
            tag.chop(1);
        if (!startTag(tag, selfClosing))
            break;
    }
    // Elements left open are closed before the verse ends: an unfinished heading still gets into
    // takeHeadings, and no depth count carries over into the next verse.
    while (!m_open.isEmpty()) {
        m_open.removeLast();
        m_inline.endElement();
    }
    Verse verse;
    verse.text = m_inline.endVerse();
    verse.headings = m_inline.takeHeadings();
    return verse;
}

bool OsisFragmentReader::startTag(QStringView tag, bool selfClosing)
{
    qsizetype nameEnd = 0;
    while (nameEnd < tag.size() && isNameChar(tag[nameEnd]))
        ++nameEnd;
    const QStringView name = localName(tag.left(nameEnd));
    if (name.isEmpty())
        return true;
    QXmlStreamAttributes attributes;
    // The attributes stay empty unless the role needs them, so the div test below works only while
    // roleNeedsAttributes is true for "div".
    if (OsisMarkup::roleNeedsAttributes(name))
        attributes = parseAttributes(tag.mid(nameEnd));
    if (name == u"div") {
        const QStringView type = attributes.value(QLatin1String("type"));
        // A glossary or the end milestone of a book stops the reading: false makes read leave its
        // loop, and nothing has been opened that would need an end call.
        if (type == u"glossary" ||
            (type == u"book" && attributes.hasAttribute(QLatin1String("eID"))))
            return false;
    }
    m_inline.startElement(OsisMarkup::roleOf(name, attributes));
    if (selfClosing)
        m_inline.endElement();
    else
        m_open.append(name);
    return true;
}

// Closes the innermost open element of that name and all opened inside it: with l, q and hi open,
// the end tag of l ends hi, q and l, in that order.
void OsisFragmentReader::endTag(QStringView name)
{
    for (qsizetype k = m_open.size() - 1; k >= 0; --k) {
        if (m_open.at(k) == name) {
            while (m_open.size() > k) {
                m_open.removeLast();
                m_inline.endElement();
            }
            return;
        }
    }
    // No such element open: a stray end tag of an element opened in an earlier verse.
}
