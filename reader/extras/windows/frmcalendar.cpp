/*
 * Shows one month as a drawing, with a month list, a year box and a year scroll bar above it. All
 * parts work on the one CalendarMonth held by frmCalendar; the picture has a reference to it and
 * changes the day directly, then emits dayChanged(). Each handler changes the month first and
 * calls redraw() last, which renews the title and the spoken name and schedules a repaint. The
 * year box and the scroll bar also set each other, so their signals are chosen or blocked to keep
 * one change from echoing back.
 */
#include "frmcalendar.h"

#include "messagesink.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

const QColor WeekBlue(0, 0, 200);
const QColor Background(212, 208, 200);

QColor colourOf(CalendarMonth::DayColour colour)
{
    // There is no default branch: Black breaks out to the final return, which also gives a colour
    // for a value outside the enumeration.
    switch (colour) {
    case CalendarMonth::DayColour::Red:
        return QColor(255, 0, 0);
    case CalendarMonth::DayColour::Magenta:
        return QColor(255, 0, 255);
    case CalendarMonth::DayColour::NeighbourMonth:
        return QColor(255, 255, 255);
    case CalendarMonth::DayColour::Black:
        break;
    }
    return QColor(0, 0, 0);
}

// A sunken outer edge: dark above and left, light below and right.
void sunkenEdge(QPainter &p, const QRect &r)
{
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void print(QPainter &p, int x, int y, const QString &text, const QColor &colour)
{
    p.setPen(colour);
    p.drawText(QRect(x, y, 40, 14), Qt::AlignLeft | Qt::AlignTop, text);
}

// The right two characters, a space before numbers below 10.
QString cellText(int number)
{
    return QString::number(number).rightJustified(2, u' ');
}

} // namespace

CalendarPicture::CalendarPicture(CalendarMonth &month, QWidget *parent)
    : QWidget(parent)
    , m_month(month)
{
    setObjectName(QStringLiteral("Pic1"));
    // Arrow keys reach keyReleaseEvent() only while the picture has the focus; this policy lets
    // both Tab and a click give it.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(190, 160);
    setToolTip(QStringLiteral("Rechte Maustaste: Datum kopieren"));
}

void CalendarPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Background);
    QFont font = p.font();
    // Set in pixels, not points, because the grid has a fixed pixel pitch and the text must fit it
    // at any screen resolution.
    font.setPixelSize(11);
    p.setFont(font);

    print(p, 6, 4, QStringLiteral("KW"), WeekBlue);
    const QString days[] = {QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"),
                            QStringLiteral("Mi"), QStringLiteral("Do"), QStringLiteral("Fr"),
                            QStringLiteral("Sa")};
    // Column 0 is Sunday, the one weekday heading drawn in red.
    for (int c = 0; c < CalendarMonth::Columns; ++c)
        print(p, CalendarMonth::GridLeft + CalendarMonth::Pitch * c, 4, days[c],
              c == 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    sunkenEdge(p, QRect(QPoint(0, 18), QPoint(185, 19)));

    const CalendarMonth::Grid grid = m_month.grid();
    const auto weeks = m_month.weekNumbers();
    for (int r = 0; r < CalendarMonth::Rows; ++r) {
        const int y = CalendarMonth::GridTop + CalendarMonth::Pitch * r;
        for (int c = 0; c < CalendarMonth::Columns; ++c) {
            // The grid is stored row after row. With seven columns, row 2 and column 3 give index
            // 17.
            const CalendarMonth::Cell &cell = grid[r * CalendarMonth::Columns + c];
            print(p, CalendarMonth::GridLeft + CalendarMonth::Pitch * c + 4, y + 4,
                  cellText(cell.number), colourOf(cell.colour));
        }
        print(p, 5, y + 4, cellText(weeks[r]), WeekBlue);
    }

    // Turns the same row-after-row index back into a place: 17 % 7 is column 3 and 17 / 7 is row
    // 2. The edge is drawn after the numbers so that it lies on top of them.
    const int k = m_month.selectedCell();
    sunkenEdge(p, QRect(CalendarMonth::GridLeft + CalendarMonth::Pitch * (k % 7),
                        CalendarMonth::GridTop + CalendarMonth::Pitch * (k / 7), 20, 20));
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 200), 1, Qt::DotLine));
        // A one pixel outline reaches one pixel beyond the rectangle's width and height, so
        // without the -1 its right and lower sides would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CalendarPicture::keyReleaseEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        m_month.move(CalendarMonth::Move::Left);
        break;
    case Qt::Key_Right:
        m_month.move(CalendarMonth::Move::Right);
        break;
    case Qt::Key_Up:
        m_month.move(CalendarMonth::Move::Up);
        break;
    case Qt::Key_Down:
        m_month.move(CalendarMonth::Move::Down);
        break;
    default:
        // Other keys go to the base class and return before the signal, so dayChanged() follows
        // only an arrow key here.
        QWidget::keyReleaseEvent(event);
        return;
    }
    Q_EMIT dayChanged();
}

void CalendarPicture::mousePressEvent(QMouseEvent *event)
{
    // Taken before the buttons are told apart, so that the arrow keys work after any click on the
    // picture.
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton) {
        if (Messages::ask(QStringLiteral("Datum in die Zwischenablage kopieren ?"),
                          QStringLiteral("Kopieren"))) {
            QClipboard *clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(m_month.dateText());
        }
        // The right button ends here whatever the answer, so copying the date never moves the day
        // cursor.
        return;
    }
    const QPoint at = event->position().toPoint();
    // The position is local to the picture, as the grid's coordinates are. A click for which the
    // month reports false sends no signal.
    if (m_month.click(at.x(), at.y()))
        Q_EMIT dayChanged();
}

