/*
 * Draws a hand cursor in code and puts it on named controls of known windows. ApplyHandCursor
 * looks up the window's object name in a fixed table and sets the cursor on the children whose
 * object names are listed there. The table and the cursor's pixmap are built on first use and
 * kept. The cursor is recognised again by its pixels, so picture() must give the same image at
 * each call.
 */
#include "handcursor.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace HandCursor {

namespace {

constexpr int Size = 32;
// The upper end of the pointing finger, whose shape in picture() spans x 7.5 to 11.5 and starts at
// y 1. A change to the drawing has to move this too.
constexpr QPoint HotSpot(9, 1);

// Both ends are included: "Command1", 0, 2 gives Command1_0, Command1_1 and Command1_2.
QStringList numbered(const QString &name, int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("%1_%2").arg(name).arg(i);
    return names;
}

const QHash<QString, QStringList> &table()
{
    static const QHash<QString, QStringList> controls = [] {
        // The underscore is removed from the Combo names only, giving Combo1 to Combo6; the call
        // binds tighter than +, so Check1_0 and Check1_1 keep theirs. The entries must match the
        // object names letter for letter, or the control is passed over silently.
        const QStringList text =
            QStringList{QStringLiteral("Command2")} +
            numbered(QStringLiteral("Combo"), 1, 6)
                .replaceInStrings(QStringLiteral("_"), QString()) +
            QStringList{QStringLiteral("Check1_0"),      QStringLiteral("Check1_1"),
                        QStringLiteral("Check2"),        QStringLiteral("cmdGoto"),
                        QStringLiteral("QuickmenuText"), QStringLiteral("Quickmenu1"),
                        QStringLiteral("Quickmenu2")};
        const QStringList book =
            text + numbered(QStringLiteral("Command"), 0, 5) +
            QStringList{QStringLiteral("NoteText"),       QStringLiteral("lblFontSize"),
                        QStringLiteral("LeftPageClick"),  QStringLiteral("FrontRightPageClick"),
                        QStringLiteral("RightPageClick"), QStringLiteral("MinimizeForm"),
                        QStringLiteral("CloseFrom"),      QStringLiteral("BookPic")};
        const QStringList bookmark = QStringList{QStringLiteral("List1")} +
                                     numbered(QStringLiteral("Command1"), 0, 2) +
                                     numbered(QStringLiteral("Command3"), 0, 1);
        QHash<QString, QStringList> t;
        t.insert(QStringLiteral("FrmTxt"), text);
        t.insert(QStringLiteral("FrmBook"), book);
        t.insert(QStringLiteral("FrmFind"),
                 QStringList{QStringLiteral("Combo1"), QStringLiteral("Command3_0"),
                             QStringLiteral("Command3_1"), QStringLiteral("List1"),
                             QStringLiteral("Check1_0"), QStringLiteral("Check1_1"),
                             QStringLiteral("Combo2"), QStringLiteral("Combo3"),
                             QStringLiteral("Command1"), QStringLiteral("Command2")});
        t.insert(QStringLiteral("FrmCapList"),
                 QStringList{QStringLiteral("Combo1"), QStringLiteral("Command3_0"),
                             QStringLiteral("Command3_1"), QStringLiteral("List1"),
                             QStringLiteral("Combo2"), QStringLiteral("Quickmenu1")});
        t.insert(QStringLiteral("FrmBookmark"), bookmark);
        t.insert(QStringLiteral("FrmBookmTxt"),
                 bookmark + QStringList{QStringLiteral("Command2"), QStringLiteral("MarkColor"),
                                        QStringLiteral("Check1")});
        t.insert(QStringLiteral("FrmReadList"), numbered(QStringLiteral("List1"), 0, 5) +
                                                    numbered(QStringLiteral("Command1"), 0, 2) +
                                                    QStringList{QStringLiteral("HScroll1")});
        t.insert(QStringLiteral("FrmRegister"),
                 QStringList{QStringLiteral("List1"), QStringLiteral("Combo1"),
                             QStringLiteral("Command3_0"), QStringLiteral("Command3_1")});
        return t;
    }();
    return controls;
}

} // namespace

QImage picture()
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting and before any
    // comparison.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    // The shapes overlap. With the default odd-even rule, the places covered twice would become
    // holes.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(7.5, 1, 4, 15), 2, 2); // the pointing finger
    hand.addRoundedRect(QRectF(11.5, 9, 4, 9), 2, 2); // three folded fingers
    hand.addRoundedRect(QRectF(15.5, 10, 4, 9), 2, 2);
    hand.addRoundedRect(QRectF(19.5, 11.5, 3.5, 8), 1.75, 1.75);
    hand.addRoundedRect(QRectF(2.5, 13, 7, 4.5), 2.2, 2.2); // the thumb
    hand.addRoundedRect(QRectF(6, 14, 17, 12), 4.5, 4.5);   // palm and wrist
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Qt::white);
    // simplified() merges the shapes into one outline, so no pen line crosses the hand where a
    // finger meets the palm.
    p.drawPath(hand.simplified());
    // the creases between the folded fingers
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (qreal x : {15.5, 19.5})
        p.drawLine(QPointF(x, 15), QPointF(x, 18.5));
    return image;
}

QCursor cursor()
{
    // A QPixmap needs a running QGuiApplication, so the first call must come after that exists.
    static const QPixmap pixmap = QPixmap::fromImage(picture());
    return QCursor(pixmap, HotSpot.x(), HotSpot.y());
}

bool isShownBy(const QWidget *widget)
{
    // QWidget::cursor() falls back on the parent's cursor, so a child without its own counts as
    // showing the hand when its parent does.
    if (!widget || widget->cursor().shape() != Qt::BitmapCursor)
        return false;
    // The pixmap's image may come back in another format; both sides must be in the format
    // picture() draws in.
    return widget->cursor().pixmap().toImage().convertToFormat(
               QImage::Format_ARGB32_Premultiplied) == picture();
}

QStringList controlsOf(const QString &windowName)
{
    // An unknown window name yields an empty list, which makes ApplyHandCursor do nothing.
    return table().value(windowName);
}

void ApplyHandCursor(QWidget *window)
{
    if (!window)
        return;
    const QCursor hand = cursor();
    for (const QString &name : controlsOf(window->objectName())) {
        // The search goes through all levels of children and takes one widget for each name.
        if (QWidget *control = window->findChild<QWidget *>(name))
            control->setCursor(hand);
    }
}

} // namespace HandCursor
