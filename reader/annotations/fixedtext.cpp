#include "fixedtext.h"

namespace FixedText {

QString fit(const QString &text, int width)
{
    if (width <= 0)
        return {};
    if (text.size() == width)
        return text;
    if (text.size() < width)
        return text + QString(width - text.size(), u' ');
    qsizetype cut = width;
    // Never keep half of a surrogate pair: the stored text would no longer be valid UTF-16.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    QString result = text.left(cut);
    if (cut < width)
        result += QString(width - cut, u' ');
    return result;
}

QString blank(int width)
{
    return QString(qMax(width, 0), u' ');
}

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    if (first == 0 && last == text.size())
        return text;
    return text.mid(first, last - first);
}

bool isBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

} // namespace FixedText
