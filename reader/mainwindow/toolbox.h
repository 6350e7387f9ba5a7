#pragma once

#include "toolboxscroller.h"

#include <QList>
#include <QWidget>

class QFrame;
class QToolButton;

// The column of picture buttons at the side of the main window. The two arrows move all
// buttons by one button height; the frame clips what does not fit.
class Toolbox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PanelWidth = 52;
    static constexpr int ButtonSize = 42;

    explicit Toolbox(QWidget *parent = nullptr);

    QToolButton *button(int index) const { return m_buttons.value(index); }
    QToolButton *upArrow() const { return m_up; }
    QToolButton *downArrow() const { return m_down; }
    QFrame *frame() const { return m_frame; }
    const ToolboxScroller &scroller() const { return m_scroller; }

    // A button can be pressed only while it has a command and is scrolled into the frame.
    void setButtonAvailable(int index, bool available);

    void scrollUp();
    void scrollDown();

    // The pointing hand on every button and arrow: they are links to windows.
    void showHandCursor();
    // Repaints the panel, then every button.
    void refresh();

Q_SIGNALS:
    void buttonClicked(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *makeArrow(const QString &name, Qt::ArrowType arrow, int left);
    void applyPositions();

    ToolboxScroller m_scroller;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    QFrame *m_frame = nullptr;
    QList<QToolButton *> m_buttons;
    QList<bool> m_available;
};
