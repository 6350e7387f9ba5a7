/*
 * Sets one book as paragraphs in a QTextDocument and derives everything else from that document.
 * Writer returns the position of each paragraph, which build stores in the heading and verse
 * records. The document is then written as RTF, read back and compared, and the RTF is laid out
 * once per font size for the page records. Both checks come before the page layout, so a book that
 * fails them returns a message instead of records.
 */
#include "bookbuilder.h"

#include "bookcatalogue.h"
#include "bookpagelayout.h"
#include "booktext.h"
#include "btdformat.h"
#include "rtfreader.h"
#include "rtfwriter.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString TextFont = QStringLiteral("Times New Roman");

QTextCharFormat charFormat(bool bold, const QColor &color, qreal points = 12)
{
    QTextCharFormat f;
    f.setFontFamilies({TextFont});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setForeground(color);
    return f;
}

QTextBlockFormat blockFormat(Qt::Alignment alignment, qreal topMargin)
{
    QTextBlockFormat f;
    f.setAlignment(alignment);
    f.setTopMargin(topMargin);
    return f;
}

// Writes the book into a document, one paragraph at a time, noting where records point.
class Writer
{
public:
    explicit Writer(QTextDocument *document)
        : m_cursor(document)
    {
    }

    int paragraph(const QTextBlockFormat &block, const QList<QPair<QString, QTextCharFormat>> &runs)
    {
        // A new document already has one empty block, which the first paragraph takes over;
        // inserting a block there would put an empty line first and shift every position.
        if (m_started)
            m_cursor.insertBlock(block);
        else
            m_cursor.setBlockFormat(block);
        m_started = true;
        // Taken before the text goes in, so it is the paragraph's first character: for a verse,
        // the first digit of its number.
        const int position = m_cursor.position();
        for (const auto &[text, format] : runs)
            m_cursor.insertText(text, format);
        return position;
    }

private:
    QTextCursor m_cursor;
    bool m_started = false;
};

// Keeps the cast to quint8 from wrapping: 300 becomes 255 here, where the cast alone would give
// 44.
int clampByte(int v)
{
    return std::clamp(v, 0, 255);
}

} // namespace

QString BookBuilder::chapterCaption(int chapter)
{
    return QStringLiteral("Kapitel %1").arg(chapter);
}

Result<BuiltBook> BookBuilder::build(int bookIndex, const SourceBook &book)
{
    const QColor black(0, 0, 0);
    const QColor chapterColor(128, 0, 0);
    const QColor headingColor(0, 0, 128);
    const QColor verseNumberColor(160, 40, 40);

    QTextDocument document;
    Writer writer(&document);
    BuiltBook built;

    writer.paragraph(blockFormat(Qt::AlignHCenter, 0),
                     {{BookCatalogue::longName(bookIndex), charFormat(true, black, 16)}});

    int chapter = 0;
    auto startChapter = [&](int next) {
        chapter = next;
        writer.paragraph(blockFormat(Qt::AlignHCenter, 10),
                         {{chapterCaption(next), charFormat(true, chapterColor, 14)}});
    };
    for (qsizetype i = 0; i < book.entries.size(); ++i) {
        const SourceEntry &e = book.entries[i];
        if (e.kind == SourceEntry::Heading) {
            // A heading at the start of a chapter stands below the chapter line.
            for (qsizetype j = i + 1; j < book.entries.size(); ++j) {
                // The next verse tells which chapter a heading belongs to. Of two headings before
                // the first verse of chapter 3, the first writes the chapter line and the second
                // finds it done; a heading that no verse follows stays in the current chapter.
                if (book.entries[j].kind == SourceEntry::Verse) {
                    if (book.entries[j].chapter != chapter)
                        startChapter(book.entries[j].chapter);
                    break;
                }
            }
            const int pos = writer.paragraph(blockFormat(Qt::AlignLeft, 6),
                                             {{e.text, charFormat(true, headingColor)}});
            built.headings.append({e.text, pos});
            continue;
        }
        if (e.chapter != chapter)
            startChapter(e.chapter);
        const int pos =
            writer.paragraph(blockFormat(Qt::AlignLeft, 0),
                             {{QString::number(e.verse), charFormat(true, verseNumberColor)},
                              {QStringLiteral(" ") + e.text, charFormat(false, black)}});
        built.verses.append({quint8(clampByte(e.chapter)), quint8(clampByte(e.verse)), pos});
    }

    built.richText = RtfWriter::write(&document);
    const QString written = document.toPlainText();
    // The records count characters of this document, but the RTF is what gets loaded; one lost or
    // added character would shift every record after it.
    if (RtfReader::plainText(built.richText) != written)
        return Result<BuiltBook>::failure(
            QStringLiteral("%1: der geschriebene Text liest sich nicht gleich zurück.")
                .arg(BookCatalogue::shortName(bookIndex)));
    // No position exceeds the text length, so this one test covers all records made above.
    if (written.size() > SectionRecords::MaxThreeByteNumber)
        return Result<BuiltBook>::failure(
            QStringLiteral("%1: der Text ist zu lang für das Versverzeichnis.")
                .arg(BookCatalogue::shortName(bookIndex)));

    // Pages are laid out from the written text, exactly as the book view loads it.
    const std::array<int, 3> kinds = {BtdFormat::PagesSmall, BtdFormat::PagesMedium,
                                      BtdFormat::PagesLarge};
    for (int k = 0; k < 3; ++k) {
        // Each size starts from a fresh reading, and the size is set before paginate because page
        // breaks depend on it. Index k follows the order small, medium, large of built.pages.
        QTextDocument pages;
        RtfReader::read(built.richText, &pages);
        BookText::setPointSize(&pages, SectionRecords::pointSizeOfKind(kinds[k]));
        BookPageLayout::prepare(&pages);
        built.pages[k] = BookPageLayout::paginate(&pages);
    }
    return built;
}
