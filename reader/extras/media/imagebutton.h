#pragma once

#include <QLabel>
#include <QPixmap>

// A picture that acts as a button: its up picture, its down picture while the mouse button
// is held on it, and clicked() on release over it. It takes the focus as a button does and
// clicks on Space, Enter and Return; a screen reader hears it as a button with its name.
class ImageButton : public QLabel
{
    Q_OBJECT

public:
    ImageButton(QPixmap up, QPixmap down, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_up;
    QPixmap m_down;
};
