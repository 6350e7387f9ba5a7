/*
 * Derives each button's top from one shared shift count, so a scroll changes a single integer.
 */
#include "toolboxscroller.h"

#include <algorithm>

ToolboxScroller::ToolboxScroller(int count, int homeTop, int buttonHeight)
    : m_count(std::max(count, 1))
    , m_homeTop(homeTop)
    , m_buttonHeight(buttonHeight)
{
}

int ToolboxScroller::top(int index) const
{
    // With home 8, height 42 and a shift of 2, button 0 stands at -76 and button 2 at 8.
    return m_homeTop + m_buttonHeight * (index - m_shift);
}

bool ToolboxScroller::scrollUp()
{
    if (top(m_count - 1) == m_homeTop)
        return false;
    ++m_shift;
    return true;
}

bool ToolboxScroller::scrollDown()
{
    if (top(0) == m_homeTop)
        return false;
    --m_shift;
    return true;
}
