/*
 * Draws the start-up window and keeps it current while start-up works in the same thread. The
 * constructor places the labels to the right of a strip in which paintEvent() draws the picture,
 * so the margins, the fixed size and the drawing coordinates depend on one another. setLoadInfo()
 * pushes a new text to the screen without waiting for the event loop, and the mouse handlers move
 * the frameless window by the offset kept from the press.
 */
#include "splashwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The parent owns the label, so callers need not keep the pointer.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, qreal points,
                  bool bold, const QColor &color)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(460, 280);

    const QColor ink(255, 250, 235);
    auto *layout = new QVBoxLayout(this);
    // The drawn book ends at x = 130, so a left margin of 150 leaves 20 pixels before the texts.
    layout->setContentsMargins(150, 28, 24, 16);
    layout->setSpacing(4);
    layout->addWidget(
        makeLabel(this, QStringLiteral("lblProduct"), QStringLiteral("Lesepult"), 18, true, ink));
    layout->addWidget(makeLabel(this, QStringLiteral("lblFreeware"), QStringLiteral("Freeware"),
                                9.75, false, ink));
    layout->addSpacing(10);
    layout->addWidget(
        makeLabel(this, QStringLiteral("lblPlatform"), QStringLiteral("für Linux"), 12, true, ink));
    layout->addWidget(makeLabel(this, QStringLiteral("lblVersion"),
                                QStringLiteral("Version 2.0.363"), 9.75, true, ink));
    layout->addWidget(makeLabel(this, QStringLiteral("lblMaker"),
                                QStringLiteral("© Die Lesepult-Entwickler"), 8.25, false, ink));
    // Takes up the spare height, which keeps the load line at the bottom.
    layout->addStretch();
    m_loadInfo =
        makeLabel(this, QStringLiteral("lblLoadInfo"), QString(), 9, true, QColor(255, 230, 160));
    m_loadInfo->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_loadInfo);

    // On a 1920 x 1080 area at the origin the centres are (959, 539) and (229, 139), which puts
    // the window at (730, 400).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::setLoadInfo(const QString &text)
{
    m_loadInfo->setText(text);
    m_loadInfo->repaint();
    // Lets pending window events through, while clicks and keys stay queued and cannot reach the
    // program halfway through loading.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString SplashWindow::loadInfo() const
{
    return m_loadInfo->text();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(28, 44, 92));
    sky.setColorAt(1, QColor(96, 30, 40));
    p.fillRect(rect(), sky);

    // An open book with a cross above it, left of the texts.
    const QRectF book(22, 120, 108, 64);
    QPainterPath left, right;
    left.moveTo(book.center().x(), book.top() + 8);
    left.cubicTo(book.left() + 30, book.top() - 6, book.left() + 8, book.top() + 4, book.left(),
                 book.top() + 10);
    left.lineTo(book.left(), book.bottom());
    left.cubicTo(book.left() + 20, book.bottom() - 8, book.center().x() - 20, book.bottom() - 6,
                 book.center().x(), book.bottom());
    left.closeSubpath();
    // Maps x to 152 - x, since the spine lies at x = 76: the outer edge at 22 lands on 130 and the
    // spine stays in place, so the pages meet.
    QTransform mirror;
    mirror.translate(2 * book.center().x(), 0);
    mirror.scale(-1, 1);
    right = mirror.map(left);
    p.setPen(QPen(QColor(120, 90, 40), 1.5));
    p.setBrush(QColor(250, 242, 220));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(190, 170, 130), 1));
    // Lines of text from y = 142 to 174, each dropping 2 pixels towards the outer edge.
    for (int i = 0; i < 5; ++i) {
        const qreal y = book.top() + 22 + i * 8;
        p.drawLine(QPointF(book.left() + 8, y + 2), QPointF(book.center().x() - 8, y));
        p.drawLine(QPointF(book.center().x() + 8, y), QPointF(book.right() - 8, y + 2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 90));
    p.drawRect(QRectF(book.center().x() - 4, 40, 8, 64));
    p.drawRect(QRectF(book.center().x() - 22, 58, 44, 8));

    p.setPen(QPen(QColor(230, 190, 90), 2));
    p.setBrush(Qt::NoBrush);
    // The 2 pixel pen is centred on the outline; without the inset its outer half would be cut
    // off.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // With the window at (730, 400), a press at (800, 450) keeps (70, 50); moving the pointer
        // to (810, 470) then puts the window at (740, 420).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void SplashWindow::mouseMoveEvent(QMouseEvent *event)
{
    // No release handler exists: a move without the left button is what ends the drag.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
    else
        m_dragging = false;
}
