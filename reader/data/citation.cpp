/*
 * Formats a passage's place and puts it before the copied text, as plain text or as HTML. The
 * caller passes the result of reference() to plainText() or html().
 */
#include "citation.h"

#include "referenceparser.h"

#include <QRegularExpression>

namespace Citation {

QString reference(int book, const ChapterVerse &first, const ChapterVerse &last)
{
    QString text = ReferenceParser::citationName(book) +
                   QStringLiteral(" %1,%2").arg(first.chapter).arg(first.verse);
    // Within one chapter, a last verse equal to or before the first gives a single verse.
    if (last.chapter != first.chapter)
        text += QStringLiteral("-%1,%2").arg(last.chapter).arg(last.verse);
    else if (last.verse > first.verse)
        text += QStringLiteral("-%1").arg(last.verse);
    return text;
}

QString plainText(const QString &reference, const QString &translation, const QString &text)
{
    return QStringLiteral("%1 (%2): %3").arg(reference, translation.trimmed(), text.simplified());
}

QString html(const QString &reference, const QString &translation, const QString &fragmentHtml)
{
    // Only the body of the selection's document; its own html and head would nest.
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = body.match(fragmentHtml);
    // A fragment without a body element is used whole.
    const QString inner = m.hasMatch() ? m.captured(1) : fragmentHtml;
    // One arg() call fills all places at once, so a "%1" inside the inserted text stays as it is.
    // The inner part is already HTML and is not escaped.
    return QStringLiteral("<html><body><p><b>%1</b> (%2):</p>%3</body></html>")
        .arg(reference.toHtmlEscaped(), translation.trimmed().toHtmlEscaped(), inner);
}

} // namespace Citation
