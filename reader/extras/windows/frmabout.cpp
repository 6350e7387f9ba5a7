/*
 * Builds the frameless info dialog from labels at fixed pixel positions over a background painted
 * by hand. Because there is no title bar, the dialog moves itself: a left press stores the
 * cursor's offset, moves apply it and a release ends the drag. An event filter on four of the
 * labels feeds presses on the two long texts into the same drag handlers, and turns releases on
 * the address and the X into actions. Positions in the constructor and in paintEvent() belong
 * together, so a change to one usually needs the other.
 */
#include "frmabout.h"

#include "externalprogram.h"
#include "makercontact.h"

#include "handcursor.h"
#include "messagesink.h"
#include "multibutton.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QScreen>

namespace {

// Also places the X and ends the two horizontal rules, which therefore follow a change of width;
// the other positions are absolute and do not.
constexpr QSize AboutSize(460, 320);

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Info zum Lesepult"));
    setFixedSize(AboutSize);

    QLabel *title = label(QStringLiteral("lblTitle"), QStringLiteral("Lesepult Standard"),
                          QRect(120, 22, 300, 34));
    QFont big = title->font();
    big.setPointSize(18);
    big.setBold(true);
    title->setFont(big);
    label(QStringLiteral("lblVersion"), versionText(), QRect(122, 58, 300, 20));
    QLabel *description =
        label(QStringLiteral("lblDescription"),
              QStringLiteral("Ein Bibelleseprogramm mit Buch- und Textansicht, Suche, Lesezeichen, "
                             "Notizen und Leseliste. Sie dürfen das Programm weitergeben, aber nur "
                             "unverändert und vollständig."),
              QRect(24, 104, 412, 54));
    description->setWordWrap(true);
    QLabel *disclaimer =
        label(QStringLiteral("lblDisclaimer"),
              QStringLiteral("Das Programm wird ohne jede Gewähr überlassen. Für Schäden, die aus "
                             "seinem Gebrauch entstehen, wird keine Haftung übernommen."),
              QRect(24, 164, 412, 40));
    disclaimer->setWordWrap(true);
    // Scaled from the label's own font, so the disclaimer stays a tenth smaller than the default
    // text whatever that size is.
    QFont small = disclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    disclaimer->setFont(small);
    description->installEventFilter(this);
    disclaimer->installEventFilter(this);
    // Kept because eventFilter() tells the watched labels apart by pointer.
    m_description = description;
    m_disclaimer = disclaimer;

    QLabel *link =
        label(QStringLiteral("lbLink"), MakerContact::mailAddress(), QRect(24, 216, 260, 20));
    link->setToolTip(QStringLiteral("email"));
    link->setCursor(HandCursor::cursor());
    link->setStyleSheet(QStringLiteral("color: #1a3c8c; text-decoration: underline;"));
    link->installEventFilter(this);
    m_link = link;

