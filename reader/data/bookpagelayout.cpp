/*
 * Splits a text document into pages of fixed pixel size by measuring its laid-out lines. prepare()
 * must run first, because it fixes the width, margin and resolution that decide where lines wrap.
 * paginate() then walks the lines and records the character range of each page.
 */
#include "bookpagelayout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace BookPageLayout {
namespace {

// The image is never painted on; it only supplies the resolution. Being static, it outlives the
// layouts that keep a pointer to it.
QPaintDevice *layoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 96 / 0.0254 is about 3779.5, rounded to 3780 dots per metre.
        const int dotsPerMeter = qRound(96 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

} // namespace

void prepare(QTextDocument *document)
{
    document->setUseDesignMetrics(true);
    document->setDocumentMargin(0);
    document->documentLayout()->setPaintDevice(layoutDevice());
    document->setTextWidth(PageWidth);
}

QList<PageBreakRecord> paginate(QTextDocument *document)
{
    QList<PageBreakRecord> pages;
    // Leaves out the paragraph end that even an empty document contains; such a document yields
    // one page of length 0.
    const int textLength = document->characterCount() - 1;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    layout->documentSize(); // lays out the whole document

    int pageStart = 0;
    qreal pageTop = 0;
    bool pageHasLine = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *tl = block.layout();
        const qreal blockTop = tl->position().y(); // below the block's top margin
        const qreal topMargin = block.blockFormat().topMargin();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const qreal lineTop = blockTop + line.y();
            const qreal lineBottom = lineTop + line.height();
            // A line ending exactly at 405 still fits. The flag keeps an oversized first line from
            // leaving an empty page before it.
            if (pageHasLine && lineBottom - pageTop > PageHeight) {
                const int start = block.position() + line.textStart();
                pages.append({int(pages.size()) + 1, pageStart, start - pageStart});
                pageStart = start;
                // A page that opens with a new paragraph also counts that paragraph's top margin
                // towards its height.
                pageTop = i == 0 ? lineTop - topMargin : lineTop;
            }
            pageHasLine = true;
        }
    }
    pages.append({int(pages.size()) + 1, pageStart, std::max(0, textLength - pageStart)});
    return pages;
}

} // namespace BookPageLayout
