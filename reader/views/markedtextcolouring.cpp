/*
 * Lays the reader's marking colour behind marked stretches of a book's text. One format is worked
 * out from the colour and merged into each stretch, with white letters where black ones would be
 * hard to read.
 */
#include "markedtextcolouring.h"

#include "markedtextlist.h"
#include "textspan.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace MarkedTextColouring {
namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        // Undoes the sRGB gamma, because brightness may only be weighted and added in linear
        // light.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QTextCharFormat format(const QColor &colour)
{
    QTextCharFormat f;
    f.setBackground(colour);
    // Pure blue has luminance 0.0722, so its ratio to black is 0.1222 / 0.05, about 2.4: the text
    // turns white.
    if (contrastRatio(colour, Qt::black) < ReadableContrast)
        f.setForeground(QColor(Qt::white));
    return f;
}

void apply(QTextDocument *document, const MarkedTextList &marked, int translation, int book,
           const QColor &colour)
{
    const QTextCharFormat marking = format(colour);
    const int end = document->characterCount() - 1;
    for (const int slot : marked.slotsOf(translation, book)) {
        const MarkedTextEntry &entry = marked.at(slot);
        const TextSpan span = TextSpan::of(entry.start, entry.length, end);
        QTextCursor range(document);
        range.setPosition(span.from);
        range.setPosition(span.to, QTextCursor::KeepAnchor);
        // Merging leaves bold, size and other properties of the text alone.
        range.mergeCharFormat(marking);
    }
}

} // namespace MarkedTextColouring
