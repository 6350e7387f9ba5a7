/*
 * Shows one line of a text file in a frameless modal dialog and replaces it with another on
 * request. The constructor builds the widgets, then loads the file into the chooser and shows its
 * current line; the button handler asks the chooser for the next. Each line shown is also
 * announced for assistive technology. Heading, band and frame are painted by hand, and the mouse
 * handlers move the window in place of a title bar, with an event filter passing on what happens
 * over the text label.
 */
#include "frmdialog.h"

#include "accessibility.h"
#include "handcursor.h"
#include "multibutton.h"
#include "startupoption.h"

#include <QCheckBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

frmDialog::frmDialog(SettingsStore &store, const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_store(store)
    , m_chooser(LineChooser::seededNow())
{
    setObjectName(QStringLiteral("frmDialog"));
    setWindowTitle(QStringLiteral("Das Gute Wort"));
    setModal(true);
    setFixedSize(440, 250);

    m_lblGoodWordText = new QLabel(this);
    m_lblGoodWordText->setObjectName(QStringLiteral("lblGoodWordText"));
    // The lines come from a file anyone may edit: shown as written, never as markup.
    m_lblGoodWordText->setTextFormat(Qt::PlainText);
    QFont bold = m_lblGoodWordText->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    m_lblGoodWordText->setFont(bold);
    m_lblGoodWordText->setAlignment(Qt::AlignCenter);
    m_lblGoodWordText->setWordWrap(true);
    m_lblGoodWordText->setAttribute(Qt::WA_TranslucentBackground);
    m_lblGoodWordText->setGeometry(36, 48, 368, 120);
    // The label covers most of the window's middle; the filter makes a press there start a drag
    // like one on the bare background.
    m_lblGoodWordText->installEventFilter(this);

    m_lblClose = new QLabel(QStringLiteral("X"), this);
    m_lblClose->setObjectName(QStringLiteral("LblClose"));
    m_lblClose->setToolTip(QStringLiteral("Schließen"));
    m_lblClose->setAccessibleName(QStringLiteral("Schließen"));
    m_lblClose->setAlignment(Qt::AlignCenter);
    QFont closeFont = m_lblClose->font();
    closeFont.setBold(true);
    m_lblClose->setFont(closeFont);
    QPalette light = m_lblClose->palette();
    // Light text, because the X stands on the dark heading band that paintEvent() draws.
    light.setColor(QPalette::WindowText, QColor(255, 244, 220));
    m_lblClose->setPalette(light);
    // width() is already the final 440 since the fixed size was set above, so the X starts at x =
    // 414.
    m_lblClose->setGeometry(width() - 26, 6, 20, 20);
    m_lblClose->installEventFilter(this);

    m_chkLoadGoodWordAtStartup = new QCheckBox(QStringLiteral("beim Starten anzeigen"), this);
    m_chkLoadGoodWordAtStartup->setObjectName(QStringLiteral("chkLoadGoodWordAtStartup"));
    m_chkLoadGoodWordAtStartup->setGeometry(16, 210, 180, 24);
    StartupOption::bind(m_chkLoadGoodWordAtStartup, m_store, QLatin1String(OptionKey));

    m_nextWordCmd = new MultiButton(MultiButton::Flat, QStringLiteral("&Nächtes..."), this);
    m_nextWordCmd->setObjectName(QStringLiteral("NextWordCmd"));
    m_nextWordCmd->setGeometry(226, 208, 96, 28);
    m_nextWordCmd->setAccessibleName(QStringLiteral("Nächstes Wort"));
    m_okButton = new MultiButton(MultiButton::Flat, QStringLiteral("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setGeometry(330, 208, 96, 28);
    m_okButton->setDefault(true);
    // The widgets have different types, and a braced list needs a single one, hence the casts to
    // QWidget.
    for (QWidget *w :
         {static_cast<QWidget *>(m_nextWordCmd), static_cast<QWidget *>(m_okButton),
          static_cast<QWidget *>(m_chkLoadGoodWordAtStartup), static_cast<QWidget *>(m_lblClose)})
        w->setCursor(HandCursor::cursor());

    connect(m_nextWordCmd, &MultiButton::clicked, this, &frmDialog::showNext);
    connect(m_okButton, &MultiButton::clicked, this, &QDialog::accept);

    // Has to come before text() is read: until then the chooser has been given no file.
    m_chooser.load(programFolder, QLatin1String(FileName), true);
    m_lblGoodWordText->setText(m_chooser.text());
    Accessibility::announce(this, m_chooser.text());
    // Centres on the top-level window, whose geometry is in screen coordinates, not on the parent
    // widget itself. For one of 1000x700 at the origin the centres are (499, 349) and (219, 124),
    // so the dialog goes to (280, 225). Without a parent the placing is left to the system.
    if (parent)
        move(parent->window()->geometry().center() - rect().center());
}

void frmDialog::showNext()
{
    m_lblGoodWordText->setText(m_chooser.next());
    Accessibility::announce(this, m_lblGoodWordText->text());
}

void frmDialog::paintEvent(QPaintEvent *)
{
    // The background picture: warm paper with a dark frame and a heading band.
    QPainter p(this);
    QLinearGradient paper(0, 0, 0, height());
    paper.setColorAt(0, QColor(255, 250, 232));
    paper.setColorAt(1, QColor(238, 226, 196));
    p.fillRect(rect(), paper);
    // The band is 32 pixels high: the X lies inside it and the text label starts below it at y =
    // 48.
    p.fillRect(QRect(0, 0, width(), 32), QColor(96, 56, 24));
    p.setPen(QColor(255, 244, 220));
    QFont heading = font();
    heading.setPointSizeF(11);
    heading.setBold(true);
    heading.setItalic(true);
    p.setFont(heading);
    // The heading's box ends at x = 394, short of the X at 414.
    p.drawText(QRect(14, 0, width() - 60, 32), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Das Gute Wort"));
    p.setPen(QPen(QColor(96, 56, 24), 3));
    // Drawn after the paper and the band so that the frame stays whole. The inset of 1 and 2 keeps
    // the 3 pixel pen just inside the window on all four sides.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
    p.setPen(QPen(QColor(176, 136, 80), 1));
    // The rule runs between the text, which ends at y = 168, and the row of buttons at 208.
    p.drawLine(36, 182, width() - 36, 182);
}

bool frmDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Tested before the text label's branch and without looking at the button, so a release of any
    // mouse button over the X closes the dialog.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_lblClose) {
        reject();
        return true;
    }
    if (watched == m_lblGoodWordText) {
        // The text drags the window as the background does. Only mouse events are read as
        // such: the label gets many others (polish, paint, show).
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent *>(event));
            // True stops the event here, so the label itself does not handle it as well.
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent *>(event));
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // The offset is taken in screen coordinates, so it comes out the same whether the event
    // arrived at the dialog or through the filter at the label.
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void frmDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The flag says that a drag began here. The button state is checked as well, so that the
    // window does not follow the cursor if the release was never delivered.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void frmDialog::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
