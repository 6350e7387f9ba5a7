/*
 * Paints the player's and speech window's pictures with QPainter, so no image files are loaded
 * here. Digits are drawn into one-row strips whose cells blitCell later copies out by number.
 * Buttons share one frame painter that calls back for the icon, and the speech commands reuse the
 * icons of the player's first buttons. Several coordinates in the display background have to agree
 * with the places where MidiDisplay puts its digits.
 */
#include "mediapictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <functional>

namespace MediaPictures {

namespace {

const QColor Lit(80, 240, 255);
const QColor Unlit(24, 58, 72);
const QColor Screen(8, 20, 30);

// Seven segments a–g of a digit, lit or not.
constexpr std::array<quint8, 10> SegmentsOf = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                               0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// Bit s of lit switches the segment at position s of the array, so bit 0 is a and bit 6 is g. The
// order of the array must therefore stay as it is.
void paintSegments(QPainter &p, const QRectF &cell, quint8 lit, const QColor &on)
{
    const qreal w = cell.width() - 2, h = cell.height() - 2;
    // The stroke is a fifth of the inner width but at least 2 pixels. A cell 10 wide has w = 8 and
    // gets 2 instead of 1.6; a cell 13 wide has w = 11 and gets 2.2.
    const qreal t = std::max<qreal>(2.0, w / 5.0); // stroke
    const qreal x = cell.left() + 1, y = cell.top() + 1, mid = y + h / 2;
    const std::array<QLineF, 7> segments = {
        QLineF(x + t, y + t / 2, x + w - t, y + t / 2),               // a
        QLineF(x + w - t / 2, y + t, x + w - t / 2, mid - t / 2),     // b
        QLineF(x + w - t / 2, mid + t / 2, x + w - t / 2, y + h - t), // c
        QLineF(x + t, y + h - t / 2, x + w - t, y + h - t / 2),       // d
        QLineF(x + t / 2, mid + t / 2, x + t / 2, y + h - t),         // e
        QLineF(x + t / 2, y + t, x + t / 2, mid - t / 2),             // f
        QLineF(x + t, mid, x + w - t, mid),                           // g
    };
    for (int s = 0; s < 7; ++s) {
        // Dark segments are painted too, in the dim colour, so a digit with no bits set still
        // shows its faint outline.
        p.setPen(QPen((lit & (1 << s)) ? on : Unlit, t, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(segments[s]);
    }
}

QPixmap digitStrip(int cells, QSize cell)
{
    QPixmap strip(cell.width() * cells, cell.height());
    strip.fill(Qt::transparent); // the display's background shows between the segments
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int n = 0; n < cells; ++n) {
        // Cells are counted from 0 here and from 1 in blitCell: digit 3 of the time strip starts
        // at x = 30 and is fetched as cell 4.
        const QRectF box(n * cell.width(), 0, cell.width(), cell.height());
        // Cells after the ten digits hold a dark digit: a place with nothing to show.
        paintSegments(p, box, n < 10 ? SegmentsOf[n] : 0, Lit);
    }
    return strip;
}

void paintIcon(QPainter &p, int index, const QRectF &r)
{
    const QPointF c = r.center();
    const qreal s = r.height() * 0.26;
    const auto triangle = [&p](qreal x, qreal y, qreal size, bool right) {
        // A negative d mirrors the triangle around x, which turns the forward sign into the
        // backward one.
        const qreal d = right ? size : -size;
        p.drawPolygon(QPolygonF{QPointF(x - d * 0.6, y - size), QPointF(x - d * 0.6, y + size),
                                QPointF(x + d * 0.8, y)});
    };
    const auto bar = [&p, s](qreal x, qreal y) { p.drawRect(QRectF(x - 1.2, y - s, 2.4, 2 * s)); };
    // Indexes 0 to 6 and 18 have drawn symbols; the others fall through to the default, which
    // writes a label.
    switch (index) {
    case 0:
        triangle(c.x(), c.y(), s, true);
        break;
    case 1:
        p.drawRect(QRectF(c.x() - s * 0.9, c.y() - s, s * 0.6, 2 * s));
        p.drawRect(QRectF(c.x() + s * 0.3, c.y() - s, s * 0.6, 2 * s));
        break;
    case 2:
        p.drawRect(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s));
        break;
    case 3:
        bar(c.x() - s * 1.1, c.y());
        triangle(c.x() + s * 0.1, c.y(), s, false);
        break;
    case 4:
        triangle(c.x() - s * 0.55, c.y(), s * 0.8, false);
        triangle(c.x() + s * 0.55, c.y(), s * 0.8, false);
        break;
    case 5:
        triangle(c.x() - s * 0.55, c.y(), s * 0.8, true);
        triangle(c.x() + s * 0.55, c.y(), s * 0.8, true);
        break;
    case 6:
        triangle(c.x() - s * 0.1, c.y(), s, true);
        bar(c.x() + s * 1.1, c.y());
        break;
    case 18: { // intro scan: a play sign over a short time bar
        triangle(c.x() - s * 0.3, c.y() - s * 0.25, s * 0.7, true);
        p.drawRect(QRectF(c.x() - s * 1.2, c.y() + s * 0.75, s * 2.4, 1.6));
        break;
    }
    default: {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(int(r.height() * 0.55));
        font.setBold(true);
        p.setFont(font);
        // Text is drawn with the pen, which button() has switched off, so the icon colour is taken
        // over from the brush.
        p.setPen(p.brush().color());
        // Index 7 gives "1", 15 gives "9" and 16 gives "0"; 17 gets an empty label and so a blank
        // face.
        const QString label = index == 16   ? QStringLiteral("0")
                              : index == 17 ? QString()
                                            : QString::number(index - 6);
        p.drawText(r, Qt::AlignCenter, label);
        break;
    }
    }
}

// The icon callback receives a painter without a pen and with the icon colour as brush, so its
// shapes come out filled and without an outline. It must draw inside the rectangle it is given.
QPixmap button(QSize size, bool down, const std::function<void(QPainter &, QRectF)> &icon)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel of inset puts the one pixel wide border on pixel centres, which keeps it sharp
    // under antialiasing.
    const QRectF frame = QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(frame.topLeft(), frame.bottomLeft());
    face.setColorAt(0, down ? QColor(120, 128, 138) : QColor(236, 240, 244));
    face.setColorAt(1, down ? QColor(178, 186, 196) : QColor(150, 160, 172));
    p.setPen(QPen(QColor(70, 78, 90), 1));
    p.setBrush(face);
    p.drawRoundedRect(frame, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(down ? QColor(10, 60, 80) : QColor(32, 40, 52));
    // The pressed icon moves one pixel right and down, and the face gradient runs from dark to
    // light, so the button looks pushed in.
    icon(p, down ? frame.translated(1, 1) : frame);
    return picture;
}

} // namespace

QPixmap displayBackground()
{
    QPixmap picture(DisplaySize);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(picture.rect());
    QLinearGradient glass(r.topLeft(), r.bottomLeft());
    glass.setColorAt(0, QColor(18, 38, 52));
    glass.setColorAt(1, Screen);
    // A new pixmap has undefined content, so this fill has to cover the whole area before anything
    // else is painted.
    p.fillRect(r, glass);
    // Fine scan lines give the screen its look.
    p.setPen(QColor(255, 255, 255, 10));
    for (int y = 1; y < picture.height(); y += 2)
        p.drawLine(0, y, picture.width(), y);
    p.setPen(QPen(QColor(90, 110, 125), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(60, 150, 170));
    p.drawText(QPointF(5, 23), QStringLiteral("TITEL"));
    p.drawText(QPointF(45, 16), QStringLiteral("ZEIT"));
    p.drawText(QPointF(102, 16), QStringLiteral("REST"));
    p.drawText(QPointF(60, 62), QStringLiteral("LÄNGE"));
    // The colons between minutes and seconds.
    p.setPen(Qt::NoPen);
    p.setBrush(Lit);
    // Each colon sits midway in the gap between two digit pairs of MidiDisplay. The elapsed
    // minutes end at 56 + 10 = 66 and the seconds begin at 71, so the dots are centred on 68.5.
    // Moving the digit columns there means moving these dots too.
    for (const int x : {67, 124}) {
        for (const int y : {25, 31})
            p.drawEllipse(QPointF(x + 1.5, y), 1.2, 1.2);
    }
    // The total time has its digits 31 pixels lower than the upper row, and its colon is lower by
    // the same amount.
    for (const int y : {56, 62})
        p.drawEllipse(QPointF(125.5, y), 1.2, 1.2);
    return picture;
}

QPixmap trackDigitStrip()
{
    return digitStrip(TrackStripCells, QSize(13, 22));
}

QPixmap timeDigitStrip()
{
    return digitStrip(TimeStripCells, QSize(10, 16));
}

QSize playerButtonSize(int index)
{
    return index >= 7 && index <= 17 ? QSize(24, 20) : QSize(28, 24);
}

QPixmap playerButton(int index, bool down)
{
    return button(playerButtonSize(index), down,
                  [index](QPainter &p, QRectF r) { paintIcon(p, index, r); });
}

QPixmap speechPicture(SpeechPicture picture, bool enabled)
{
    // The portraits return before the enabled flag is looked at, so they have no greyed form.
    if (picture == SpeechPicture::FemaleVoice || picture == SpeechPicture::MaleVoice) {
        const bool female = picture == SpeechPicture::FemaleVoice;
        QPixmap face(48, 48);
        face.fill(Qt::transparent);
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QColor clothes = female ? QColor(196, 72, 120) : QColor(48, 96, 170);
        const QColor hair = female ? QColor(120, 70, 30) : QColor(70, 50, 35);
        p.setBrush(clothes);
        p.drawRoundedRect(QRectF(9, 31, 30, 17), 10, 10); // shoulders
        // Hair is painted before the face, which then covers its middle.
        p.setBrush(hair);
        if (female) { // long hair falls behind the face to the shoulders
            p.drawEllipse(QRectF(13, 4, 22, 22));
            p.drawRoundedRect(QRectF(13, 14, 22, 19), 5, 5);
        } else {
            p.drawEllipse(QRectF(15, 4, 18, 14));
        }
        p.setBrush(QColor(250, 224, 200));
        p.drawEllipse(QRectF(17, 8, 14, 18)); // face
        return face;
    }
    // These numbers are paintIcon's indexes for play, pause and stop.
    const int index = picture == SpeechPicture::Start ? 0 : picture == SpeechPicture::Pause ? 1 : 2;
    QPixmap pixmap =
        button(QSize(40, 32), false, [index](QPainter &p, QRectF r) { paintIcon(p, index, r); });
    if (!enabled) {
        QPainter p(&pixmap);
        // SourceAtop keeps the alpha of the picture below, so the pale veil covers the button but
        // leaves its transparent corners clear.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(pixmap.rect(), QColor(230, 230, 230, 170));
    }
    return pixmap;
}

void blitCell(QPainter &painter, const QPixmap &picture, int columns, int rows, int n, QPoint to)
{
    // Callers may pass a cell number that stands for nothing, such as 0, and the target then stays
    // as it was. The check also prevents a division by zero below.
    if (columns <= 0 || rows <= 0 || n < 1 || n > columns * rows)
        return;
    const int w = picture.width() / columns;
    const int h = picture.height() / rows;
    // With 26 columns and one row, n = 5 gives column 4 and row 0, so the copy starts at x = 4 *
    // 13 = 52 in the track strip.
    const int column = (n - 1) % columns;
    const int row = (n - 1) / columns;
    painter.drawPixmap(QRect(to, QSize(w, h)), picture, QRect(column * w, row * h, w, h));
}

} // namespace MediaPictures
