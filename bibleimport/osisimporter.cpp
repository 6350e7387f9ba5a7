// Importers::fromOsis: an OSIS 2.1.1 XML file, streamed with QXmlStreamReader.
#include "importers.h"

#include "biblecollector.h"
#include "inlinetext.h"
#include "osismarkup.h"
#include "xmlinput.h"

namespace {

// Walks the document: the header's title, books, chapters and verses (as containers or
// milestones) here; everything inline goes to InlineText with its OsisMarkup role.
class OsisReader
{
public:
    // Keeps a reference to the XML reader, which must therefore outlive this object.
    OsisReader(QXmlStreamReader &xml, const ImportOptions &options)
        : m_xml(xml)
        , m_inline(options)
    {
    }

    void read();
    // Falls back to the first work's title when osisIDWork is absent or no titled work matches it.
    QString title() const { return m_mainTitle.isEmpty() ? m_firstTitle : m_mainTitle; }
    BibleCollector &collector() { return m_collector; }

private:
    // InHeader: any other element inside <header>, which holds no Bible text.
    enum class Frame { Other, Header, Work, InHeader, BookDiv, Chapter, VerseContainer, Inline };

    void startElement();
    void endElement();
    void startBook(QStringView osisId);
    void endBook();
    void startChapter(const QXmlStreamAttributes &attributes);
    void endChapter();
    void startVerse(const QXmlStreamAttributes &attributes);
    void endVerse();
    void flushHeadings();
    void updateHeadingContext();
    int bookIndex(QStringView code);

    QXmlStreamReader &m_xml;
    InlineText m_inline;
    BibleCollector m_collector;
    // One frame for each open element whose end tag is still to come. startElement pushes exactly
    // one on each of its paths except for a work's title, so that endElement pops the frame that
    // belongs to its element.
    QList<Frame> m_frames;
    QString m_namespace;   // the root element's namespace: OSIS elements are in it
    QString m_workId;      // osisText@osisIDWork
    QString m_currentWork; // osisWork of the open <work>
    QString m_mainTitle;   // the title of the work named by osisIDWork
    QString m_firstTitle;  // the first work's title
    int m_book =
        -1; // the book the reader is in (div, chapter or verse), -1: none or not one of the 66
    bool m_inChapter = false;
    SourceNumber m_chapter; // the open chapter's number, for verses with only an n attribute
    bool m_verseSeenInBook = false;
    bool m_inVerse = false;
    // The open verse's book, or -1 when its content is not kept. It is separate from m_book so
    // that a refused verse does not take the reader out of its book.
    int m_verseBook = -1;
    SourceNumber m_verseChapter;
    SourceNumber m_verseNumber;
    // The last code looked up and its index. The initial pair, empty code and -1, answers an empty
    // code without a lookup.
    QString m_lastCode;
    int m_lastIndex = -1;
};

// Looks a code up only when it differs from the previous one: "Gen.1.1" followed by "Gen.1.2"
// costs one lookup of "Gen".
int OsisReader::bookIndex(QStringView code)
{
    if (code != m_lastCode) {
        m_lastCode = code.toString();
        m_lastIndex = Importers::bookIndexOfOsisCode(m_lastCode);
    }
    return m_lastIndex;
}

// Expects the XML reader to stand on the root's start element already: the namespace is taken from
// there, and the root's frame is pushed by hand because the loop sees only its end.
void OsisReader::read()
{
    m_namespace = m_xml.namespaceUri().toString();
    m_frames.append(Frame::Other); // the root
    while (!m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Characters:
            // Text goes on without a look at the frames. What it belongs to was settled before by
            // beginVerse, endVerse, setHeadingsAllowed and the open inline elements.
            m_inline.characters(m_xml.text());
            break;
        default:
            break;
        }
    }
    // Closes a verse or book whose end milestone did not come. It also runs after an XML error,
    // where readOsis then discards the result.
    endBook();
}

