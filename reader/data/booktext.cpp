#include "booktext.h"

#include "bibletextfile.h"
#include "btdformat.h"
#include "rtfreader.h"
#include "sectioncache.h"
#include "sectionrecords.h"

#include <QTextCursor>
#include <QTextDocument>

namespace BookText {

namespace {

Result<QByteArray> readRichText(const QString &path, int fileBookPosition)
{
    const auto section = BibleTextFile::readSection(path, fileBookPosition, BtdFormat::RichText);
    if (section.unexpected)
        return Result<QByteArray>::failure(section.message);
    if (!section.ok() || section.bytes.isEmpty())
        return Result<QByteArray>::failure(QStringLiteral("Keine Daten !"));
    return section.bytes;
}

} // namespace

Result<bool> load(const QString &path, int fileBookPosition, QTextDocument *document, int kind,
                  bool keepSize)
{
    const int pageKind = SectionRecords::normalizePageKind(kind);
    const auto richText = readRichText(path, fileBookPosition);
    if (!richText)
        return Result<bool>::failure(richText.error());
    RtfReader::read(*richText, document);
    if (!keepSize)
        setPointSize(document, SectionRecords::pointSizeOfKind(pageKind));
    return true;
}

Result<QString> readPlainText(const QString &path, int fileBookPosition)
{
    // Each search reads every chosen book: its text is decoded once per state of the file.
    const auto stamp = SectionCache::stampOf(path);
    if (stamp) {
        if (auto kept = SectionCache::plainText(*stamp, fileBookPosition))
            return std::move(*kept);
    }
    const auto richText = readRichText(path, fileBookPosition);
    if (!richText)
        return Result<QString>::failure(richText.error());
    QString text = RtfReader::plainText(*richText);
    if (stamp)
        SectionCache::keepPlainText(*stamp, fileBookPosition, text);
    return text;
}

void setPointSize(QTextDocument *document, int pointSize)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    cursor.mergeCharFormat(format);
}

} // namespace BookText
