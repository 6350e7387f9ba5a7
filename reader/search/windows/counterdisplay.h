#pragma once

#include <QFrame>

// The multi-search's progress bar: a sunken box of 132 usable pixels that is filled from the
// left, 17 pixels high, in dark blue.
class CounterDisplay : public QFrame
{
    Q_OBJECT

public:
    static constexpr int UsableWidth = 132;
    static constexpr int BarHeight = 17;

    explicit CounterDisplay(QWidget *parent = nullptr);

    // done of total books: done * 132 / total pixels; nothing for total 0.
    static int fillFor(int done, int total);

    void clear() { setFill(0); }
    void setFill(int pixels);
    int fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_fill = 0;
};