void OsisReader::startElement()
{
    const QStringView name = m_xml.name();
    if (m_xml.namespaceUri() != m_namespace) {
        // An element of another vocabulary: its text counts, it means nothing here.
        m_inline.startElement(InlineText::Role::Transparent);
        m_frames.append(Frame::Inline);
        return;
    }
    const Frame parent = m_frames.isEmpty() ? Frame::Other : m_frames.constLast();
    // Tested before the names below, so that a <title>, <p> or <div> of the header is not taken
    // for Bible structure or inline text.
    if (parent == Frame::Header || parent == Frame::Work || parent == Frame::InHeader) {
        if (parent == Frame::Header && name == u"work") {
            m_currentWork = m_xml.attributes().value(QLatin1String("osisWork")).toString();
            m_frames.append(Frame::Work);
        } else if (parent == Frame::Work && name == u"title") {
            // IncludeChildElements matters: by default a child element inside the title would
            // raise an XML error and fail the import.
            const QString text =
                m_xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (m_firstTitle.isEmpty())
                m_firstTitle = text;
            // osisText encloses the header, so m_workId is already set here. The test for empty
            // keeps a work without osisWork from matching a missing osisIDWork.
            if (m_mainTitle.isEmpty() && !m_workId.isEmpty() && m_currentWork == m_workId)
                m_mainTitle = text;
            // readElementText consumed the end element: no frame.
        } else {
            m_frames.append(Frame::InHeader);
        }
        return;
    }
    if (name == u"header") {
        m_frames.append(Frame::Header);
        return;
    }
    if (name == u"osisText") {
        m_workId = m_xml.attributes().value(QLatin1String("osisIDWork")).toString();
        m_frames.append(Frame::Other);
        return;
    }
    if (name == u"verse") {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        // A milestone is an empty element, and the XML reader reports its end at once. It gets
        // Frame::Other so that this end does nothing: after <verse sID="…"/> the verse stays open
        // until the eID milestone, or until something else calls endVerse.
        if (attributes.hasAttribute(QLatin1String("eID"))) {
            endVerse();
            m_frames.append(Frame::Other);
        } else if (attributes.hasAttribute(QLatin1String("sID"))) {
            startVerse(attributes);
            m_frames.append(Frame::Other);
        } else {
            startVerse(attributes);
            // Without sID or eID the element encloses its text, so its own end tag has to end the
            // verse.
            m_frames.append(Frame::VerseContainer);
        }
        return;
    }
    if (name == u"chapter") {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (attributes.hasAttribute(QLatin1String("eID"))) {
            endChapter();
            m_frames.append(Frame::Other);
        } else if (attributes.hasAttribute(QLatin1String("sID"))) {
            startChapter(attributes);
            m_frames.append(Frame::Other);
        } else {
            startChapter(attributes);
            m_frames.append(Frame::Chapter);
        }
        return;
    }
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // Only book divs are structure; other divs go on to roleOf.
    if (name == u"div" && attributes.value(QLatin1String("type")) == u"book") {
        if (attributes.hasAttribute(QLatin1String("eID"))) {
            endBook();
            m_frames.append(Frame::Other);
        } else {
            startBook(attributes.value(QLatin1String("osisID")));
            // A div with sID is a milestone whose immediate end must not end the book.
            m_frames.append(attributes.hasAttribute(QLatin1String("sID")) ? Frame::Other
                                                                          : Frame::BookDiv);
        }
        return;
    }
    m_inline.startElement(OsisMarkup::roleOf(name, attributes));
    m_frames.append(Frame::Inline);
}

void OsisReader::endElement()
{
    // takeLast must not be called on an empty list.
    if (m_frames.isEmpty())
        return;
    switch (m_frames.takeLast()) {
    case Frame::Inline:
        m_inline.endElement();
        break;
    case Frame::VerseContainer:
        endVerse();
        break;
    case Frame::Chapter:
        endChapter();
        break;
    case Frame::BookDiv:
        endBook();
        break;
    case Frame::Other:
    case Frame::Header:
    case Frame::Work:
    case Frame::InHeader:
        break;
    }
}

// Ends the previous book first, in case its end was not marked. A code outside the 66 books gives
// -1, which keeps headings off. They are also off in a known book until its first chapter or
// verse.
void OsisReader::startBook(QStringView osisId)
{
    endBook();
    m_book = bookIndex(OsisMarkup::parseOsisId(osisId).book);
    updateHeadingContext();
}

// The order counts: the open verse is handed over first, then the remaining headings while m_book
// still names their book. Headings that still wait are dropped, since no verse of this book
// follows for them to head.
void OsisReader::endBook()
{
    endVerse();
    flushHeadings();
    m_collector.dropWaitingHeadings();
    m_book = -1;
    m_inChapter = false;
    m_verseSeenInBook = false;
    updateHeadingContext();
}

void OsisReader::startChapter(const QXmlStreamAttributes &attributes)
{
    endVerse();
    const OsisMarkup::Reference ref =
        OsisMarkup::parseOsisId(attributes.value(QLatin1String("osisID")));
    // An osisID such as "Exod.1" names the book, so files without book divs work too. Without an
    // osisID the current book stays.
    if (!ref.book.isEmpty()) {
        const int book = bookIndex(ref.book);
        if (book != m_book) {
            // Must come before m_book changes, because flushHeadings files headings under m_book.
            flushHeadings();
            m_collector.dropWaitingHeadings();
            m_book = book;
            m_verseSeenInBook = false;
        }
    }
    m_chapter = ref.chapter;
    // "Gen.3" gives 3 from the osisID. The n attribute is read only when the osisID has no chapter
    // digits.
    if (!m_chapter.digits)
        m_chapter = SourceNumber::parse(attributes.value(QLatin1String("n")));
    m_inChapter = true;
    updateHeadingContext();
}

