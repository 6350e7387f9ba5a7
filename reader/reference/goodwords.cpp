#include "goodwords.h"

#include "versereference.h"
#include "versetexts.h"

#include "atomicfile.h"
#include "linefile.h"

#include <QList>
#include <QRegularExpression>

#include <utility>

namespace {

// The closer that ends what an opener starts. „ pairs with “ (German), “ with ” (English),
// » with « and « with » (both orders are in use). Single marks are left alone: ’ is also the
// apostrophe.
QChar closerOf(QChar opener)
{
    switch (opener.unicode()) {
    case u'„':
        return u'“';
    case u'“':
        return u'”';
    case u'»':
        return u'«';
    case u'«':
        return u'»';
    case u'"':
        return u'"';
    default:
        return QChar();
    }
}

bool isQuote(QChar c)
{
    return !closerOf(c).isNull() || c == u'”';
}

} // namespace

QString GoodWords::withoutStrayQuotes(const QString &text)
{
    QList<std::pair<qsizetype, QChar>> open; // position and the closer it waits for
    QList<qsizetype> stray;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isQuote(c))
            continue;
        if (!open.isEmpty() && open.last().second == c) {
            open.removeLast();
        } else if (!closerOf(c).isNull()) {
            open.append({i, closerOf(c)});
        } else {
            stray.append(i); // a closer whose opener is in an earlier verse
        }
    }
    for (const auto &o : std::as_const(open))
        stray.append(o.first);
    if (stray.isEmpty())
        return text;
    std::sort(stray.begin(), stray.end());
    QString cleaned = text;
    for (auto it = stray.crbegin(); it != stray.crend(); ++it)
        cleaned.remove(*it, 1);
    return cleaned.simplified();
}

QString GoodWords::line(const QString &verseText, const QString &reference)
{
    return withoutStrayQuotes(verseText) + QStringLiteral(" (") + reference + u')';
}

Result<int> GoodWords::rebuild(const QString &goodwordFile, const QString &translationFile)
{
    const auto old = LineFile::read(goodwordFile);
    if (!old)
        return Result<int>::failure(
            QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(goodwordFile));
    static const QRegularExpression trailing(QStringLiteral("\\(([^()]+)\\)\\s*$"));
    VerseTexts texts(translationFile);
    QStringList lines;
    for (const QString &entry : *old) {
        const auto match = trailing.match(entry);
        const auto verse = match.hasMatch() ? VerseReference::parse(match.captured(1))
                                            : std::optional<VerseReference>();
        if (!verse)
            continue; // not a good word of ours: left out
        const auto text = texts.text(verse->book, verse->chapter, verse->verse);
        // A verse this translation lacks costs one good word, not all of them.
        if (text && !text->trimmed().isEmpty())
            lines.append(line(*text, verse->toString()));
    }
    if (lines.isEmpty())
        return Result<int>::failure(QStringLiteral("Keine Bibelstelle aus %1 steht in %2.")
                                        .arg(goodwordFile, translationFile));
    QString error;
    if (!AtomicFile::write(goodwordFile, LineFile::encode(lines), &error))
        return Result<int>::failure(error);
    return int(lines.size());
}
