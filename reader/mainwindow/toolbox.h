#pragma once

#include "toolboxscroller.h"

#include <QList>
#include <QWidget>

class QFrame;
class MultiButton;

// The column of picture buttons at the side of the main window. The two arrows move all
// buttons by one button height; the frame clips what does not fit.
class Toolbox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PanelWidth = 52;
    static constexpr int ButtonSize = 42;

    explicit Toolbox(QWidget *parent = nullptr);

    MultiButton *button(int index) const { return m_buttons.value(index); }
    MultiButton *upArrow() const { return m_up; }
    MultiButton *downArrow() const { return m_down; }
    QFrame *frame() const { return m_frame; }
    const ToolboxScroller &scroller() const { return m_scroller; }

    // A button can be pressed only while it has a command and is scrolled into the frame.
    void setButtonAvailable(int index, bool available);

    void scrollUp();
    void scrollDown();

    // The program's hand on every button and arrow: they are links to windows.
    void showHandCursor();
    // Repaints the panel, then every button.
    void refresh();

Q_SIGNALS:
    void buttonClicked(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MultiButton *makeArrow(const QString &name, Qt::ArrowType arrow, int left);
    void applyPositions();

    ToolboxScroller m_scroller;
    MultiButton *m_up = nullptr;
    MultiButton *m_down = nullptr;
    QFrame *m_frame = nullptr;
    QList<MultiButton *> m_buttons;
    QList<bool> m_available;
};