// Leaves m_verseSeenInBook set, so a heading between two chapters is still accepted and goes
// before the next verse of the book.
void OsisReader::endChapter()
{
    endVerse();
    flushHeadings();
    m_inChapter = false;
    updateHeadingContext();
}

// Ends a verse still open, then settles book and numbers before the text starts. An osisID with
// several references, such as "Gen.1.1 Gen.1.2", counts as its first, so the whole text goes under
// 1:1.
void OsisReader::startVerse(const QXmlStreamAttributes &attributes)
{
    endVerse();
    flushHeadings(); // headings read since the last verse go before this one
    const QStringView osisId = attributes.value(QLatin1String("osisID"));
    OsisMarkup::Reference ref = OsisMarkup::parseOsisId(osisId);
    if (osisId.isEmpty()) {
        // No osisID: the number in n, in the open chapter.
        ref.chapter = m_chapter;
        ref.verse = SourceNumber::parse(attributes.value(QLatin1String("n")));
        m_verseBook = m_book;
    } else {
        m_verseBook = bookIndex(ref.book);
        if (m_verseBook != m_book) {
            // The headings just flushed belong to the book being left and must not end up before a
            // verse of the new one.
            m_collector.dropWaitingHeadings();
            m_book = m_verseBook;
        }
    }
    m_verseChapter = ref.chapter;
    m_verseNumber = ref.verse;
    // Not a verse of a data file: its content is not kept, and the import reports it.
    if (!m_collector.acceptNumbers(m_verseBook, m_verseChapter, m_verseNumber))
        m_verseBook = -1;
    // Set for a refused verse as well: its text is then collected and ended like any other and
    // does not run into the next verse.
    m_inVerse = true;
    m_verseSeenInBook = true;
    m_inline.beginVerse();
    updateHeadingContext();
}

// Does nothing when no verse is open, so every place that may end a verse can call it: end
// milestone, container end, next verse, chapter or book.
void OsisReader::endVerse()
{
    if (!m_inVerse)
        return;
    m_inVerse = false;
    const QString text = m_inline.endVerse();
    const bool kept = m_verseBook >= 0;
    // A refused verse is passed on with book -1 and 0:0. Its own numbers are not converted, since
    // they may be too large for int.
    m_collector.addVerse(m_verseBook, kept ? int(m_verseChapter.value) : 0,
                         kept ? int(m_verseNumber.value) : 0, text, m_inline.takeHeadings());
    updateHeadingContext();
}

void OsisReader::flushHeadings()
{
    if (!m_inline.hasHeadings())
        return;
    const QStringList headings = m_inline.takeHeadings();
    for (const QString &heading : headings)
        m_collector.addHeading(m_book, heading);
}

// Must run after each change of the members it reads. Inside a verse, headings count only if the
// verse is kept. Between verses they need a known book and either an open chapter or an earlier
// verse: a title between the book's start and chapter 1 is refused, one between chapters 1 and 2
// is taken.
void OsisReader::updateHeadingContext()
{
    const bool inKeptVerse = m_inVerse && m_verseBook >= 0;
    m_inline.setHeadingsAllowed(inKeptVerse ||
                                (!m_inVerse && m_book >= 0 && (m_inChapter || m_verseSeenInBook)));
}

} // namespace

Result<SourceBible> Importers::fromOsis(const QString &path, const ImportOptions &options)
{
    XmlInput input;
    // An empty message means that the file was opened.
    const QString error = input.open(path, QStringLiteral("OSIS"), {QStringLiteral("osis")});
    if (!error.isEmpty())
        return Result<SourceBible>::failure(error);
    return readOsis(input, options);
}

Result<SourceBible> Importers::readOsis(XmlInput &input, const ImportOptions &options)
{
    OsisReader reader(input.reader(), options);
    reader.read();
    // Checked before the books: a file that breaks off in the middle may have filled several, and
    // a partial Bible must not pass as a whole one.
    if (input.reader().hasError())
        return Result<SourceBible>::failure(input.errorMessage());
    if (!reader.collector().hasBooks())
        return Result<SourceBible>::failure(input.noBookMessage());
    return reader.collector().take(reader.title());
}
