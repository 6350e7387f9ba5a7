#include "booktext.h"

#include "bibletextfile.h"
#include "btdformat.h"
#include "messagesink.h"
#include "rtfreader.h"
#include "sectionrecords.h"

#include <QTextCursor>
#include <QTextDocument>

namespace BookText {

bool load(const QString &path, int fileBookPosition, QTextDocument *document, int kind,
          bool keepSize)
{
    const int pageKind = SectionRecords::normalizePageKind(kind);
    const auto section = BibleTextFile::readSection(path, fileBookPosition, BtdFormat::RichText);
    if (!section.ok() || section.bytes.isEmpty()) {
        Messages::show(QStringLiteral("Keine Daten !"), QStringLiteral("Programm"),
                       MessageSink::Icon::Error);
        return false;
    }
    RtfReader::read(section.bytes, document);
    if (!keepSize)
        setPointSize(document, SectionRecords::pointSizeOfKind(pageKind));
    return true;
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
