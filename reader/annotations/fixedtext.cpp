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
    // Every cleared slot of the three lists holds one of these: sharing their text spares
    // about 1250 allocations for each copy of the lists.
    static const QString shared[] = {QString(100, u' '), QString(512, u' ')};
    for (const QString &text : shared) {
        if (text.size() == width)
            return text;
    }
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
    // Compared a block at a time: every listing asks this of each slot of every list.
    static const QString spaces(512, u' ');
    const QStringView all(text);
    for (qsizetype at = 0; at < all.size(); at += spaces.size()) {
        const QStringView part = all.mid(at, spaces.size());
        if (part != QStringView(spaces).left(part.size()))
            return false;
    }
    return true;
}

} // namespace FixedText