frmCalendar::frmCalendar(const QDate &today, QWidget *parent)
    : QWidget(parent)
    , m_month(today)
{
    setObjectName(QStringLiteral("frmCalendar"));

    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->addItems({QStringLiteral("Januar"), QStringLiteral("Feburar"), QStringLiteral("März"),
                        QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
                        QStringLiteral("Juli"), QStringLiteral("August"),
                        QStringLiteral("September"), QStringLiteral("Oktober"),
                        QStringLiteral("November"), QStringLiteral("Dezember")});
    m_combo1->setMaxVisibleItems(12);
    m_combo1->setAccessibleName(QStringLiteral("Monat"));
    m_combo1->setGeometry(6, 6, 110, 24);

    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFrame(false);
    m_text1->setMaxLength(4);
    m_text1->setAccessibleName(QStringLiteral("Jahr"));
    m_text1->setAlignment(Qt::AlignCenter);
    // Only digits pass, though the box may be empty. Together with the limit of four characters
    // this keeps the number between 0 and 9999, so toInt() cannot overflow.
    m_text1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_text1));
    m_text1->setGeometry(124, 6, 52, 24);

    m_vscroll1 = new QScrollBar(Qt::Vertical, this);
    m_vscroll1->setObjectName(QStringLiteral("VScroll1"));
    m_vscroll1->setRange(CalendarMonth::FirstYear, CalendarMonth::LastYear);
    // The upper arrow raises the year: later years stand higher, and the arrows' steps are
    // turned round before the value changes.
    m_vscroll1->setInvertedAppearance(true);
    m_vscroll1->setFocusPolicy(Qt::StrongFocus);
    m_vscroll1->setAccessibleName(QStringLiteral("Jahr blättern"));
    // Qt emits this signal after it has moved the slider position but before it takes that
    // position over as the value, so the handler can still replace it. At year 2000 with a step of
    // 1, an add would give 2001 and the handler makes it 1999. Page steps and dragging are left as
    // Qt does them.
    connect(m_vscroll1, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderSingleStepAdd)
            m_vscroll1->setSliderPosition(m_vscroll1->value() - m_vscroll1->singleStep());
        else if (action == QAbstractSlider::SliderSingleStepSub)
            m_vscroll1->setSliderPosition(m_vscroll1->value() + m_vscroll1->singleStep());
    });
    m_vscroll1->setGeometry(176, 6, 18, 24);

    // The picture refers to m_month, yet as a child widget it is deleted after the members of this
    // class are gone. A destructor added to CalendarPicture must not touch the month.
    m_pic1 = new CalendarPicture(m_month, this);
    m_pic1->move(5, 38);
    setFixedSize(200, 204);

    {
        const QSignalBlocker comboBlocker(m_combo1);
        const QSignalBlocker scrollBlocker(m_vscroll1);
        // The list counts from 0 and the month from 1, so January is entry 0; the handler below
        // adds the 1 back.
        m_combo1->setCurrentIndex(m_month.month() - 1);
        m_vscroll1->setValue(m_month.year());
        m_text1->setText(QString::number(m_month.year()));
    }
    // activated comes only from the user's choice, not from setCurrentIndex().
    connect(m_combo1, &QComboBox::activated, this, [this](int index) {
        m_month.setMonth(index + 1);
        redraw();
    });
    // textEdited is silent for setText(), so the text set by yearScrolled() or yearTyped() does
    // not start another round.
    connect(m_text1, &QLineEdit::textEdited, this, &frmCalendar::yearTyped);
    connect(m_vscroll1, &QScrollBar::valueChanged, this, &frmCalendar::yearScrolled);
    connect(m_pic1, &CalendarPicture::dayChanged, this, &frmCalendar::redraw);
    // The starting values were set before the handlers were connected, so the first title and
    // spoken name have to be made by hand.
    redraw();
}

void frmCalendar::yearTyped(const QString &text)
{
    // Text that yields no year leaves the month, the scroll bar and the drawing as they were, so
    // the user can go on typing.
    const std::optional<int> year = CalendarMonth::yearFromText(text);
    if (!year)
        return;
    // The box is rewritten only when the number typed lies above the last year. Any other
    // difference, such as a leading zero, stays as typed.
    if (QString::number(*year) != text && text.toInt() > CalendarMonth::LastYear)
        m_text1->setText(QString::number(*year));
    // Without the blocker setValue() would call yearScrolled(), which would overwrite the text
    // while the user is typing in it.
    const QSignalBlocker blocker(m_vscroll1);
    m_vscroll1->setValue(*year);
    m_month.setYear(*year);
    redraw();
}

void frmCalendar::yearScrolled(int year)
{
    m_text1->setText(QString::number(year));
    m_month.setYear(year);
    redraw();
}

void frmCalendar::redraw()
{
    setWindowTitle(m_month.caption());
    // A screen reader hears the chosen day, as the eye sees it in the picture.
    const QDate day = m_month.date();
    // The locale is named outright so that the day is read in German on any system, for example
    // "Montag, 1. Januar 2024", with ", Feiertag" added on a holiday.
    m_pic1->setAccessibleName(
        QStringLiteral("Kalenderblatt, ") +
        QLocale(QLocale::German).toString(day, QStringLiteral("dddd, d. MMMM yyyy")) +
        (CalendarMonth::isHoliday(day) ? QStringLiteral(", Feiertag") : QString()));
    m_pic1->update();
}
