/*
 * Stateless calculations for both quick menus: scroll ranges and start positions, captions,
 * colours, window placement and banner bands. Book positions count rows of three entries, heading
 * positions single entries, so the two sets of scroll functions can't be exchanged.
 */
#include "quickmenurules.h"

#include "bookcatalogue.h"

#include <algorithm>
#include <cmath>

namespace QuickMenuRules {

namespace {

// A whole number divided by 3 and rounded to the nearest whole number; thirds never tie.
int roundedThird(int value)
{
    return int(std::lround(double(value) / 3.0));
}

} // namespace

int bookScrollMaximum(int entryCount)
{
    const int rest = entryCount - BookButtons;
    // 66 entries leave 36 beyond the 30 buttons, which makes 12 rows to scroll.
    return rest < 0 ? 0 : roundedThird(rest);
}

int bookStartPosition(int currentIndex, int scrollMaximum)
{
    // Going back half the buttons puts the current entry near the middle: entry 40 gives 25 / 3,
    // rounded to 8. Early entries give a negative row and end at 0.
    const int position = roundedThird(currentIndex - BookButtons / 2);
    if (position > scrollMaximum)
        return scrollMaximum;
    return std::max(position, 0);
}

QColor bookEntryColour(int entry, int colourLimit)
{
    if (entry >= 0 && entry < colourLimit && entry < BookCatalogue::BookCount)
        return BookCatalogue::groupColor(entry, false);
    return QColor(0, 0, 0);
}

QString bookButtonCaption(const QString &text)
{
    // 18 characters stay whole; longer texts become 15 plus three dots, 18 again.
    if (text.size() >= 19)
        return text.left(15) + QStringLiteral("...");
    return text;
}

ButtonColours bookButtonColours(int entry, const QColor &entryColour)
{
    // Entries outside the catalogue get white text and turn black under the pointer, while books
    // keep their colours.
    const bool book = entry >= 0 && entry < BookCatalogue::BookCount;
    const QColor white(255, 255, 255);
    ButtonColours c;
    c.face = entryColour;
    c.text = book ? BookCatalogue::groupTextColor(entry) : white;
    c.hotFace = book ? c.face : QColor(0, 0, 0);
    c.hotText = book ? c.text : white;
    return c;
}

int headingScrollMaximum(int entryCount)
{
    return std::max(0, entryCount - HeadingButtons);
}

int headingStartPosition(int currentIndex, int scrollMaximum)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires; an
    // index of -1 gives 0.
    return std::clamp(currentIndex, 0, std::max(scrollMaximum, 0));
}

QStringList headingEntries(const QStringList &selectorTexts, const QList<HeadingRecord> &headings,
                           const QList<VerseIndexRecord> &verses)
{
    QStringList entries;
    // Kept across the loop: an entry with no heading record or no later verse repeats the previous
    // numbers, or 0,0 at the start.
    int chapter = 0;
    int verse = 0;
    for (qsizetype d = 0; d < selectorTexts.size(); ++d) {
        if (d < headings.size()) {
            const qint32 at = headings[d].position;
            const auto it =
                std::find_if(verses.cbegin(), verses.cend(),
                             [at](const VerseIndexRecord &r) { return r.position > at; });
            if (it != verses.cend()) {
                chapter = it->chapter;
                verse = it->verse;
            }
        }
        entries.append(QStringLiteral("[%1,%2] ").arg(chapter).arg(verse) + selectorTexts[d]);
    }
    return entries;
}

QString headingButtonText(const QString &entry)
{
    // Without a bracket indexOf gives -1, so mid starts at 0 and keeps the whole entry.
    QString text = entry.mid(entry.indexOf(QLatin1Char(']')) + 1).trimmed();
    // The search starts at 1 so that a heading opening with a parenthesis isn't cut to nothing:
    // "[1,3] Title (a)" becomes "Title".
    const qsizetype bracket = text.indexOf(QLatin1Char('('), 1);
    if (bracket > 0)
        text = text.left(bracket).trimmed();
    return text;
}

QString headingButtonCaption(const QString &shortened, int textWidth, int availableWidth)
{
    // Cut only when the text is both too wide and longer than the cut.
    if (textWidth <= availableWidth || shortened.size() <= HeadingCaptionCut)
        return shortened;
    return shortened.left(HeadingCaptionCut) + QStringLiteral("...");
}

QPoint placeOnPointer(const QSize &size, const QPoint &pointer, const QRect &screen)
{
    int left = pointer.x() - size.width() / 2;
    int top = pointer.y() - size.height() / 2;
    // Right and bottom first, so that a window larger than the screen keeps its caption on it.
    if (left + size.width() > screen.x() + screen.width())
        left = screen.x() + screen.width() - size.width();
    if (top + size.height() > screen.y() + screen.height())
        top = screen.y() + screen.height() - size.height();
    // The left and top edges have the last word: a pointer at x = 10 with a width of 200 gives
    // -90, raised to 0 on a screen starting there.
    left = std::max(left, screen.x());
    top = std::max(top, screen.y());
    return {left, top};
}

int logoBandHeight(int surfaceHeight)
{
    // A height of 600 gives bands of 2; below 255 the minimum of 1 keeps the paint loop advancing.
    return std::max(1, surfaceHeight / 255);
}

QColor logoBandColour(const QColor &start, const QColor &end, int distance, int surfaceHeight)
{
    if (surfaceHeight <= 0)
        return start;
    const auto part = [distance, surfaceHeight](int from, int to) {
        // Multiplying before the integer division keeps the steps: from 0 to 153, distance 129 of
        // 258 gives 76, while dividing first would give 0.
        return std::clamp(from + (to - from) * distance / surfaceHeight, 0, 255);
    };
    return QColor(part(start.red(), end.red()), part(start.green(), end.green()),
                  part(start.blue(), end.blue()));
}

} // namespace QuickMenuRules
