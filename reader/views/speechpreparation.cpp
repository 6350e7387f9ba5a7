/*
 * Strips from a selection what the speech output should not read.
 */
#include "speechpreparation.h"

namespace SpeechPreparation {

QString prepare(const QString &selection)
{
    QString text;
    text.reserve(selection.size());
    for (const QChar c : selection) {
        if ((c < u'0' || c > u'9') && c != u',')
            text.append(c);
    }
    // Digits are gone by now, so "m1k" has become "mk" and is removed too.
    text.remove(QStringLiteral("mk"), Qt::CaseInsensitive);
    text.remove(QStringLiteral("lk"), Qt::CaseInsensitive);
    return text;
}

} // namespace SpeechPreparation
