/*
 * Hands out view numbers that double as the index into two parallel lists, free flags and window
 * pointers; calls with 0 or an unknown number do nothing or report nothing.
 */
#include "textviewregistry.h"

#include <QWidget>

int TextViewRegistry::take()
{
    for (int slot = 1; slot < m_free.size(); ++slot) {
        if (m_free[slot]) {
            m_free[slot] = false;
            return slot;
        }
    }
    // Both lists grow together so that one index fits both; the first call finds only entry 0 and
    // returns 1.
    m_free.append(false);
    m_windows.append(nullptr);
    return int(m_free.size()) - 1;
}

void TextViewRegistry::release(int slot)
{
    if (slot >= 1 && slot < m_free.size())
        m_free[slot] = true;
}

bool TextViewRegistry::isFree(int slot) const
{
    return slot >= 1 && slot < m_free.size() && m_free[slot];
}

void TextViewRegistry::setWindow(int slot, QWidget *window)
{
    if (slot >= 1 && slot < m_windows.size())
        m_windows[slot] = window;
}

QWidget *TextViewRegistry::window(int slot) const
{
    // The QPointer turns null when its window is destroyed, so release() need not clear it.
    return slot >= 1 && slot < m_windows.size() ? m_windows[slot].data() : nullptr;
}
