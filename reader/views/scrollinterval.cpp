/*
 * Normalises, filters and counts down the text of the seconds box.
 */
#include "scrollinterval.h"

namespace ScrollInterval {

QString normalized(const QString &text)
{
    QString digits = text;
    digits.remove(u' ');
    bool ok = false;
    const int seconds = digits.toInt(&ok);
    // "0 0" becomes "00", parses as 0 and gives the default; text that is no number comes back
    // without its blanks.
    if (digits.isEmpty() || (ok && seconds == 0))
        return QString::number(DefaultSeconds);
    return digits;
}

bool acceptsCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'\b';
}

QString countedDown(const QString &text)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    if (!ok || seconds <= 0)
        return text;
    return QString::number(seconds - 1);
}

} // namespace ScrollInterval
