#include "booktext.h"

#include "bibletextfile.h"
#include "btdformat.h"
#include "messagesink.h"
#include "rtfreader.h"
#include "sectionrecords.h"

#include <QTextCursor>
#include <QTextDocument>

namespace BookText {

namespace {

std::optional<QByteArray> readRichText(const QString &path, int fileBookPosition)
{
    const auto section = BibleTextFile::readSection(path, fileBookPosition, BtdFormat::RichText);
    if (!section.ok() || section.bytes.isEmpty()) {
        Messages::show(QStringLiteral("Keine Daten !"), QStringLiteral("Programm"),
                       MessageSink::Icon::Error);
        return std::nullopt;
    }
    return section.bytes;
}

} // namespace

bool load(const QString &path, int fileBookPosition, QTextDocument *document, int kind,
          bool keepSize)
{
    const int pageKind = SectionRecords::normalizePageKind(kind);
    const auto richText = readRichText(path, fileBookPosition);
    if (!richText)
        return false;
    RtfReader::read(*richText, document);
    if (!keepSize)
        setPointSize(document, SectionRecords::pointSizeOfKind(pageKind));
    return true;
}

std::optional<QString> readPlainText(const QString &path, int fileBookPosition)
{
    const auto richText = readRichText(path, fileBookPosition);
    if (!richText)
        return std::nullopt;
    return RtfReader::plainText(*richText);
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
