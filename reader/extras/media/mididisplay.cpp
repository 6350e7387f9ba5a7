/*
 * Composes the player's display into an off-screen pixmap each time new values arrive; painting
 * then just copies that pixmap. The position bar is a child label with its own text, laid over the
 * lower edge.
 */
#include "mididisplay.h"

#include "mediapictures.h"

#include <QLabel>
#include <QPainter>

MidiDisplay::MidiDisplay(QWidget *parent)
    : QWidget(parent)
    , m_background(MediaPictures::displayBackground())
    , m_trackStrip(MediaPictures::trackDigitStrip())
    , m_timeStrip(MediaPictures::timeDigitStrip())
    , m_position(new QLabel(this))
{
    setObjectName(QStringLiteral("Display"));
    setFixedSize(m_background.size());
    m_position->setObjectName(QStringLiteral("PosLabel"));
    m_position->setToolTip(QStringLiteral("Playposition"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    font.setBold(true);
    m_position->setFont(font);
    m_position->setStyleSheet(QStringLiteral("color: #50f0ff; background: transparent;"));
    m_position->setGeometry(5, 72, width() - 10, 16);
    m_position->setAlignment(Qt::AlignCenter);
    showDisplay(MidiPlayerControl::Display());
}

void MidiDisplay::showDisplay(const MidiPlayerControl::Display &display)
{
    using namespace MediaPictures;
    // Starting from a fresh copy of the background removes the previous digits, since the strip
    // cells are transparent between their segments.
    m_picture = m_background;
    QPainter p(&m_picture);
    // Cell numbers start at 1, so '7' picks cell 8. A character that is no digit has the value -1
    // and picks cell 0, which blitCell skips, leaving that place empty. The track needs at least
    // two characters and each time four.
    const auto digit = [](const QString &digits, int i) { return digits.at(i).digitValue() + 1; };
    blitCell(p, m_trackStrip, TrackStripCells, 1, digit(display.track, 0), QPoint(5, 27));
    blitCell(p, m_trackStrip, TrackStripCells, 1, digit(display.track, 1), QPoint(20, 27));
    // Digits are 10 wide: 102 and 113 hold the minutes, 128 and 139 the seconds, and the colon
    // painted in the background fills the gap from 123 to 128.
    const int columns[] = {102, 113, 128, 139};
    const int elapsedColumns[] = {45, 56, 71, 82};
    for (int i = 0; i < 4; ++i) {
        blitCell(p, m_timeStrip, TimeStripCells, 1, digit(display.elapsed, i),
                 QPoint(elapsedColumns[i], 20));
        blitCell(p, m_timeStrip, TimeStripCells, 1, digit(display.remaining, i),
                 QPoint(columns[i], 20));
        blitCell(p, m_timeStrip, TimeStripCells, 1, digit(display.total, i),
                 QPoint(columns[i], 51));
    }
    p.end();
    m_position->setText(display.positionBar);
    update();
}

void MidiDisplay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}
