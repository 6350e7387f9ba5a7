#pragma once

// Where the toolbox buttons stand while the user scrolls them with the two arrows. Positions
// are tops in pixels inside the clipping frame; a button whose top is above the frame is hidden.
class ToolboxScroller
{
public:
    static constexpr int ButtonCount = 24;
    static constexpr int HomeTop = 8;
    static constexpr int ButtonHeight = 42;

    explicit ToolboxScroller(int count = ButtonCount, int homeTop = HomeTop,
                             int buttonHeight = ButtonHeight);

    int count() const { return m_count; }
    int top(int index) const;

    // Moves every button up by one button height unless the last one stands at home.
    // False when nothing moved.
    bool scrollUp();
    // Moves every button down by one button height unless the first one stands at home.
    bool scrollDown();

    bool isButtonShown(int index) const { return top(index) >= 0; }
    // The up arrow has work to do as long as the last button has not reached home.
    bool isUpArrowShown() const { return top(m_count - 1) != m_homeTop; }
    bool isDownArrowShown() const { return top(0) != m_homeTop; }

private:
    int m_count;
    int m_homeTop;
    int m_buttonHeight;
    int m_shift = 0; // buttons moved up so far
};
