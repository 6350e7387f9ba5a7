/*
 * Turns a parsed source Bible into the bytes of one data file. Each book that has content goes
 * through BookBuilder, and its text, headings, verse index and three page tables are stored as
 * separate sections at the book's place in the writer. The writer puts the file together only
 * after the last book. The first failing book ends the build, so the caller gets either a whole
 * file or an error text.
 */
#include "translationbuilder.h"

#include "bibletextwriter.h"
#include "bookbuilder.h"
#include "bookcatalogue.h"
#include "btdformat.h"
#include "sectionrecords.h"

Result<QByteArray> TranslationBuilder::build(const SourceBible &bible, const Options &options)
{
    BibleTextWriter writer;
    writer.setTitle(options.title.isEmpty() ? bible.title : options.title);
    writer.setTranslationNumber(options.translationNumber);
    writer.setCompression(options.compression);

    // Two trailing bytes make a valid table of no records, so that a book without
    // headings opens without a "no data" message.
    const QByteArray noRecords(2, '\0');
    bool anyBook = false;
    for (int b = 0; b < BookCatalogue::BookCount; ++b) {
        if (bible.books[b].isEmpty())
            continue;
        // Asked before progress, so that a book which will not be built is not announced either.
        if (options.cancelled && options.cancelled())
            return Result<QByteArray>::failure(QStringLiteral("Abgebrochen."));
        if (options.progress)
            options.progress(b);
        auto built = BookBuilder::build(b, bible.books[b]);
        if (!built)
            return Result<QByteArray>::failure(built.error());
        // The place follows the file's own book numbering, not the loop index; number 1 becomes
        // place 0.
        const int pos = BookCatalogue::fileBookNumber(b) - 1;
        writer.setSection(pos, BtdFormat::RichText, built->richText);
        const QByteArray headings = SectionRecords::encodeHeadings(built->headings);
        writer.setSection(pos, BtdFormat::Headings, headings.isEmpty() ? noRecords : headings);
        const QByteArray verses = SectionRecords::encodeVerseIndex(built->verses);
        writer.setSection(pos, BtdFormat::VerseIndex, verses.isEmpty() ? noRecords : verses);
        writer.setSection(pos, BtdFormat::PagesSmall,
                          SectionRecords::encodePageTable(built->pages[0]));
        writer.setSection(pos, BtdFormat::PagesMedium,
                          SectionRecords::encodePageTable(built->pages[1]));
        writer.setSection(pos, BtdFormat::PagesLarge,
                          SectionRecords::encodePageTable(built->pages[2]));
        anyBook = true;
    }
    // A missing book is no error on its own, as partial Bibles are accepted; only a source without
    // a single book fails.
    if (!anyBook)
        return Result<QByteArray>::failure(
            QStringLiteral("Die Quelle enthält keines der 66 Bücher der Bibel."));
    return writer.toBytes();
}
