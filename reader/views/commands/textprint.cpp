/*
 * Lays a text out for a printing device and paints it page by page between a title line and a page
 * number. Both entry points divide the page with the same frame and break the text on a private
 * copy, so counting and printing agree for the same device settings. print() settles the page
 * range first, then opens the job, and for each page asks the caller for a title from the text
 * positions found on it. Failures come back as messages for the reader.
 */
#include "textprint.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace TextPrint {
namespace {

// The page's parts in device pixels: title line, text, page number.
struct PageFrame
{
    QRectF title;
    QRectF body;
    QRectF number;
};

PageFrame frameOn(QPagedPaintDevice &device)
{
    const int dpi = device.logicalDpiY();
    const QRectF paint = device.pageLayout().paintRectPixels(dpi).toRectF();
    // All sizes follow the device resolution. At 1200 dpi a line is 360 and a gap 144 pixels, so
    // the body is 1008 pixels lower than the printable area. The rectangles start at 0,0 because
    // the painter's origin is the corner of that area.
    const qreal line = dpi * 0.3; // about 7.5 mm for each of the two lines
    const qreal gap = dpi * 0.12;
    PageFrame f;
    f.title = QRectF(0, 0, paint.width(), line);
    f.body = QRectF(0, line + gap, paint.width(), paint.height() - 2 * (line + gap));
    f.number = QRectF(0, paint.height() - line, paint.width(), line);
    return f;
}

std::unique_ptr<QTextDocument> laidOut(const QTextDocument &text, QPagedPaintDevice &device,
                                       const PageFrame &frame)
{
    // Works on a clone, since the page size and paint device set below would otherwise change the
    // layout of the text on screen.
    std::unique_ptr<QTextDocument> copy(text.clone());
    copy->documentLayout()->setPaintDevice(&device);
    copy->setDocumentMargin(0);
    // A page size as large as the body makes the layout break the text into pages of just that
    // height; the painting below relies on it.
    copy->setPageSize(frame.body.size());
    return copy;
}

// The text positions at the top and the bottom of a page of a laid-out text.
std::pair<int, int> positionsOn(QTextDocument &laid, const PageFrame &frame, int page)
{
    QAbstractTextDocumentLayout *layout = laid.documentLayout();
    // The layout stacks its pages without gaps: with a body of 1000 pixels, page 3 starts at 2000.
    // The tests stay one pixel inside, so that they do not hit the neighbouring page.
    const qreal top = (page - 1) * frame.body.height();
    const qreal x = frame.body.width() / 2;
    int first = layout->hitTest(QPointF(x, top + 1), Qt::FuzzyHit);
    int last = layout->hitTest(QPointF(x, top + frame.body.height() - 1), Qt::FuzzyHit);
    // hitTest() can return -1; the bounds keep the positions usable and last never before first.
    first = std::max(first, 0);
    last = std::max(last, first);
    return {first, last};
}

void paintPage(QPainter &painter, QTextDocument &laid, const PageFrame &frame, int page, int pages,
               const QString &title)
{
    QFont head = laid.defaultFont();
    head.setBold(true);
    painter.setFont(head);
    painter.setPen(Qt::black);
    painter.drawText(frame.title, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawLine(frame.title.bottomLeft(), frame.title.bottomRight());

    painter.save();
    const qreal top = (page - 1) * frame.body.height();
    // Moves the wanted page into the body. With page 3 starting at 2000 and the body at 504, the
    // shift is -1496. The clip is given in the shifted coordinates and so has to follow; restore()
    // removes both before the page number is drawn.
    painter.translate(frame.body.left(), frame.body.top() - top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, top, frame.body.width(), frame.body.height());
    painter.setClipRect(context.clip);
    laid.documentLayout()->draw(&painter, context);
    painter.restore();

    QFont foot = laid.defaultFont();
    painter.setFont(foot);
    painter.drawText(frame.number, Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
}

} // namespace

int pageCount(const QTextDocument &text, QPagedPaintDevice &device)
{
    const PageFrame frame = frameOn(device);
    return laidOut(text, device, frame)->pageCount();
}

Result<int> print(const QTextDocument &text, QPrinter &printer, const PageTitle &titleOf)
{
    using R = Result<int>;
    // Only native output needs an installed printer; a PDF file is written without one.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.isValid())
        return R::failure(QStringLiteral("Es ist kein Drucker eingerichtet ."));
    const PageFrame frame = frameOn(printer);
    std::unique_ptr<QTextDocument> laid = laidOut(text, printer, frame);
    const int pages = laid->pageCount();
    int from = 1;
    int to = pages;
    // A first page of 0 means that no range was set, a last page of 0 that it runs to the end. For
    // 10 pages, 3 to 99 becomes 3 to 10, while 12 to 15 leaves from above to and is refused before
    // a job begins.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(printer.fromPage(), 1);
        to = std::min(printer.toPage() > 0 ? printer.toPage() : pages, pages);
    }
    if (from > to)
        return R::failure(QStringLiteral("Die gewählten Seiten gibt es nicht: der Text hat %1 "
                                         "Seiten .")
                              .arg(pages));

    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            return R::failure(QStringLiteral("Die Datei kann nicht geschrieben werden !\n") +
                              QFileInfo(printer.outputFileName()).absoluteFilePath());
        }
        return R::failure(QStringLiteral("Der Drucker „%1“ nimmt den Auftrag nicht an .")
                              .arg(printer.printerName()));
    }
    // Printers that make the copies themselves were told so by the dialog.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    int printed = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = from; page <= to; ++page) {
            // begin() has already opened the first page, so a new one is needed only before the
            // later ones. printed runs on across the copies, which also separates the second copy
            // from the first.
            if (printed > 0 && !printer.newPage()) {
                painter.end();
                return R::failure(
                    QStringLiteral("Der Drucker hat nach %1 Seiten abgebrochen .").arg(printed));
            }
            const auto [first, last] = positionsOn(*laid, frame, page);
            paintPage(painter, *laid, frame, page, pages,
                      titleOf ? titleOf(first, last) : QString());
            ++printed;
        }
    }
    if (!painter.end())
        return R::failure(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden ."));
    // Counts the copies made here as well: three pages printed twice give 6.
    return printed;
}

} // namespace TextPrint
