// Importers::fromZefania: a Zefania XML Bible, streamed with QXmlStreamReader. Element names
// are compared without regard to case (<VERS>, <vers>).
#include "importers.h"

#include "biblecollector.h"
#include "inlinetext.h"
#include "xmlinput.h"

namespace {

bool is(QStringView name, QLatin1StringView expected)
{
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

// The first attribute that matches wins; a missing one gives a default SourceNumber, which the
// callers have to judge.
SourceNumber numberAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    // Attribute names also in any case: bnumber, BNUMBER.
    for (const QXmlStreamAttribute &a : attributes) {
        if (a.name().compare(name, Qt::CaseInsensitive) == 0)
            return SourceNumber::parse(a.value());
    }
    return {};
}

// The role of an element inside a chapter.
InlineText::Role roleOf(QStringView name)
{
    using Role = InlineText::Role;
    if (is(name, QLatin1StringView("NOTE")))
        return Role::Note;
    if (is(name, QLatin1StringView("BR")))
        return Role::Space;
    if (is(name, QLatin1StringView("CAPTION")))
        return Role::Heading;
    if (is(name, QLatin1StringView("XREF")) || is(name, QLatin1StringView("MEDIA")) ||
        is(name, QLatin1StringView("REMARK")) || is(name, QLatin1StringView("PROLOG")))
        return Role::Dropped;
    // STYLE, gr, gram, SUP, DIV (around notes) and anything else: the text counts.
    return Role::Transparent;
}

// Walks the document with a stack of frames, because what an element means depends on its parent.
// startElement() either pushes one frame or consumes the element whole, end tag included;
// endElement() pops one frame. A path that did both or neither would shift all later frames.
// Inside a chapter, m_inline gathers the text and headings, and finished verses and headings go
// from there to m_collector.
class ZefaniaReader
{
public:
    ZefaniaReader(QXmlStreamReader &xml, const ImportOptions &options)
        : m_xml(xml)
        , m_inline(options)
    {
    }

    void read();
    // The title from INFORMATION wins over the root's biblename attribute.
    QString title() const { return m_infoTitle.isEmpty() ? m_bibleName : m_infoTitle; }
    BibleCollector &collector() { return m_collector; }

private:
    // Other is the root; Inline is an element below a chapter or verse that does not itself open a
    // verse.
    enum class Frame { Other, Information, Book, Chapter, Verse, Inline };

    void startElement();
    void endElement();
    void flushHeadings();

    // Belongs to the XmlInput, which must outlive this object.
    QXmlStreamReader &m_xml;
    InlineText m_inline;
    BibleCollector m_collector;
    QList<Frame> m_frames;
    QString m_bibleName;
    QString m_infoTitle;
    // Index 0 to 65, or -1 outside a book and in one whose number is not recognised.
    int m_book = -1;
    SourceNumber m_chapter;
    SourceNumber m_verse;
};

void ZefaniaReader::read()
{
    // XmlInput::open() has left the reader on the root's start tag, so its attributes must be read
    // before the first readNext().
    for (const QXmlStreamAttribute &a : m_xml.attributes()) {
        if (a.name().compare(QLatin1StringView("biblename"), Qt::CaseInsensitive) == 0)
            m_bibleName = a.value().toString().simplified();
    }
    // The loop below never sees the root's start tag, so its frame is pushed by hand.
    // startElement() knows the top level by this single frame, and the root's end tag removes it.
    m_frames.append(Frame::Other); // the root
    // A parse error also makes atEnd() true; readZefania() asks for it afterwards.
    while (!m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Characters:
            m_inline.characters(m_xml.text());
            break;
        default:
            break;
        }
    }
}