    auto *sysInfo = new MultiButton(MultiButton::Flat, QStringLiteral("SystemInfo..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfo->setCursor(HandCursor::cursor());
    sysInfo->setGeometry(228, 270, 110, 28);
    auto *ok = new MultiButton(MultiButton::Flat, QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setCursor(HandCursor::cursor());
    ok->setDefault(true);
    ok->setGeometry(346, 270, 90, 28);
    QLabel *close = label(QStringLiteral("LblClose"), QStringLiteral("X"),
                          QRect(AboutSize.width() - 26, 6, 18, 18));
    close->setToolTip(QStringLiteral("Schließen"));
    close->setAlignment(Qt::AlignCenter);
    close->setCursor(HandCursor::cursor());
    close->installEventFilter(this);
    m_close = close;

    connect(sysInfo, &MultiButton::clicked, this, &frmAbout::showSystemInformation);
    connect(ok, &MultiButton::clicked, this, &QDialog::accept);

    // Centres on the parent's screen, or on the primary one without a parent. On a 1920x1080
    // screen at the origin the centres are (959, 539) and (229, 159), so the dialog goes to (730,
    // 380).
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QString frmAbout::versionText()
{
    return QStringLiteral("Version ") + MakerContact::version() + QStringLiteral(" für Linux");
}

// Needs no dialog, hence static. The same message covers both failures: no program was found, or
// the one found could not be started. The started program is detached and outlives the reader.
void frmAbout::showSystemInformation()
{
    const QString program = ExternalProgram::findSystemInformation();
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        Messages::show(ExternalProgram::noSystemInformationMessage());
}

// The dialog becomes the label's parent and so its owner; callers keep the pointer only for
// further set-up or for eventFilter().
QLabel *frmAbout::label(const QString &name, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

void frmAbout::paintEvent(QPaintEvent *)
{
    // The background: parchment with a dark frame and an open book on a stand.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient paper(0, 0, 0, height());
    paper.setColorAt(0, QColor(252, 244, 222));
    paper.setColorAt(1, QColor(232, 214, 176));
    p.fillRect(rect(), paper);
    p.setPen(QPen(QColor(110, 70, 30), 3));
    p.setBrush(Qt::NoBrush);
    // The 3 pixel pen is centred on the outline, so an inset of 1.5 lays it exactly over the
    // outermost three pixels; with no inset half of it would be cut off.
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(QColor(110, 70, 30, 120), 1));
    p.drawRect(QRectF(rect()).adjusted(7.5, 7.5, -7.5, -7.5));

    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(QColor(140, 90, 45));
    p.drawLine(QPointF(62, 72), QPointF(62, 94));
    p.drawRect(QRectF(46, 92, 32, 5));
    // The two pages mirror each other about x = 62, the line of the stand: 60 pairs with 64, 48
    // with 76 and 24 with 100. Move a point on one side and its partner must move too.
    QPainterPath left, right;
    left.moveTo(60, 70);
    left.cubicTo(48, 62, 34, 62, 24, 66);
    left.lineTo(24, 30);
    left.cubicTo(34, 26, 48, 26, 60, 34);
    left.closeSubpath();
    right.moveTo(64, 70);
    right.cubicTo(76, 62, 90, 62, 100, 66);
    right.lineTo(100, 30);
    right.cubicTo(90, 26, 76, 26, 64, 34);
    right.closeSubpath();
    p.setBrush(QColor(255, 252, 240));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(150, 120, 90), 1));
    // Four text lines per page, 7 pixels apart. They start at y = 40, 47, 54 and 61 on the outer
    // edges and drop 3 pixels towards the spine.
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(30, 40 + 7 * i), QPointF(54, 43 + 7 * i));
        p.drawLine(QPointF(70, 43 + 7 * i), QPointF(94, 40 + 7 * i));
    }
    p.setPen(QPen(QColor(110, 70, 30, 120), 1));
    p.drawLine(24, 96 + 6, AboutSize.width() - 24, 96 + 6);
    p.drawLine(24, 256, AboutSize.width() - 24, 256);
}

void frmAbout::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Both positions are in screen coordinates. That lets eventFilter() pass on events of
        // child labels, whose local positions would give a wrong offset. With the window at (480,
        // 390) and a press at (500, 400) the offset is (20, 10); dragging to (530, 420) moves the
        // window to (510, 410).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void frmAbout::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void frmAbout::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Everything but these three types leaves here, which is what makes the cast to QMouseEvent
    // below valid.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove &&
        event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // The X and the address act on the left button's release, not on its press. Their presses,
    // moves and other releases fall through to the base class at the end.
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        if (watched == m_close) {
            reject();
            return true;
        }
        if (watched == m_link) {
            QDesktopServices::openUrl(MakerContact::contactMail());
            return true;
        }
    }
    // The fixed texts drag the window as the background does.
    if (watched == m_description || watched == m_disclaimer) {
        if (event->type() == QEvent::MouseButtonPress)
            mousePressEvent(mouse);
        else if (event->type() == QEvent::MouseMove)
            mouseMoveEvent(mouse);
        else
            mouseReleaseEvent(mouse);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
