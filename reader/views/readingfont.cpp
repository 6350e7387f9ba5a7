/*
 * Rounds dialog sizes to whole points, recognises the standard reading font and puts a chosen font
 * on a whole document.
 */
#include "readingfont.h"

#include "persistedstate.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace ReadingFont {

int roundedPointSize(double pointSize)
{
    // Rounding to tenths comes first and can create a half: 11.46 gives 115 tenths, and as 11 is
    // odd the result is 12.
    const long tenths = std::lround(pointSize * 10.0);
    // Half-way cases go to the even neighbour, as the platform's font dialog rounds.
    const long whole = tenths / 10;
    const long rest = tenths % 10;
    long points = whole;
    if (rest > 5 || (rest == 5 && whole % 2 != 0))
        points = whole + 1;
    return int(std::clamp<long>(points, MinPointSize, MaxPointSize));
}

bool isStandard(const QString &face, int pointSize)
{
    return face == PersistedState::defaultReadingFontName() &&
           pointSize == PersistedState::DefaultReadingFontSize;
}

void apply(QTextDocument *document, const QString &face, int pointSize)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies({face});
    format.setFontPointSize(pointSize);
    // Merging changes just the properties set above, so bold, colours and the like survive.
    cursor.mergeCharFormat(format);
}

} // namespace ReadingFont
