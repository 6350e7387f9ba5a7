#include "booktext.h"

#include "rtfreader.h"
#include "sectionrecords.h"

#include <QTextCursor>
#include <QTextDocument>

namespace BookText {

Result<bool> load(const QString &path, int fileBookPosition, QTextDocument *document, int kind,
                  bool keepSize)
{
    const int pageKind = SectionRecords::normalizePageKind(kind);
    const auto richText = readRichText(path, fileBookPosition);
    if (!richText)
        return Result<bool>::failure(richText.error());
    LayoutPause pause(document);
    // Sized while read: merging the size over a whole book afterwards took as long again.
    RtfReader::read(*richText, document, keepSize ? 0 : SectionRecords::pointSizeOfKind(pageKind));
    return true;
}

void setPointSize(QTextDocument *document, int pointSize)
{
    // By positions: moving to the end would lay the whole text out first.
    QTextCursor cursor(document);
    cursor.setPosition(document->characterCount() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    cursor.mergeCharFormat(format);
}

namespace {
const char PausesProperty[] = "lesepultLayoutPauses";
const char PageSizeProperty[] = "lesepultPausedPageSize";
} // namespace

LayoutPause::LayoutPause(QTextDocument *document)
    : m_document(document)
{
    // A document without a page size is not laid out (its layout returns at once).
    const int pauses = m_document->property(PausesProperty).toInt();
    if (pauses == 0) {
        m_document->setProperty(PageSizeProperty, m_document->pageSize());
        m_document->setPageSize(QSizeF(0, 0));
    }
    m_document->setProperty(PausesProperty, pauses + 1);
}

LayoutPause::~LayoutPause()
{
    const int pauses = m_document->property(PausesProperty).toInt() - 1;
    m_document->setProperty(PausesProperty, pauses);
    if (pauses == 0)
        m_document->setPageSize(m_document->property(PageSizeProperty).toSizeF());
}

} // namespace BookText