void ZefaniaReader::startElement()
{
    // A view into the reader's data, valid only until it reads on, so the name is tested before
    // anything is consumed.
    const QStringView name = m_xml.name();
    const Frame parent = m_frames.isEmpty() ? Frame::Other : m_frames.constLast();
    if (parent == Frame::Information) {
        if (is(name, QLatin1StringView("title"))) {
            // Without IncludeChildElements, markup inside the title would raise a reader error and
            // end the import. The first title that is not empty is kept; later ones are read only
            // to get past them.
            const QString text =
                m_xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (m_infoTitle.isEmpty())
                m_infoTitle = text;
        } else {
            m_xml.skipCurrentElement();
        }
        return; // both consumed the end element
    }
    if (parent == Frame::Other && m_frames.size() == 1) {
        if (is(name, QLatin1StringView("INFORMATION"))) {
            m_frames.append(Frame::Information);
        } else if (is(name, QLatin1StringView("BIBLEBOOK"))) {
            const SourceNumber number =
                numberAttribute(m_xml.attributes(), QLatin1StringView("bnumber"));
            // bnumber 1 becomes 0 and 66 becomes 65, while 0, 67 or a missing number gives -1.
            // Such a book is still walked, and its verses reach the collector with book -1.
            m_book = number.digits && number.value >= 1 && number.value <= 66
                         ? int(number.value) - 1
                         : -1;
            m_collector.dropWaitingHeadings();
            m_frames.append(Frame::Book);
        } else {
            m_xml.skipCurrentElement();
        }
        return;
    }
    if (parent == Frame::Book) {
        if (is(name, QLatin1StringView("CHAPTER"))) {
            m_chapter = numberAttribute(m_xml.attributes(), QLatin1StringView("cnumber"));
            // Headings are wanted only in chapters of a recognised book; endElement() switches
            // them off again at the chapter's end.
            m_inline.setHeadingsAllowed(m_book >= 0);
            m_frames.append(Frame::Chapter);
        } else {
            m_xml.skipCurrentElement(); // PROLOG, CAPTION of the book, ...
        }
        return;
    }
    if (parent == Frame::Chapter && is(name, QLatin1StringView("VERS"))) {
        // Captions standing before the verse are handed over first. What takeHeadings() returns at
        // the verse's end then comes from inside this verse alone.
        flushHeadings();
        m_verse = numberAttribute(m_xml.attributes(), QLatin1StringView("vnumber"));
        m_inline.beginVerse();
        m_frames.append(Frame::Verse);
        return;
    }
    // Takes whatever else stands in a chapter or verse, at any depth. The pushed frame makes sure
    // that m_inline gets one endElement() for each startElement().
    m_inline.startElement(roleOf(name));
    m_frames.append(Frame::Inline);
}

void ZefaniaReader::endElement()
{
    if (m_frames.isEmpty())
        return;
    switch (m_frames.takeLast()) {
    case Frame::Inline:
        m_inline.endElement();
        break;
    case Frame::Verse: {
        const QString text = m_inline.endVerse();
        // acceptNumbers() stands first and is therefore asked for each verse. fits() must hold
        // before the values are cast to int below. A verse that fails any of these tests is handed
        // over with book -1, chapter 0 and verse 0, but with its text and headings.
        const bool numbered = m_collector.acceptNumbers(m_book, m_chapter, m_verse) &&
                              m_chapter.fits() && m_verse.fits();
        m_collector.addVerse(numbered ? m_book : -1, numbered ? int(m_chapter.value) : 0,
                             numbered ? int(m_verse.value) : 0, text, m_inline.takeHeadings());
        break;
    }
    case Frame::Chapter:
        // Captions after the chapter's last verse have no verse start to hand them over, so it is
        // done here, while m_book still names their book.
        flushHeadings();
        m_inline.setHeadingsAllowed(false);
        break;
    case Frame::Book:
        // Headings still waiting at the end of a book must not pass to the next one.
        m_collector.dropWaitingHeadings();
        m_book = -1;
        break;
    case Frame::Other:
    case Frame::Information:
        break;
    }
}

// Hands the headings over under the current m_book, so it has to run before that changes.
void ZefaniaReader::flushHeadings()
{
    const QStringList headings = m_inline.takeHeadings();
    for (const QString &heading : headings)
        m_collector.addHeading(m_book, heading);
}

} // namespace

Result<SourceBible> Importers::fromZefania(const QString &path, const ImportOptions &options)
{
    XmlInput input;
    const QString error = input.open(path, QStringLiteral("Zefania-XML"),
                                     {QStringLiteral("XMLBIBLE")}, Qt::CaseInsensitive);
    if (!error.isEmpty())
        return Result<SourceBible>::failure(error);
    return readZefania(input, options);
}

Result<SourceBible> Importers::readZefania(XmlInput &input, const ImportOptions &options)
{
    ZefaniaReader reader(input.reader(), options);
    reader.read();
    // Comes before the test for books: a file broken early may have none, and the XML error with
    // its line then says more. A file broken later fails as well, instead of giving a shortened
    // Bible.
    if (input.reader().hasError())
        return Result<SourceBible>::failure(input.errorMessage());
    if (!reader.collector().hasBooks())
        return Result<SourceBible>::failure(input.noBookMessage());
    return reader.collector().take(reader.title());
}

Result<SourceBible> Importers::fromXml(const QString &path, const ImportOptions &options)
{
    // The OSIS root is matched as OSIS spells it; Zefania files come in any case.
    XmlInput input;
    // Both root names go into one call, so the file is read once and the message for a wrong root
    // names both formats.
    const QString error =
        input.open(path, QStringLiteral("OSIS- oder Zefania-XML"),
                   {QStringLiteral("osis"), QStringLiteral("XMLBIBLE")}, Qt::CaseInsensitive);
    if (!error.isEmpty())
        return Result<SourceBible>::failure(error);
    if (input.rootName() == QLatin1String("osis"))
        return readOsis(input, options);
    return readZefania(input, options);
}
