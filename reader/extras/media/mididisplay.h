#pragma once

#include "midiplayercontrol.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

// The player's display: its background with the track number and the three times drawn from
// the digit strips, and the position bar PosLabel inside it.
class MidiDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit MidiDisplay(QWidget *parent = nullptr);

    void showDisplay(const MidiPlayerControl::Display &display);
    QLabel *positionLabel() const { return m_position; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_background;
    QPixmap m_trackStrip;
    QPixmap m_timeStrip;
    QLabel *m_position;
};
