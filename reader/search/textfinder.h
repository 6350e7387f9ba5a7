#pragma once

#include <QString>
#include <QStringMatcher>
#include <QStringView>

// Finds a text as the views' find does: from a start position to the end of the text,
// matching case only when asked to, and whole words only when asked to. A whole word has no
// letter or digit directly before or after it; umlauts, ß and every other Unicode letter count
// as letters.
class TextFinder
{
public:
    TextFinder(const QString &needle, bool matchCase, bool wholeWords);

    // The position of the first match at or behind from, -1 when there is none. An empty
    // needle never matches.
    qsizetype find(QStringView text, qsizetype from) const;

    // True when the stretch [position, position + length) has no letter or digit beside it.
    static bool isWholeWord(QStringView text, qsizetype position, qsizetype length);

private:
    QStringMatcher m_matcher;
    qsizetype m_length;
    bool m_wholeWords;
};
