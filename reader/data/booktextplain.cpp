#include "booktext.h"

#include "bibletextfile.h"
#include "btdformat.h"
#include "rtfreader.h"
#include "sectioncache.h"

// Apart from loading into a document: a program that only searches links no document code.

namespace BookText {

Result<QByteArray> readRichText(const QString &path, int fileBookPosition, bool keep)
{
    const auto section =
        BibleTextFile::readSection(path, fileBookPosition, BtdFormat::RichText, keep);
    if (section.unexpected)
        return Result<QByteArray>::failure(section.message);
    if (!section.ok() || section.bytes.isEmpty())
        return Result<QByteArray>::failure(QStringLiteral("Keine Daten !"));
    return section.bytes;
}

Result<QString> readPlainText(const QString &path, int fileBookPosition)
{
    // Each search reads every chosen book: its text is decoded once per state of the file.
    const auto stamp = SectionCache::stampOf(path);
    if (stamp) {
        if (auto kept = SectionCache::plainText(*stamp, fileBookPosition))
            return std::move(*kept);
    }
    // Only its plain text is kept: the rich text is twice the size and a view may never ask.
    const auto richText = readRichText(path, fileBookPosition, false);
    if (!richText)
        return Result<QString>::failure(richText.error());
    QString text = RtfReader::plainText(*richText);
    if (stamp)
        SectionCache::keepPlainText(*stamp, fileBookPosition, text);
    return text;
}

} // namespace BookText
